#include "platform/DataFolderLock.h"

#include "platform/DesktopFiles.h"
#include "platform/headless/Recorders.h"
#include "support/AsPlayer.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the next lock fails with; 0 for the system's own answer. This stands for a file system that has no locks.
int lockFailure = 0;

} // namespace

// Found before the C library's by the linker, so the lock of the real code meets the failure that a test names.
extern "C" int flock(int descriptor, int operation) {
    if (lockFailure != 0) {
        errno = lockFailure;
        return -1;
    }
    static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr std::array<std::string_view, 1> kSaved{"saveData.sav"};

// What stops a game on the folder, or else the lines it logs: nothing for one that plays on and holds it.
std::string said(const fs::path& folder) {
    RecordingLog log;
    try {
        const DataFolderLock lock(folder, kSaved, log);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return fmt::format("{}", fmt::join(log.errors, "\n"));
}

TEST(DataFolderLock, OneGameHoldsTheFolderUntilItEndsOrIsKilled) {
    const TemporaryFolder home;
    const fs::path folder = home.path() / "new" / "bramblemoor";
    RecordingLog log;
    {
        const DataFolderLock first(folder, kSaved, log);
        EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::kFileName));
        EXPECT_THAT(said(folder), AllOf(HasSubstr("already running"), HasSubstr(folder.string())));
    }
    EXPECT_EQ(said(folder), "");

    std::array<int, 2> locked{};
    ASSERT_EQ(pipe(locked.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const DataFolderLock held(folder, kSaved, log);
        close(locked[1]);
        pause();
    }
    char nothing = 0;
    close(locked[1]);
    EXPECT_EQ(read(locked[0], &nothing, 1), 0);
    close(locked[0]);
    EXPECT_THAT(said(folder), HasSubstr("already running"));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(said(folder), "");
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST(DataFolderLock, AFolderThatCannotBeMadeOrWrittenIsRefusedByName) {
    const TemporaryFolder home;
    const fs::path file = home.path() / "file";
    std::ofstream(file) << "in the way";
    for (const fs::path& folder : {file, file / "bramblemoor", fs::path("/proc/bramblemoor")}) {
        EXPECT_THAT(said(folder), AllOf(HasSubstr("cannot use " + folder.string() + " as the data folder: "),
                                        testing::Not(HasSubstr("\n"))));
    }
    EXPECT_EQ(fs::file_size(file), 10U);
    EXPECT_EQ(said(""), R"(cannot use "" as the data folder: it names no folder)");
}

// Without reading the folder a save cannot be flushed, so it would never be safe from a power cut.
TEST(DataFolderLock, AFolderThatCannotBeReadIsRefused) {
    const TemporaryFolder home;
    const fs::path folder = home.path() / "unlisted";
    fs::create_directory(folder);
    fs::permissions(home.path(), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                                fs::perms::others_exec | fs::perms::group_write | fs::perms::group_exec);
    EXPECT_EQ(support::asPlayer([&] { return said(folder); }),
              fmt::format("cannot use {} as the data folder: Permission denied", folder.string()));
}

TEST(DataFolderLock, ALockFileThatCannotBeWrittenIsLockedByReadingIt) {
    const TemporaryFolder folder;
    const fs::path lockFile = folder.path() / DataFolderLock::kFileName;
    std::ofstream(lockFile) << "";
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(support::asPlayer([&] {
                  RecordingLog log;
                  const DataFolderLock held(folder.path(), kSaved, log);
                  return said(folder.path());
              }),
              "a game is already running in " + folder.path().string());

    // What cannot be opened at all is named, so that the player knows which file to mend.
    fs::permissions(lockFile, fs::perms::none);
    const std::string unreadable = support::asPlayer([&] { return said(folder.path()); });
    fs::remove(lockFile);
    fs::create_symlink(folder.path() / "elsewhere", lockFile);
    for (const auto& [line, reason] : {std::pair{unreadable, "Permission denied"},
                                       std::pair{said(folder.path()), "Too many levels of symbolic links"}}) {
        EXPECT_EQ(line, fmt::format("cannot use {0} as the data folder: cannot open {0}/game.lock: {1}",
                                    folder.path().string(), reason));
    }
}

TEST(DataFolderLock, AFileSystemWithoutLocksIsPlayedOnAndSaysSo) {
    const TemporaryFolder folder;
    const fs::path leftover = folder.path() / "saveData.sav.4242.tmp";
    std::ofstream(leftover) << "x";
    for (const int reason : {ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL}) {
        RecordingLog log;
        lockFailure = reason;
        const DataFolderLock unguarded(folder.path(), kSaved, log);
        lockFailure = 0;
        EXPECT_THAT(log.errors,
                    testing::ElementsAre(AllOf(HasSubstr(folder.path().string()), HasSubstr(std::strerror(reason)),
                                               HasSubstr("a second game on this folder would not be stopped"))));
        // Another game may be writing it.
        EXPECT_TRUE(fs::exists(leftover));
    }
    lockFailure = EIO;
    EXPECT_EQ(said(folder.path()), fmt::format("cannot use {0} as the data folder: cannot lock {0}/game.lock: {1}",
                                               folder.path().string(), std::strerror(EIO)));
    lockFailure = 0;
}

// An exclusive lock over NFS needs a file open for writing, and one that could only be read is refused with EBADF. The
// file system can lock, so the player is told which file to mend. Through a file open for writing, EBADF is a fault
// like any other.
TEST(DataFolderLock, ALockFileOnlyReadThatMeetsEBADFIsNamedToBeMadeWritableAndPlayedOn) {
    const TemporaryFolder folder;
    const fs::path lockFile = folder.path() / DataFolderLock::kFileName;
    const fs::path leftover = folder.path() / "saveData.sav.4242.tmp";
    std::ofstream(lockFile) << "";
    std::ofstream(leftover) << "x";
    fs::permissions(folder.path(), fs::perms::all);
    constexpr fs::perms kRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const std::pair<fs::perms, std::string> cases[] = {
        {kRead, fmt::format("{}/game.lock cannot be written, so it cannot be locked and a second game on this folder "
                            "would not be stopped; make it writable, or remove it",
                            folder.path().string())},
        {kRead | kWrite, fmt::format("cannot use {0} as the data folder: cannot lock {0}/game.lock: {1}",
                                     folder.path().string(), std::strerror(EBADF))},
    };
    lockFailure = EBADF;
    for (const auto& [permissions, expected] : cases) {
        fs::permissions(lockFile, permissions);
        EXPECT_EQ(support::asPlayer([&] { return said(folder.path()); }), expected);
        EXPECT_TRUE(fs::exists(leftover));
    }
    lockFailure = 0;
}

TEST(DataFolderLock, TakingItClearsWhatAKilledSaveLeft) {
    const TemporaryFolder folder;
    for (const char* name : {"saveData.sav", "saveData.sav.4242.tmp"})
        std::ofstream(folder.path() / name) << "x";
    RecordingLog log;
    const DataFolderLock lock(folder.path(), kSaved, log);
    EXPECT_TRUE(fs::exists(folder.path() / "saveData.sav"));
    EXPECT_FALSE(fs::exists(folder.path() / "saveData.sav.4242.tmp"));
}

} // namespace
} // namespace platform
