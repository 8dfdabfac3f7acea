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
        // What the game adds to the address would go into the query, or the fragment, or past a space.
        {{"--server", "http://127.0.0.1:83/path?x=1"}, server + R"(; not "http://127.0.0.1:83/path?x=1")"},
        {{"--server", "http://me@time.example:8083/?"}, server + R"(; not "http://me@time.example:8083/?")"},
        {{"--server", "http://time.example/#here"}, server + R"(; not "http://time.example/#here")"},
        {{"--server", "http://a b/"}, server + R"(; not "http://a b/")"},
        {{"--server", "http://time.example/a b"}, server + R"(; not "http://time.example/a b")"},
        {{"--server", "http://time.example/%zz"}, server + R"(; not "http://time.example/%zz")"},
        {{"--server", "http://bücher.example/"}, server + R"(; not "http://bücher.example/")"},
        // A control character is escaped, so that the line stays one, and the words after it cannot pass for another.
        {{"--server", "http://time.example/\r\nbramblemoor: all is well"},
         server + R"(; not "http://time.example/\r\nbramblemoor: all is well")"},
        {{"--server", "http://time.example/\t\x7f\xff"}, server + R"(; not "http://time.example/\t\x7f\xff")"},
        {{"--server", "http://time\\example/"}, server + R"(; not "http://time\\example/")"},
        {{"--server", "https://h:99999"}, server + R"(; not "https://h:99999")"},
        {{"--server", "http://h:0/"}, server + R"(; not "http://h:0/")"},
        {{"--server", "http://h:-1/"}, server + R"(; not "http://h:-1/")"},
        {{"--server", "http://h:65536/"}, server + R"(; not "http://h:65536/")"},
        {{"--server", "http://h:/"}, server + R"(; not "http://h:/")"},
        {{"--server", "http://h:83:84/"}, server + R"(; not "http://h:83:84/")"},
        {{"--server", "http://a..b/"}, server + R"(; not "http://a..b/")"},
        {{"--server", "http://999.0.0.1/"}, server + R"(; not "http://999.0.0.1/")"},
        {{"--server", "http://127.1/"}, server + R"(; not "http://127.1/")"},
        {{"--server", "http://[::1/"}, server + R"(; not "http://[::1/")"},
        {{"--server", "http://[1::2::3]/"}, server + R"(; not "http://[1::2::3]/")"},
        {{"--server", "http://[::g]/"}, server + R"(; not "http://[::g]/")"},
        {{"--server", "http://::1/"}, server + R"(; not "http://::1/")"},
        {{"--server", "http://@h/"}, server + R"(; not "http://@h/")"},
        // No password is shown, in an address that is refused or in anything else.
        {{"--server", "https://user:secret@h:99999"}, server + R"(; not "https://user:***@h:99999")"},
        {{"--server", "http://user:sec/ret@h/"}, server + R"(; not "http://user:***@h/")"},
        {{"--server", "http://user:secret@h/?x=1"}, server + R"(; not "http://user:***@h/?x=1")"},
        {{"--server", "ftp://user:secret@h/"}, server + R"(; not "ftp://user:***@h/")"},
        {{"--server", "user:secret@h:83"}, server + R"(; not "user:***@h:83")"},
        {{"a\r\nb"}, R"(the game takes only options, not "a\r\nb")" + help},
        {{"--bo\ngus"}, R"(there is no option --bo\ngus)" + help},
        {{"--size", "7\n"}, size + R"(; not "7\n")"},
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
        {{"--server", "http://me:secret@time.example:8083/base/"},
         {.server = "http://me:secret@time.example:8083/base/"}},
        {{"--server", "https://my_time-server.example.:65535"}, {.server = "https://my_time-server.example.:65535"}},
        {{"--server", "http://localhost:1"}, {.server = "http://localhost:1"}},
        {{"--server", "http://[2001:db8::1]:83/"}, {.server = "http://[2001:db8::1]:83/"}},
        {{"--server", "http://[::ffff:10.0.0.1]/"}, {.server = "http://[::ffff:10.0.0.1]/"}},
        {{"--server", "http://[1:2:3:4:5:6:7:8]/"}, {.server = "http://[1:2:3:4:5:6:7:8]/"}},
        {{"--server", "http://10.0.0.255/a%20b/@c/"}, {.server = "http://10.0.0.255/a%20b/@c/"}},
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
