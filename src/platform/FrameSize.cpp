#include "platform/FrameSize.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// 0 for anything but a number in range.
float sideFrom(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), end, side).ptr == end;
    return whole && side >= kSmallestFrameSide && side <= kLargestFrameSide ? static_cast<float>(side) : 0;
}

// What a window may fill of the screen's free area, which has its title bar above it.
engine::Size roomOn(engine::Size screen) {
    constexpr float kRoomForTitleBar = 64;
    return {screen.width, std::max(screen.height - kRoomForTitleBar, float{kSmallestFrameSide})};
}

engine::Size largestOfShape(engine::Size shape, engine::Size room) {
    const float times = std::floor(std::min(room.width / shape.width, room.height / shape.height));
    return {shape.width * times, shape.height * times};
}

} // namespace

std::optional<engine::Size> frameSizeFrom(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const engine::Size size{sideFrom(text.substr(0, cross)), sideFrom(text.substr(cross + 1))};
    if (size.width > 0 && size.height > 0)
        return size;
    return std::nullopt;
}

engine::Size frameSizeFitting(engine::Size screen) {
    // A frame up to 640 wide gets the 2:3 design and a wider one the 9:16 design.
    constexpr engine::Size kShortDesign{640, 960};
    const engine::Size room = roomOn(screen);

    const engine::Size tall = largestOfShape({9, 16}, room);
    if (tall.width > kShortDesign.width)
        return tall;
    return largestOfShape({2, 3}, {std::min(room.width, kShortDesign.width), room.height});
}

engine::Size frameSizeInside(engine::Size wanted, engine::Size screen) {
    const engine::Size room = roomOn(screen);
    if (wanted.width <= room.width && wanted.height <= room.height)
        return wanted;
    // The side that meets the room's edge takes its length whole, and the other is rounded down.
    if (wanted.width * room.height > room.width * wanted.height)
        return {room.width, std::floor(wanted.height * room.width / wanted.width)};
    return {std::floor(wanted.width * room.height / wanted.height), room.height};
}

} // namespace platform
