#pragma once

#include "assetgen/monsters/sculpt/Space.h"

#include <vector>

namespace assetgen::monsters {

/// A point on the middle line of a limb, and the limb's radius there.
struct Bead {
    Vec3 place;
    float radius;

    constexpr Bead(Vec3 where, float size) : place(where), radius(size) {}
    constexpr Bead(float x, float y, float z, float size) : place{x, y, z}, radius(size) {}
};
using Spine = std::vector<Bead>;

/// A slice through a limb. On a spine listed from head to tail, `back` points away from the belly.
struct Ring {
    Vec3 centre, along, side, back;
    float radius = 0;
};

/// Slices a smooth limb through the beads at nearly even steps.
std::vector<Ring> sweep(const Spine& spine);

} // namespace assetgen::monsters
