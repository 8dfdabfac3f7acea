/*
 * Writes the stage table as a JSON array with one row for each wave of each stage, joining the
 * monsters from monstersOf with the values from strengthAt.
 */
#include "assetgen/stages/StageTable.h"

#include "assetgen/output/Files.h"
#include "assetgen/stages/Pace.h"
#include "assetgen/stages/Waves.h"

#include <fmt/format.h>

#include <cmath>

namespace assetgen {
namespace {
using namespace stages;

// strengthAt needs a knot beyond the progress it is asked for, and the last knot stands at 1000.
constexpr int kLastStage = 999;
constexpr int kBossSeconds = 30;

std::string rowOf(int stage, int wave) {
    const Wave monsters = monstersOf(stage, wave);
    const Strength strength = strengthAt(stage, wave);
    const bool boss = wave == kBossWave;
    // Doubled braces print as single ones, and the wave is padded to two digits, so stage 5, wave
    // 3 has the key 5_03. A boss row keeps the ordinary hit points and carries its multiple apart,
    // in bossMulRate.
    return fmt::format(R"({{"stageKey":"{0}_{1:02}","stageIndex":{0},"stageLevel":{1},)"
                       R"("monsterIndex1":{2},"monsterIndex2":{3},"hp":{4},"att":{5},)"
                       R"("rewardFunds":{6},"rewardOrbs":{7},"bossMulRate":{8},"limitTime":{9}}})",
                       stage, wave, monsters.first, monsters.second, std::lround(strength.hp),
                       std::lround(strength.attack), std::lround(strength.fundsPerCoin),
                       std::lround(strength.orbsPerOrb), boss ? bossRateAt(stage) : 1, boss ? kBossSeconds : 0);
}

} // namespace

void addStageTable(Catalog& catalog) {
    catalog.file("data/stageInfoData.json", [](const std::filesystem::path& target) {
        std::vector<std::string> rows;
        for (int stage = 1; stage <= kLastStage; ++stage)
            for (int wave = 1; wave <= kBossWave; ++wave)
                rows.push_back(rowOf(stage, wave));
        writeText(target, fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n")));
    });
}

} // namespace assetgen
