#include "desktop/CommandLine.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace desktop {
namespace {

using testing::HasSubstr;

using Arguments = std::vector<const char*>;

std::string called(const Arguments& arguments) {
    return fmt::format("{}", fmt::join(arguments, " "));
}

// The line that a mistake is told in, or nothing for a command line that is read.
std::string mistakeIn(const Arguments& arguments) {
    try {
        readCommandLine(arguments);
    } catch (const std::runtime_error& mistake) {
        return mistake.what();
    }
    return "";
}

// A mistake says what was wrong and what is expected.
TEST(CommandLine, EachMistakeSaysWhatWasWrongAndWhatIsExpected) {
    const std::string size = "--size takes WIDTHxHEIGHT, each from 64 to 8192, such as 720x1280";
    const std::string server = "--server takes a time server's http or https URL, such as http://127.0.0.1:83";
    const std::string help = "; --help lists the options";
    const std::pair<Arguments, std::string> cases[] = {
        {{"--bogus"}, "there is no option --bogus" + help},
        {{"-x"}, "there is no option -x" + help},
        {{"--size", "720x1280", "--bogus=1"}, "there is no option --bogus=1" + help},
        {{"extra"}, R"(the game takes only options, not "extra")" + help},
        {{"--data-dir", "here", "there"}, R"(the game takes only options, not "there")" + help},
        // After "--" every word is one, even one that looks like an option.
        {{"--", "foo"}, R"(the game takes only options, not "foo")" + help},
        {{"--", "--help"}, R"(the game takes only options, not "--help")" + help},
        {{"--", "--", "foo"}, R"(the game takes only options, not "--")" + help},
        {{"--size", "720x1280", "--", "--size", "64x64"}, R"(the game takes only options, not "--size")" + help},
        {{"--bogus", "--", "foo"}, "there is no option --bogus" + help},
        {{"--data-dir"}, "--data-dir takes a folder; none was given"},
        {{"--data-dir", "--size", "720x1280"}, "--data-dir takes a folder; none was given"},
        {{"--server"}, server + "; none was given"},
        {{"--server="}, server + "; none was given"},
        {{"--server", "notaurl"}, server + R"(; not "notaurl")"},
        {{"--server", "ftp://127.0.0.1/"}, server + R"(; not "ftp://127.0.0.1/")"},
        {{"--server", "127.0.0.1:83"}, server + R"(; not "127.0.0.1:83")"},
        {{"--server", "http://"}, server + R"(; not "http://")"},
        {{"--server", "https:///time"}, server + R"(; not "https:///time")"},
        {{"--server", "http://:83/"}, server + R"(; not "http://:83/")"},
        {{"--server", "http://me@/"}, server + R"(; not "http://me@/")"},
        {{"--data-dir", ""}, "--data-dir takes a folder; none was given"},
        {{"--size"}, size + "; none was given"},
        {{"--size", "big"}, size + R"(; not "big")"},
        {{"--size=0x5"}, size + R"(; not "0x5")"},
        {{"--size", "720x1280", "--size", "64x64"}, "--size is given more than once"},
    };
    for (const auto& [arguments, said] : cases)
        EXPECT_EQ(mistakeIn(arguments), said) << called(arguments);
}

TEST(CommandLine, EachOptionKeepsItsValue) {
    struct Case {
        Arguments arguments;
        Options options;
    };
    const Case cases[] = {
        {{}, {}},
        {{"--"}, {}},
        {{"--data-dir", "saves", "--server", "http://127.0.0.1:8083/", "--size", "720x1280"},
         {.dataFolder = "saves", .server = "http://127.0.0.1:8083/", .size = engine::Size{720, 1280}}},
        {{"--size=64x96", "--data-dir=-saves", "--"}, {.dataFolder = "-saves", .size = engine::Size{64, 96}}},
        {{"--server=HTTPS://[::1]"}, {.server = "HTTPS://[::1]"}},
        {{"--server", "http://me@time.example:8083/?"}, {.server = "http://me@time.example:8083/?"}},
    };
    for (const Case& each : cases) {
        const Request request = readCommandLine(each.arguments);
        EXPECT_EQ(request.printed, std::nullopt) << called(each.arguments);
        EXPECT_EQ(request.options.dataFolder, each.options.dataFolder) << called(each.arguments);
        EXPECT_EQ(request.options.server, each.options.server) << called(each.arguments);
        EXPECT_EQ(request.options.size, each.options.size) << called(each.arguments);
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheVersionIsOneLine) {
    for (const Arguments& asked : {Arguments{"--help"}, {"-h"}, {"--bogus", "--help"}}) {
        const std::string printed = readCommandLine(asked).printed.value_or("");
        EXPECT_THAT(printed, testing::StartsWith("Bramblemoor: tap, hire heroes, win dragons and be reborn.\n"
                                                 "Usage: bramblemoor [OPTIONS]\n"))
            << called(asked);
        for (const char* option : {"-h", "--help", "--version", "--data-dir DIR", "--server URL", "--size WxH"})
            EXPECT_THAT(printed, HasSubstr(option)) << called(asked);
    }
    EXPECT_THAT(readCommandLine(Arguments{"--version"}).printed.value_or(""),
                testing::MatchesRegex("Bramblemoor [0-9.]+\n"));
}

} // namespace
} // namespace desktop
