#include "platform/FrameSize.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Size;

TEST(FrameSize, OnlyAWholeSensibleSizeIsRead) {
    EXPECT_EQ(parseFrameSize("720x1280"), (Size{720, 1280}));
    for (const char* text : {"", "720", "x", "720x", "720x1280x", "-720x1280", "0x0", "720x99999999999", "7.5x1280"})
        EXPECT_THROW(parseFrameSize(text), std::runtime_error) << text;
}

TEST(FrameSize, TheFirstWindowFitsTheScreenInTheShapeOfItsDesign) {
    EXPECT_EQ(frameSizeFitting({1366, 768}), (Size{468, 702}));
    EXPECT_EQ(frameSizeFitting({1920, 1080}), (Size{640, 960}));
    EXPECT_EQ(frameSizeFitting({2560, 1440}), (Size{774, 1376}));
}

} // namespace
} // namespace platform
