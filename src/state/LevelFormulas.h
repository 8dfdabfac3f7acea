#pragma once

#include "state/Game.h"

namespace game {

// From 2 for the soldier to 10 for the wizard, and 2 for every kind that is no hero.
int getUnitRatio(int kind);

// The war funds that take a hero of this grade `count` levels up from `level`.
double levelUpCost(int level, int grade, int count);

} // namespace game
