#pragma once

#include "assetgen/heroes/Hero.h"

namespace assetgen::heroes {

// The light that goes with a motion. Each draws nothing unless the pose asks for it.

/// About the leading hand: the trail of the blade and the burst at its tip.
void drawSmear(const Figure& f);
void drawFlash(const Figure& f);

/// About the feet: speed lines, and the motes that rise round a spell.
void drawRush(const Figure& f);
void drawMotes(const Figure& f);

} // namespace assetgen::heroes
