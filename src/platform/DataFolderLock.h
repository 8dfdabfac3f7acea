#pragma once

#include "engine/host/Log.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

// One game to a data folder, for as long as this object lives: two would each save over the other's progress. The
// lock is the system's, so it goes with a game that is killed. Taking it makes the folder and clears what a game
// killed while it replaced one of the given files left behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    // Throws std::runtime_error, naming the folder, when it cannot be made, read or written, or another game holds it.
    // On a file system that has no locks, or with a lock file that NFS will not lock since it cannot be written, the
    // game plays on unguarded, and the log says why.
    DataFolderLock(const std::filesystem::path& folder, std::span<const std::string_view> replacedFiles,
                   engine::Log& log);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

} // namespace platform
