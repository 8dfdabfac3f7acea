#include "platform/FrameSize.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Size;

TEST(FrameSize, OnlyAWholeSensibleSizeIsRead) {
    EXPECT_EQ(frameSizeFrom("720x1280"), (Size{720, 1280}));
    EXPECT_EQ(frameSizeFrom("64x8192"), (Size{64, 8192}));
    for (const char* text :
         {"", "720", "x", "720x", "720x1280x", "-720x1280", "0x0", "720x99999999999", "7.5x1280", "63x64", "64x8193"})
        EXPECT_EQ(frameSizeFrom(text), std::nullopt) << text;
}

TEST(FrameSize, TheFirstWindowFitsTheScreenInTheShapeOfItsDesign) {
    EXPECT_EQ(frameSizeFitting({1366, 768}), (Size{468, 702}));
    EXPECT_EQ(frameSizeFitting({1920, 1080}), (Size{640, 960}));
    EXPECT_EQ(frameSizeFitting({2560, 1440}), (Size{774, 1376}));
}

TEST(FrameSize, AWantedWindowTooLargeForTheScreenShrinksInItsShape) {
    struct Case {
        Size wanted, screen, window;
    };
    const Case cases[] = {
        {{720, 1280}, {1280, 1024}, {540, 960}},  // too high
        {{720, 1280}, {1920, 1344}, {720, 1280}}, // just fits
        {{720, 1280}, {1920, 1343}, {719, 1279}}, // one pixel short; both sides round down
        {{1600, 900}, {1366, 768}, {1251, 704}},  // too high and too wide, and the height binds
        {{2400, 1000}, {1366, 768}, {1366, 569}}, // too wide
        {{700, 1000}, {1024, 1024}, {672, 960}},  // a shape that no float scale gives exactly
        {{64, 96}, {1024, 768}, {64, 96}},        // small
    };
    for (const Case& each : cases)
        EXPECT_EQ(frameSizeInside(each.wanted, each.screen), each.window)
            << each.wanted.width << "x" << each.wanted.height;
}

} // namespace
} // namespace platform
