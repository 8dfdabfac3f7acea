#pragma once

#include "assetgen/draw/Image.h"
#include "assetgen/monsters/sculpt/Relief.h"

namespace assetgen::monsters {

/// Lights a relief in flat tones and draws its lines.
Image ink(const Relief& relief);

} // namespace assetgen::monsters
