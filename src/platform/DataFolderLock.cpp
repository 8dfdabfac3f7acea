#include "platform/DataFolderLock.h"

#include "platform/DesktopFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const fs::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot use {} as the data folder: {}", folder.string(), reason));
}

// Found out now, since a game that cannot save would otherwise be played for hours and lost.
void makeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error))
        refuse(folder, error ? error.message() : "it is not a folder");
    if (error)
        refuse(folder, error.message());
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        refuse(folder, std::strerror(errno));
}

} // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    makeWritable(folder);
    descriptor = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        refuse(folder, std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        if (reason == EWOULDBLOCK)
            throw std::runtime_error(fmt::format("a game is already running in {}", folder.string()));
        refuse(folder, std::strerror(reason));
    }
    removeUnfinishedWrites(folder);
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor);
}

} // namespace platform
