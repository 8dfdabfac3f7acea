#pragma once

#include "assetgen/draw/Path.h"
#include "assetgen/monsters/sculpt/Space.h"

#include <vector>

namespace assetgen::monsters {

/// A flat shape or line in a joint's x-y plane, as a run of points close together.
using Contour = std::vector<Vec3>;

Contour contourOf(const Path& path);

float distanceToLine(const Contour& line, Vec3 point);

/// How far inside a closed shape a point lies; negative outside.
float depthInside(const Contour& shape, Vec3 point);

} // namespace assetgen::monsters
