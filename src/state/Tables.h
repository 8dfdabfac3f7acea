#pragma once

#include "state/Game.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kStageTableFile = "data/stageInfoData.json";
inline constexpr std::string_view kStringTableFile = "data/localString.json";

inline constexpr int kBossWave = 10; // The last of a stage.
inline constexpr int kStagesPerCycle = 1000;

struct StageInfo {
    std::string stageKey;
    int stageIndex = 0;
    int stageLevel = 0;
    int bossMulRate = 0;
    int limitTime = 0;
    int monsterIndex1 = 0;
    int monsterIndex2 = 0;
    int hp = 0;
    int att = 0;
    int rewardFunds = 0;
    int rewardOrbs = 0;
};

struct LocalString {
    std::string en;
    std::string kr;
    std::string jp;
    std::string id;
    std::string th;
};

using StageTable = std::map<std::string, StageInfo, std::less<>>;
using StringTable = std::map<int, LocalString>;

// "12_03" for wave 3 of stage 12. The table ends at stage 999, and later stages go round it again.
std::string wrappedStageKey(int stage, int wave);

// Both throw std::runtime_error, with one line naming the file and the row, unless the text is an array of one or more
// objects whose known members have the right types. A missing member reads as zero or empty.
StageTable parseStageTable(std::string_view json);
StringTable parseStringTable(std::string_view json);

} // namespace game
