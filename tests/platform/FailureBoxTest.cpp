#include "platform/FailureBox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A long path in a box that does not wrap would run off both sides of the screen.
TEST(FailureBox, TextIsBrokenIntoLinesAtSpacesOrBeforeSlashes) {
    struct Case {
        std::string_view text;
        std::size_t length;
        std::string_view lines;
    };
    const Case cases[] = {
        {"a short line", 20, "a short line"},
        {"what stops the game is told in words", 12, "what stops\nthe game is\ntold in\nwords"},
        {"abcd efgh", 4, "abcd\nefgh"},
        {"/home/player/.local/share/bramblemoor", 14, "/home/player\n/.local/share\n/bramblemoor"},
        {"cannot use /data/saves: Not a directory", 16, "cannot use /data\n/saves: Not a\ndirectory"},
        {"ééééé", 2, "éé\néé\né"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(brokenIntoLines(each.text, each.length), each.lines) << each.text << " in " << each.length;
}

} // namespace
} // namespace platform
