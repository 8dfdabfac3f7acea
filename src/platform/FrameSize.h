#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace platform {

// Reads the value of --size, such as "720x1280". Anything else, or a size no window could have, throws
// std::runtime_error, saying what --size takes and what it was given; an empty text is none.
engine::Size parseFrameSize(std::string_view text);

// The largest window that fits the screen's free area and that one of the game's designs fills without bars.
engine::Size frameSizeFitting(engine::Size screen);

// The wanted size when it fits the screen's free area, and otherwise the largest of its shape that does.
engine::Size frameSizeInside(engine::Size wanted, engine::Size screen);

} // namespace platform
