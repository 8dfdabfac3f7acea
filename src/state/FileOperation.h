#pragma once

#include "engine/core/KeyValueStore.h"
#include "engine/host/Files.h"
#include "state/Game.h"

#include <array>
#include <string_view>

namespace game {

class FileOperation {
public:
    FileOperation() = delete;

    static constexpr std::string_view kFileName = "saveData.sav";

    // Every file of the data folder that the game replaces whole, so that a start can clear what a write of one of
    // them that was cut short left behind.
    static constexpr std::array<std::string_view, 2> kReplacedFiles{kFileName, engine::KeyValueStore::kFileName};

    // The path of the save file.
    static std::string getFilePath() { return files().dataFolder() + "/" + std::string(kFileName); }

    // A save is 1888 bytes, so a file larger than this is something else.
    static constexpr std::size_t kLargestSaveFile = 1 << 16;
};

} // namespace game
