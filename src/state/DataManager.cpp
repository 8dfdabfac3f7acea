/*
 * Loads the player's settings and the stage and text tables into one shared object, made on first
 * request and kept until it is destroyed. The constructor takes the settings, hands the volumes to
 * the audio host, settles the language and then parses both tables, which later calls only look
 * rows up in. A stored number out of range gives way to a default instead of failing the start.
 */
#include "state/DataManager.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/KeyValueStore.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/host/Log.h"
#include "state/RequiredAsset.h"

#include <array>
#include <memory>

namespace game {

namespace {

std::unique_ptr<DataManager> instance;

// Indexed by Language, like kFolders below, so both must keep the order of that enum: index 2
// gives the jp column and "local/jp/". An entry left out would still compile, as a null member
// pointer here.
constexpr std::array<std::string LocalString::*, kLanguageCount> kColumns{
    &LocalString::en, &LocalString::kr, &LocalString::jp, &LocalString::id, &LocalString::th};
constexpr std::array<std::string_view, kLanguageCount> kFolders{"local/en/", "local/ko/", "local/jp/", "", ""};

// Beyond these a whole animation passes within a frame, or the battle seems to stand still.
constexpr float kLeastBattleSpeed = 0.01f;
constexpr float kMostBattleSpeed = 100;

// A NaN fails both comparisons and so gives the fallback as well.
float storedNumber(std::string_view key, float fallback, float least, float most) {
    const float value = settings().getFloat(key, fallback);
    return value >= least && value <= most ? value : fallback;
}

int deviceLanguage() {
    const std::string code = device().language();
    if (code == "ja")
        return kJapanese;
    return code == "ko" ? kKorean : kEnglish;
}

int storedLanguage() {
    // The -1 for a missing setting is out of range on purpose, so that it leads to the device's
    // language.
    const int language = settings().getInt(kLanguageSetting, -1);
    return language >= 0 && language < kLanguageCount ? language : deviceLanguage();
}

} // namespace

std::string_view languageFolder(int language) {
    return kFolders.at(language);
}

DataManager* DataManager::getInstance() {
    // The pointer is set only once the constructor has returned. A throw therefore leaves it empty
    // and the next call tries again, and nothing that the constructor calls may come back here.
    if (!instance)
        instance.reset(new DataManager);
    return instance.get();
}

void DataManager::destroyInstance() {
    instance.reset();
}

DataManager::DataManager() {
    bgmVolume = storedNumber("bgm_vol", bgmVolume, 0, 1);
    seVolume = storedNumber("se_vol", seVolume, 0, 1);
    battleSpeed = storedNumber("battle_speed", battleSpeed, kLeastBattleSpeed, kMostBattleSpeed);
    bgmOn = settings().getBool(kMusicOnSetting, bgmOn);
    seOn = settings().getBool(kEffectsOnSetting, seOn);
    // Music that is off plays at volume 0, while bgmVolume keeps the player's level for when it is
    // turned on again.
    audio().setMusicVolume(bgmOn ? bgmVolume : 0);
    audio().setEffectVolume(seVolume);

    localType = prevLocalType = storedLanguage();
    localFolder = languageFolder(localType);

    parseJsonData();
}

void DataManager::parseJsonData() {
    stageTable = parseStageTable(readRequiredAsset(kStageTableFile));
    stringTable = parseStringTable(readRequiredAsset(kStringTableFile));
}

std::string DataManager::getLocalStringData(int id) const {
    // An unknown id is reported and gives a visible text, but a localType outside the columns
    // throws std::out_of_range.
    if (const auto row = stringTable.find(id); row != stringTable.end())
        return row->second.*kColumns.at(localType);
    reportMissing("text " + std::to_string(id));
    return "error: " + std::to_string(id);
}

const StageInfo& DataManager::getStageInfo(int stage, int wave) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const StageInfo kEmptyRow;
    const auto row = stageTable.find(wrappedStageKey(stage, wave));
    return row == stageTable.end() ? kEmptyRow : row->second;
}

void DataManager::reflashTextureMemory() {
    spriteFrames().removeUnused();
    textures().removeUnused();
}

} // namespace game
