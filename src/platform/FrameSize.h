#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a size is written as, to tell one who wrote something else.
std::string frameSizeForm();

// Reads a size such as "720x1280": nothing for anything else, or a size no window could have.
std::optional<engine::Size> frameSizeFrom(std::string_view text);

// The same, throwing std::runtime_error, which says what --size takes, where it reads nothing.
engine::Size parseFrameSize(const std::string& text);

// The largest window that fits the screen's free area and that one of the game's designs fills without bars.
engine::Size frameSizeFitting(engine::Size screen);

// The wanted size when it fits the screen's free area, and otherwise the largest of its shape that does.
engine::Size frameSizeInside(engine::Size wanted, engine::Size screen);

} // namespace platform
