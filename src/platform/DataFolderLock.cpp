#include "platform/DataFolderLock.h"

#include "platform/DesktopFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const fs::path& folder, std::string_view reason) {
    const std::string name = folder.empty() ? R"("")" : folder.string();
    throw std::runtime_error(fmt::format("cannot use {} as the data folder: {}", name, reason));
}

// Found out now, since a game that cannot save would otherwise be played for hours and lost. Reading it is needed to
// flush it, which keeps a save through a power cut.
void makeUsable(const fs::path& folder) {
    if (folder.empty())
        refuse(folder, "it names no folder");
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error))
        refuse(folder, error ? error.message() : "it is not a folder");
    if (error)
        refuse(folder, error.message());
    if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0)
        refuse(folder, std::strerror(errno));
}

// A lock is taken as well through a file that is only read, such as one that another user made.
int openLockFile(const fs::path& path) {
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (descriptor >= 0)
        return descriptor;
    const int reason = errno;
    const int readOnly = ::open(path.c_str(), O_RDONLY | kFlags);
    errno = reason;
    return readOnly;
}

bool isOnlyRead(int descriptor) {
    return (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY;
}

// How a file system that keeps no locks answers. On Linux ENOTSUP is EOPNOTSUPP.
bool hasNoLocks(int reason) {
    return reason == ENOLCK || reason == EOPNOTSUPP || reason == ENOSYS || reason == EINVAL;
}

// What the log says where the lock cannot be taken and the game plays on without it; nothing where it stops instead.
std::optional<std::string> unguardedLine(int reason, int descriptor, const fs::path& folder) {
    constexpr std::string_view kUnguarded = "a second game on this folder would not be stopped";
    // NFS takes an exclusive lock only through a file open for writing, and refuses one that is only read with EBADF.
    // Through a file open for writing, EBADF is a fault like any other.
    if (reason == EBADF && isOnlyRead(descriptor)) {
        return fmt::format("{} cannot be written, so it cannot be locked and {}; make it writable, or remove it",
                           (folder / DataFolderLock::kFileName).string(), kUnguarded);
    }
    if (hasNoLocks(reason)) {
        return fmt::format("the file system of {} cannot lock {} ({}), so {}", folder.string(),
                           DataFolderLock::kFileName, std::strerror(reason), kUnguarded);
    }
    return std::nullopt;
}

} // namespace

DataFolderLock::DataFolderLock(const fs::path& folder, std::span<const std::string_view> replacedFiles,
                               engine::Log& log) {
    makeUsable(folder);
    const fs::path lockFile = folder / kFileName;
    descriptor = openLockFile(lockFile);
    if (descriptor < 0)
        refuse(folder, fmt::format("cannot open {}: {}", lockFile.string(), std::strerror(errno)));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        removeUnfinishedWrites(folder, replacedFiles);
        return;
    }
    const int reason = errno;
    if (const std::optional<std::string> unguarded = unguardedLine(reason, descriptor, folder)) {
        // Better a game that is not guarded than none. What a write cut short left stays, since a second game may be
        // writing it now.
        log.error(*unguarded);
        return;
    }
    ::close(descriptor);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("a game is already running in {}", folder.string()));
    refuse(folder, fmt::format("cannot lock {}: {}", lockFile.string(), std::strerror(reason)));
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor);
}

} // namespace platform
