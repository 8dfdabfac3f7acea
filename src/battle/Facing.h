#pragma once

#include "engine/core/Geometry.h"
#include "state/Game.h"

namespace game {

enum class Facing { Unset = -1, LeftDown, LeftUp, RightUp, RightDown };

constexpr bool facesDown(Facing facing) {
    return facing == Facing::LeftDown || facing == Facing::RightDown;
}

// Units are drawn looking left, so these two are mirrored.
constexpr bool facesRight(Facing facing) {
    return facing == Facing::RightUp || facing == Facing::RightDown;
}

// An offset given for a unit that looks right and up, mirrored to the way it does look; none without a facing.
constexpr Vec2 ahead(Facing facing, Vec2 offset) {
    if (facing == Facing::Unset)
        return {};
    return {facesRight(facing) ? offset.x : -offset.x, facesDown(facing) ? -offset.y : offset.y};
}

// `fallback` for a point that is level with the other on either axis.
constexpr Facing facingToward(Vec2 from, Vec2 to, Facing fallback) {
    if (from.x == to.x || from.y == to.y)
        return fallback;
    if (to.x < from.x)
        return to.y < from.y ? Facing::LeftDown : Facing::LeftUp;
    return to.y < from.y ? Facing::RightDown : Facing::RightUp;
}

} // namespace game
