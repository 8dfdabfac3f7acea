#pragma once

#include "assetgen/draw/Canvas.h"

namespace assetgen::monsters {

inline constexpr Size kLairSize{490, 320};

/// A dragon over its hoard, dim enough for text to lie on it and fading out at the edges.
void drawLair(Canvas& canvas);

} // namespace assetgen::monsters
