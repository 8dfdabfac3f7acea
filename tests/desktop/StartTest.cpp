#include "desktop/Start.h"
#include "DesktopEnvironment.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopFiles.h"
#include "platform/headless/Recorders.h"

#include <cstdlib>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Started {
    int status = 0;
    std::vector<std::string> errors;
    std::vector<std::string> shown;
    std::string printed;
};

Started startWith(std::vector<const char*> argv) {
    argv.insert(argv.begin(), "bramblemoor");
    platform::RecordingLog log;
    Started started;
    testing::internal::CaptureStdout();
    started.status = start(static_cast<int>(argv.size()), argv.data(), log,
                           [&](const std::string& line) { started.shown.push_back(line); });
    started.printed = testing::internal::GetCapturedStdout();
    started.errors = log.errors;
    return started;
}

// The help goes to standard output, and a mistake is one line on standard error; neither is for a box, since whoever
// typed it reads the terminal.
TEST(Start, TheCommandLineIsAnsweredWhereItWasTyped) {
    // On a scratch home and with no display, so that a command line taken for a good one stops at the display instead.
    const platform::TemporaryFolder home;
    const Environment environment(home.path());
    const Started help = startWith({"--help"});
    EXPECT_EQ(help.status, EXIT_SUCCESS);
    EXPECT_THAT(help.printed, testing::StartsWith("Bramblemoor: "));
    EXPECT_EQ(help.errors, std::vector<std::string>{});
    EXPECT_EQ(help.shown, std::vector<std::string>{});

    const Started mistake = startWith({"--bogus"});
    EXPECT_EQ(mistake.status, EXIT_FAILURE);
    EXPECT_EQ(mistake.printed, "");
    EXPECT_THAT(mistake.errors, ElementsAre("there is no option --bogus; --help lists the options"));
    EXPECT_EQ(mistake.shown, std::vector<std::string>{});
}

// Each way that the game stops before its window opens is told in one line, and in a box with the same words.
TEST(Start, WhatStopsTheGameIsShownInABoxAsOnStandardError) {
    const platform::TemporaryFolder home;
    Environment environment(home.path());
    const fs::path file = home.path() / "file";
    std::ofstream(file) << "in the way";
    const fs::path held = home.path() / "held";
    platform::RecordingLog holder;
    const platform::DataFolderLock otherGame(held, std::array<std::string_view, 0>{}, holder);
    const fs::path config = home.path() / "config" / "bramblemoor" / "config.json";
    fs::create_directories(config.parent_path());

    struct Case {
        std::vector<const char*> arguments;
        std::string configText;
        bool display;
        std::string said;
    };
    const std::string bad = R"({"serverAddress": 83})";
    const std::string huge(std::size_t{2} << 20, ' ');
    const Case cases[] = {
        {{"--data-dir", file.c_str()},
         "",
         false,
         "cannot use " + file.string() + " as the data folder: Not a directory"},
        {{"--data-dir", held.c_str()}, "", false, "a game is already running in " + held.string()},
        {{}, "", false, "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{}, bad, true, config.string() + R"(: "serverAddress" is not a string)"},
        {{},
         huge,
         true,
         fmt::format("cannot read {}: it is {} bytes, larger than 1048576 bytes", config.string(), huge.size())},
    };
    for (const Case& each : cases) {
        if (each.configText.empty())
            fs::remove(config);
        else
            std::ofstream(config) << each.configText;
        environment.withDisplay(each.display);
        const Started started = startWith(each.arguments);
        const std::string called = fmt::format("{}", fmt::join(each.arguments, " "));
        EXPECT_EQ(started.status, EXIT_FAILURE) << called;
        ASSERT_THAT(started.errors, ElementsAre(HasSubstr(each.said))) << called;
        EXPECT_EQ(started.shown, started.errors) << called;
    }
}

} // namespace
} // namespace desktop
