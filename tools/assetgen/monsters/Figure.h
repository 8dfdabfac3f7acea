#pragma once

#include "assetgen/draw/Image.h"
#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {

using Sculptor = std::function<void(const Joint& ground)>;

inline constexpr int kFramesPerLoop = 8;

/// How a creature is put into a picture.
struct Framing {
    Size size;
    Vec origin; ///< Where its ground joint goes.
    float scale = 1;
    float yaw = 30; ///< Degrees to the left of facing the viewer.
};

Image drawFigure(const Sculptor& sculpt, const Framing& framing, Moment moment);

/// The rectangle that a creature of scale 1 sweeps out round its ground joint, over all its loops and both views.
Extent reachOf(const Sculptor& sculpt, float yaw);

} // namespace assetgen::monsters
