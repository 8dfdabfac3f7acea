#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileContent {
    enum class Status { Read, Missing, Unreadable };

    Status status = Status::Missing;
    std::string bytes;
    std::string error; // Why an unreadable file could not be read.
};

struct FileOutcome {
    bool ok = true;
    std::string error;
};

// The read-only assets, named from their root, and the player's own files, named by full path.
class Files {
public:
    static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

    virtual ~Files() = default;

    virtual std::optional<std::string> readAsset(std::string_view name) = 0;

    // Without a closing slash. It is made when first written to.
    virtual const std::string& dataFolder() const = 0;

    // Only a regular file of at most `largest` bytes is read; anything else is unreadable, so that a pipe, a device
    // or a huge file in the player's folder can neither stop the game nor fill its memory.
    virtual FileContent read(const std::string& path, std::size_t largest = kAnySize) = 0;

    // Writes a temporary file, flushes it to disk, renames it and flushes the folder, so that the new file survives a
    // power cut. A failure comes before the rename, and leaves the old file untouched. Where `path` is a symbolic link,
    // the file that it leads to is replaced, or made where its folder is there, and the link stays.
    virtual FileOutcome replace(const std::string& path, std::string_view bytes) = 0;

    // Renames a file to a name beside it that no file has, and returns that path; nothing when it cannot be moved. Of
    // a symbolic link, the file that it leads to is moved, and the link stays.
    virtual std::optional<std::string> moveAside(const std::string& path) = 0;
};

Files& files();

} // namespace engine
