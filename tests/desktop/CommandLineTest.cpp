#include "DesktopEnvironment.h"
#include "desktop/Start.h"
#include "platform/DesktopFiles.h"
#include "platform/headless/Recorders.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Started {
    int status = 0;
    std::vector<std::string> errors;
    std::vector<std::string> shown;
    std::string printed;
};

// On a scratch home and with no display, so that a command line taken for a good one stops at the display instead.
Started startWith(const std::vector<const char*>& arguments) {
    const platform::TemporaryFolder home;
    const Environment environment(home.path());
    std::vector<const char*> argv{"bramblemoor"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    platform::RecordingLog log;
    Started started;
    testing::internal::CaptureStdout();
    started.status = start(static_cast<int>(argv.size()), argv.data(), log,
                           [&](const std::string& line) { started.shown.push_back(line); });
    started.printed = testing::internal::GetCapturedStdout();
    started.errors = log.errors;
    return started;
}

// A mistake says what was wrong and what is expected, in one line where it was typed, and never in a box.
TEST(CommandLine, EachMistakeSaysWhatWasWrongAndWhatIsExpected) {
    const std::string size = "--size takes WIDTHxHEIGHT, each from 64 to 8192, such as 720x1280";
    const std::string server = "--server takes a time server's URL, such as http://127.0.0.1:83";
    const std::string help = "; --help lists the options";
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--bogus"}, "there is no option --bogus" + help},
        {{"-x"}, "there is no option -x" + help},
        {{"--size", "720x1280", "--bogus=1"}, "there is no option --bogus=1" + help},
        {{"extra"}, R"(the game takes only options, not "extra")" + help},
        {{"--data-dir", "here", "there"}, R"(the game takes only options, not "there")" + help},
        {{"--data-dir"}, "--data-dir takes a folder; none was given"},
        {{"--data-dir", "--size", "720x1280"}, "--data-dir takes a folder; none was given"},
        {{"--server"}, server + "; none was given"},
        {{"--server="}, server + "; none was given"},
        {{"--data-dir", ""}, "--data-dir takes a folder; none was given"},
        {{"--size"}, size + "; none was given"},
        {{"--size", "big"}, size + R"(; not "big")"},
        {{"--size=0x5"}, size + R"(; not "0x5")"},
        {{"--size", "720x1280", "--size", "64x64"}, "--size is given more than once"},
    };
    for (const auto& [arguments, said] : cases) {
        const Started started = startWith(arguments);
        const std::string called = fmt::format("{}", fmt::join(arguments, " "));
        EXPECT_EQ(started.status, EXIT_FAILURE) << called;
        EXPECT_THAT(started.errors, ElementsAre(said)) << called;
        EXPECT_EQ(started.shown, std::vector<std::string>{}) << called;
        EXPECT_EQ(started.printed, "") << called;
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheVersionIsOneLine) {
    for (const std::vector<const char*>& asked : {std::vector{"--help"}, {"-h"}, {"--bogus", "--help"}}) {
        const Started started = startWith(asked);
        EXPECT_EQ(started.status, EXIT_SUCCESS);
        EXPECT_EQ(started.errors, std::vector<std::string>{});
        EXPECT_THAT(started.printed, testing::StartsWith("Bramblemoor: tap, hire heroes, win dragons and be reborn.\n"
                                                         "Usage: bramblemoor [OPTIONS]\n"));
        for (const char* option : {"-h", "--help", "--version", "--data-dir DIR", "--server URL", "--size WxH"})
            EXPECT_THAT(started.printed, HasSubstr(option)) << asked.front();
    }
    EXPECT_THAT(startWith({"--version"}).printed, testing::MatchesRegex("Bramblemoor [0-9.]+\n"));
}

} // namespace
} // namespace desktop
