#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// One finger, in design points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
};

enum class Key { Back };

} // namespace engine
