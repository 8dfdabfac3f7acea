#include "platform/DesktopFiles.h"

#include "engine/host/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace fs = std::filesystem;
using engine::FileContent;
using engine::FileOutcome;

namespace {

std::string tooLarge(std::size_t largest) {
    return fmt::format("it is larger than {} bytes", largest);
}

std::string tooLarge(std::size_t largest, std::uintmax_t size) {
    return fmt::format("it is {} bytes, larger than {} bytes", size, largest);
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number);
    }

    bool isOpen() const { return number >= 0; }
    bool flush() const { return ::fsync(number) == 0; }

    // Empty when all of it was read, and otherwise why not. The size is checked while reading too, since a file may
    // grow after it was measured, and those in /proc say they are empty.
    std::string readAll(std::string& bytes, std::size_t largest) const {
        struct stat status {};
        if (::fstat(number, &status) != 0)
            return std::strerror(errno);
        if (!S_ISREG(status.st_mode))
            return "it is not a regular file";
        const auto size = static_cast<std::uintmax_t>(status.st_size);
        if (size > largest)
            return tooLarge(largest, size);
        bytes.reserve(static_cast<std::size_t>(size));
        std::array<char, 65536> chunk;
        while (true) {
            // One byte more than may come tells a file that is too large.
            const std::size_t left = largest - bytes.size();
            const ssize_t count = ::read(number, chunk.data(), left < chunk.size() ? left + 1 : chunk.size());
            if (count > 0 && static_cast<std::size_t>(count) > left)
                return tooLarge(largest);
            if (count > 0)
                bytes.append(chunk.data(), static_cast<std::size_t>(count));
            else if (count == 0)
                return {};
            else if (errno != EINTR)
                return std::strerror(errno);
        }
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int number;
};

// Named for the process, so that two programs on one folder cannot write into each other's half-written file.
std::string temporaryName(std::string_view file, pid_t process) {
    return fmt::format("{}.{}.tmp", file, process);
}

std::string temporaryPath(const std::string& path) {
    return temporaryName(path, ::getpid());
}

// Only the very name that a replace of this file could have made. The player may keep anything in the folder that they
// chose, and a name that merely looks like a leftover is theirs.
bool isUnfinishedWrite(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || name.size() <= file.size() + 1)
        return false;
    const std::string_view process = name.substr(file.size() + 1);
    pid_t number = 0;
    std::from_chars(process.data(), process.data() + process.size(), number);
    return number > 0 && name == temporaryName(file, number);
}

// The file that a write of `path` changes: `path` itself, or, where it is a symbolic link, the file at the end of its
// links, which may not be there yet. Renaming over a link would put a plain file in its place, and the player's link,
// such as one into a folder that they back up, would be lost. Nothing when the links go round.
std::optional<std::string> endOfLinks(const std::string& path) {
    constexpr int kMostLinks = 40; // As many as Linux follows in a path.
    fs::path file = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        // Where the name cannot be looked at, the write meets the same trouble and says so.
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return file.string();
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            return file.string();
        file = file.parent_path() / target;
        // As the system finds it, so that a message names the file plainly. A folder that is not there fails the write.
        if (const fs::path folder = fs::canonical(file.parent_path(), error); !error)
            file = folder / file.filename();
    }
    errno = ELOOP;
    return std::nullopt;
}

std::string withoutClosingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

void removeUnfinishedWrites(const fs::path& folder, std::span<const std::string_view> replacedFiles) {
    // Stepping on with an error code, since what goes wrong here must not stop the game.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::error_code ignored;
        // A replace leaves a regular file, so a link of that name is someone else's. Removing a name never follows a
        // link, so one put there after this look loses only itself.
        if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
            std::ranges::any_of(replacedFiles, [&](std::string_view file) { return isUnfinishedWrite(name, file); }))
            fs::remove(entry->path(), ignored);
    }
}

DesktopFiles::DesktopFiles(fs::path assets, const fs::path& data)
    : assetPath(std::move(assets)), dataPath(withoutClosingSlash(data.string())) {}

std::optional<std::string> DesktopFiles::readAsset(std::string_view name) {
    FileContent file = read(assetPath / name);
    if (file.status != FileContent::Status::Read)
        return std::nullopt;
    return std::move(file.bytes);
}

bool DesktopFiles::hasAsset(std::string_view name) const {
    std::error_code ignored;
    return fs::is_regular_file(assetPath / name, ignored);
}

FileContent DesktopFiles::read(const std::string& path, std::size_t largest) {
    // A pipe would block the open until someone writes into it, so nothing waits; a regular file reads as ever.
    const Descriptor source(path, O_RDONLY | O_NONBLOCK);
    if (!source.isOpen() && (errno == ENOENT || errno == ENOTDIR))
        return {.status = FileContent::Status::Missing};
    if (!source.isOpen())
        return {.status = FileContent::Status::Unreadable, .error = std::strerror(errno)};
    FileContent file{.status = FileContent::Status::Read};
    if (std::string error = source.readAll(file.bytes, largest); !error.empty())
        return {.status = FileContent::Status::Unreadable, .error = std::move(error)};
    return file;
}

FileOutcome DesktopFiles::replace(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error)
        return {false, error.message()};

    // The temporary file is made beside the file that is replaced, since a rename stays within one file system.
    const std::optional<std::string> file = endOfLinks(path);
    if (!file)
        return {false, std::strerror(errno)};
    const std::string temporary = temporaryPath(*file);
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!target.isOpen() || !target.writeAll(bytes) || !target.flush() ||
        std::rename(temporary.c_str(), file->c_str()) != 0) {
        FileOutcome failure{false, std::strerror(errno)};
        ::unlink(temporary.c_str());
        return failure;
    }
    flushFolder(fs::path(*file).parent_path());
    return {};
}

void DesktopFiles::flushFolder(const fs::path& path) {
    // The rename lives in the folder, and until the folder reaches the disk a power cut can undo it. The file is in
    // place all the same, so a folder that cannot be flushed is no failed save; but unless the file system is one that
    // cannot flush a folder at all, the player is told once.
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen() && folder.flush())
        return;
    // On Linux ENOTSUP is EOPNOTSUPP.
    if (errno == EINVAL || errno == EOPNOTSUPP || std::exchange(flushFailureTold, true))
        return;
    engine::logger().error(fmt::format("cannot flush the folder {}, so a power cut may undo a save: {}", path.string(),
                                       std::strerror(errno)));
}

std::optional<std::string> DesktopFiles::moveAside(const std::string& path) {
    // The file is moved, and a link to it stays, so that the next write makes the file anew where the link leads.
    const std::optional<std::string> file = endOfLinks(path);
    if (!file)
        return std::nullopt;
    for (int number = 1;; ++number) {
        std::string aside = *file + ".damaged-" + std::to_string(number);
        // Making the file claims its name, so the rename can replace nothing but that empty claim.
        if (!Descriptor(aside, O_WRONLY | O_CREAT | O_EXCL).isOpen()) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        if (std::rename(file->c_str(), aside.c_str()) == 0)
            return aside;
        ::unlink(aside.c_str());
        return std::nullopt;
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "bramblemoor-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace platform
