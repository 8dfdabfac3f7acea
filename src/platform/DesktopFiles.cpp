#include "platform/DesktopFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using engine::FileContent;
using engine::FileOutcome;

namespace {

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

    bool readAll(std::string& bytes) const {
        struct stat status {};
        if (::fstat(number, &status) == 0)
            bytes.reserve(static_cast<std::size_t>(status.st_size));
        std::array<char, 65536> chunk;
        while (true) {
            const ssize_t count = ::read(number, chunk.data(), chunk.size());
            if (count > 0)
                bytes.append(chunk.data(), static_cast<std::size_t>(count));
            else if (count == 0 || errno != EINTR)
                return count == 0;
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

std::string withoutClosingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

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

FileContent DesktopFiles::read(const std::string& path) {
    FileContent file{.status = FileContent::Status::Read};
    const Descriptor source(path, O_RDONLY);
    if (!source.isOpen() && (errno == ENOENT || errno == ENOTDIR))
        return {.status = FileContent::Status::Missing};
    if (!source.isOpen() || !source.readAll(file.bytes))
        return {.status = FileContent::Status::Unreadable, .error = std::strerror(errno)};
    return file;
}

FileOutcome DesktopFiles::replace(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error)
        return {false, error.message()};

    // Named for the process, so that two games on one folder cannot write into each other's half-written file.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!target.isOpen() || !target.writeAll(bytes) || !target.flush() ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        FileOutcome failure{false, std::strerror(errno)};
        ::unlink(temporary.c_str());
        return failure;
    }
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
