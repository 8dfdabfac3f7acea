#include "platform/FrameSize.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// 0 for anything but a number in range.
float sideFrom(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), end, side).ptr == end;
    return whole && side >= kSmallestSide && side <= kLargestSide ? static_cast<float>(side) : 0;
}

engine::Size largestOfShape(engine::Size shape, engine::Size room) {
    const float times = std::floor(std::min(room.width / shape.width, room.height / shape.height));
    return {shape.width * times, shape.height * times};
}

} // namespace

engine::Size parseFrameSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross != std::string::npos) {
        const engine::Size size{sideFrom(text.substr(0, cross)), sideFrom(text.substr(cross + 1))};
        if (size.width > 0 && size.height > 0)
            return size;
    }
    throw std::runtime_error(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, such as 720x1280; not \"{}\"",
                                         kSmallestSide, kLargestSide, text));
}

engine::Size frameSizeFitting(engine::Size screen) {
    // A frame up to 640 wide gets the 2:3 design and a wider one the 9:16 design.
    constexpr engine::Size kShortDesign{640, 960};
    constexpr float kRoomForTitleBar = 64;
    const engine::Size room{screen.width, std::max(screen.height - kRoomForTitleBar, float{kSmallestSide})};

    const engine::Size tall = largestOfShape({9, 16}, room);
    if (tall.width > kShortDesign.width)
        return tall;
    return largestOfShape({2, 3}, {std::min(room.width, kShortDesign.width), room.height});
}

} // namespace platform
