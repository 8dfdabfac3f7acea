#include "platform/DesktopFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using engine::FileContent;
using engine::FileOutcome;

namespace {

std::string tooLarge(std::size_t largest) {
    return fmt::format("it is larger than {} bytes", largest);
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
            return tooLarge(largest);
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
std::string temporaryPath(const std::string& path) {
    return fmt::format("{}.{}.tmp", path, ::getpid());
}

bool isTemporaryName(std::string_view name) {
    constexpr std::string_view kEnding = ".tmp";
    if (!name.ends_with(kEnding))
        return false;
    name.remove_suffix(kEnding.size());
    const std::size_t dot = name.rfind('.');
    const std::string_view process = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    return dot > 0 && !process.empty() && std::ranges::all_of(process, [](char c) { return c >= '0' && c <= '9'; });
}

std::string withoutClosingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

void removeUnfinishedWrites(const fs::path& folder) {
    // Stepping on with an error code, since what goes wrong here must not stop the game.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (isTemporaryName(entry->path().filename().string()) && entry->is_regular_file(ignored))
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

    const std::string temporary = temporaryPath(path);
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!target.isOpen() || !target.writeAll(bytes) || !target.flush() ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        FileOutcome failure{false, std::strerror(errno)};
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename lives in the folder, and until the folder reaches the disk a power cut can undo it. Some file systems
    // cannot flush a folder; the file is in place all the same, so that is no failed save.
    const Descriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen())
        folder.flush();
    return {};
}

std::optional<std::string> DesktopFiles::moveAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = path + ".damaged-" + std::to_string(number);
        // Making the file claims its name, so the rename can replace nothing but that empty claim.
        if (!Descriptor(aside, O_WRONLY | O_CREAT | O_EXCL).isOpen()) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        if (std::rename(path.c_str(), aside.c_str()) == 0)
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
