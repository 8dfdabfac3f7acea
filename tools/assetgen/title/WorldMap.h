#pragma once

#include "assetgen/draw/Canvas.h"

namespace assetgen {

inline constexpr Size kWorldMapSize = {1280, 1136};

/// The whole country from the air: the heroes' road leads from the meadows in the west to the volcano in the east.
void drawWorldMap(Canvas& canvas);

} // namespace assetgen
