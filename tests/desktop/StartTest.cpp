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

// Each way that the game stops before its window opens is told in one line, and in a box with the same words; a mistake
// on the command line only in the line, where it was typed.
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
        bool boxed = true;
    };
    const std::string bad = R"({"serverAddress": 83})";
    const std::string huge(std::size_t{2} << 20, ' ');
    const Case cases[] = {
        {{"--bogus"}, "", false, "there is no option --bogus; --help lists the options", false},
        {{"--data-dir"}, "", false, "--data-dir takes a folder; none was given", false},
        {{"--data-dir", ""}, "", false, "--data-dir takes a folder; none was given", false},
        {{"--data-dir", file.c_str()},
         "",
         false,
         "cannot use " + file.string() + " as the data folder: Not a directory"},
        {{"--data-dir", held.c_str()}, "", false, "a game is already running in " + held.string()},
        {{"--size", "big"}, "", false, R"(--size takes WIDTHxHEIGHT)", false},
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
        std::vector<const char*> argv{"bramblemoor"};
        argv.insert(argv.end(), each.arguments.begin(), each.arguments.end());
        platform::RecordingLog log;
        std::vector<std::string> shown;
        const int status = start(static_cast<int>(argv.size()), argv.data(), log,
                                 [&](const std::string& line) { shown.push_back(line); });
        const std::string called = fmt::format("{}", fmt::join(argv, " "));
        EXPECT_EQ(status, EXIT_FAILURE) << called;
        ASSERT_THAT(log.errors, ElementsAre(HasSubstr(each.said))) << called;
        EXPECT_EQ(shown, each.boxed ? log.errors : std::vector<std::string>{}) << called;
    }
}

} // namespace
} // namespace desktop
