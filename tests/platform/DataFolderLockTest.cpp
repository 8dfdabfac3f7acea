#include "platform/DataFolderLock.h"

#include "platform/DesktopFiles.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

std::string refusal(const fs::path& folder) {
    try {
        const DataFolderLock lock(folder);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "";
}

TEST(DataFolderLock, OneGameHoldsTheFolderUntilItEndsOrIsKilled) {
    const TemporaryFolder home;
    const fs::path folder = home.path() / "new" / "bramblemoor";
    {
        const DataFolderLock first(folder);
        EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::kFileName));
        EXPECT_THAT(refusal(folder), AllOf(HasSubstr("already running"), HasSubstr(folder.string())));
    }
    EXPECT_EQ(refusal(folder), "");

    std::array<int, 2> locked{};
    ASSERT_EQ(pipe(locked.data()), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const DataFolderLock held(folder);
        close(locked[1]);
        pause();
    }
    char nothing = 0;
    close(locked[1]);
    EXPECT_EQ(read(locked[0], &nothing, 1), 0);
    close(locked[0]);
    EXPECT_THAT(refusal(folder), HasSubstr("already running"));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(refusal(folder), "");
}

TEST(DataFolderLock, AFolderThatCannotBeMadeOrWrittenIsRefusedByName) {
    const TemporaryFolder home;
    const fs::path file = home.path() / "file";
    std::ofstream(file) << "in the way";
    for (const fs::path& folder : {file, file / "bramblemoor", fs::path("/proc/bramblemoor")}) {
        EXPECT_THAT(refusal(folder), AllOf(HasSubstr("cannot use " + folder.string() + " as the data folder: "),
                                           testing::Not(HasSubstr("\n"))));
    }
    EXPECT_EQ(fs::file_size(file), 10U);
}

TEST(DataFolderLock, TakingItClearsWhatAKilledSaveLeft) {
    const TemporaryFolder folder;
    for (const char* name : {"saveData.sav", "saveData.sav.4242.tmp"})
        std::ofstream(folder.path() / name) << "x";
    const DataFolderLock lock(folder.path());
    EXPECT_TRUE(fs::exists(folder.path() / "saveData.sav"));
    EXPECT_FALSE(fs::exists(folder.path() / "saveData.sav.4242.tmp"));
}

} // namespace
} // namespace platform
