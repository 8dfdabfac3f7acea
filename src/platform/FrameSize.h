#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace platform {

// Reads a size such as "720x1280". Throws std::runtime_error for anything else, or a size no window could have.
engine::Size parseFrameSize(const std::string& text);

// The largest window that fits the screen's free area and that one of the game's designs fills without bars.
engine::Size frameSizeFitting(engine::Size screen);

// The wanted size when it fits the screen's free area, and otherwise the largest of its shape that does.
engine::Size frameSizeInside(engine::Size wanted, engine::Size screen);

} // namespace platform
