#pragma once

#include "assetgen/heroes/Hero.h"

namespace assetgen::heroes {

/// The walking fortress with the meister at its levers, feet on the origin. It moves to the poses of a hero.
void drawCastleMachine(const Pen& pen, const Pose& pose, bool away);

} // namespace assetgen::heroes
