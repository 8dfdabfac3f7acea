#pragma once

#include "engine/host/Files.h"
#include "state/Game.h"

namespace game {

class FileOperation {
public:
    FileOperation() = delete;

    // The path of the save file.
    static std::string getFilePath() { return files().dataFolder() + "/saveData.sav"; }

    // A save is 1888 bytes, so a file larger than this is something else.
    static constexpr std::size_t kLargestSaveFile = 1 << 16;
};

} // namespace game
