#pragma once

#include <filesystem>

namespace platform {

// One game to a data folder, for as long as this object lives: two would each save over the other's progress. The
// lock is the system's, so it goes with a game that is killed. Taking it makes the folder and clears what a game
// killed while it saved left behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    // Throws std::runtime_error, naming the folder, when it cannot be made or written, or another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

} // namespace platform
