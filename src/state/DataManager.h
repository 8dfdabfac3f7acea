#pragma once

#include "state/Tables.h"

namespace game {

// Language indices, as stored under kLanguageSetting. They are also the columns of the text table.
enum Language : int { kEnglish, kKorean, kJapanese, kIndonesian, kThai, kLanguageCount };

inline constexpr std::string_view kLanguageSetting = "local_string";
inline constexpr std::string_view kMusicOnSetting = "bgm_on";
inline constexpr std::string_view kEffectsOnSetting = "se_on";

// The asset folder of a language; empty for those that have none.
std::string_view languageFolder(int language);

// The settings, the two data tables, and the flags that the battle board and its screen share.
class DataManager {
public:
    // Made on first use, which throws std::runtime_error, naming the file and the row, when a table is broken.
    static DataManager* getInstance();
    static void destroyInstance();

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The text in the current language. See localText() in TextIds.h for texts with placeholders.
    std::string getLocalStringData(int id) const;

    // The row that a stage and wave are played from, however high the stage; all zero when the table lacks it.
    const StageInfo& getStageInfo(int stage, int wave) const;

    // Frees the sprite frames and textures that nothing uses.
    void reflashTextureMemory();

    void parseJsonData();

    float designWidth = 0;
    float designHeight = 0;
    float frameWidth = 0;
    float frameHeight = 0;

    float bgmVolume = 0.7f;
    float seVolume = 0.1f;
    float battleSpeed = 1; // Durations on the board are multiplied by it, steps per frame divided.
    float bottomOffset = 120;

    bool fontReload = false; // The language has changed to or from Thai and the labels do not know yet.
    int prevLocalType = kEnglish;
    int localType = kEnglish;
    std::string localFolder;

    int logoStep = 0;
    int mapTileSet = 1;
    int shownTileSet = 1;
    int selectedUnit = 0; // The hero kind whose equipment window is open.
    int upgradeStep = 1;  // 1, 10 or 100 levels to a press.

    bool bgmOn = true;
    bool seOn = true;
    bool paused = false;

    StageTable stageTable;
    StringTable stringTable;

private:
    DataManager();
};

} // namespace game
