#pragma once

#include "engine/host/Files.h"
#include "state/Game.h"

namespace game {

class FileOperation {
public:
    FileOperation() = delete;

    // The path of the save file.
    static std::string getFilePath() { return files().dataFolder() + "/saveData.sav"; }
};

} // namespace game
