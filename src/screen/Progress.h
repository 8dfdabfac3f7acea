#pragma once

#include "state/SaveRecord.h"

// Rules of the player's progress that several parts of the screen show.
namespace game {

inline constexpr int kMaxAirShips = 3; // In the air at once.

// The time limit of a stage's boss.
constexpr int bossSeconds(int cubeLevel) {
    return 30 + 5 * cubeLevel;
}

} // namespace game
