#pragma once

#include "assetgen/heroes/Hero.h"

namespace assetgen::heroes {

/// Draws a whole figure with its feet on the origin.
void drawFigure(const Pen& pen, const Hero& hero, const Pose& pose, bool away);

} // namespace assetgen::heroes
