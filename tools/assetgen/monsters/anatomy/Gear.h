#pragma once

#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {

// Weapons rise along y from the grip.
void sword(const Joint& grip, float reach, float breadth, Coat blade, Coat hilt);
void trident(const Joint& grip, float reach, Coat shaft, Coat prongs);
void battleAxe(const Joint& grip, float reach);

/// A round shield facing +z.
void roundShield(const Joint& centre, float radius, Coat face, Coat rim);

/// Overlapping plates on the +x shoulder.
void pauldron(const Joint& shoulder, float radius, Coat plate, Coat trim);

struct Cloth {
    float top, hem; ///< Radii.
    float drop;
    Coat coat;
    int points = 9;   ///< Folds or tatters.
    float ragged = 5; ///< How deeply the hem is cut.
    float wrap = 360; ///< Degrees round the body, centred on the back.
    float billow = 2;
};

/// A skirt, robe or cape hanging from the joint.
void cloth(const Joint& waist, const Cloth& shape);

/// A belt with a buckle in front.
void belt(const Joint& waist, float radiusX, float radiusZ, Coat strap, Coat buckle);

/// A muscular chest and belly, from the hips up to `height`.
void brawn(const Joint& hips, float breadth, float height, Coat skin, Coat front);

} // namespace assetgen::monsters
