#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace platform {

// The sides that a window may have.
inline constexpr int kSmallestFrameSide = 64;
inline constexpr int kLargestFrameSide = 8192;

// Reads a size such as "720x1280": nothing for anything else, or for a size no window could have. What a command line
// says to one who wrote something else is its own to word.
std::optional<engine::Size> frameSizeFrom(std::string_view text);

// The largest window that fits the screen's free area and that one of the game's designs fills without bars.
engine::Size frameSizeFitting(engine::Size screen);

// The wanted size when it fits the screen's free area, and otherwise the largest of its shape that does.
engine::Size frameSizeInside(engine::Size wanted, engine::Size screen);

} // namespace platform
