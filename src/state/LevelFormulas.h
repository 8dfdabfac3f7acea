#pragma once

#include "state/Game.h"

namespace game {

// From 2 for the soldier to 10 for the wizard, and 2 for every kind that is no hero.
int getUnitRatio(int kind);

// The war funds that take a hero of this grade `count` levels up from `level`.
double levelUpCost(int level, int grade, int count);

// The same, added level by level to `spent`: a sum carried on so gives the very double that one sum from the start
// gives.
double addLevelUpCost(double spent, int level, int grade, int count);

} // namespace game
