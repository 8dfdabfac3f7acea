#pragma once

#include "state/Game.h"

// Rules of the player's progress that several parts of the screen show.
namespace game {

// The values of UserData::tutorialStep. A new game has 0.
enum TutorialStep : int {
    kTutorialTap = 1,
    kTutorialHammer,
    kTutorialLevelUp,
    kTutorialSummon,
    kTutorialEquip,
    kTutorialHire,
    kTutorialOver = 10
};

inline constexpr int kMaxAirShips = 3; // In the air at once.

// The time limit of a stage's boss.
constexpr int bossSeconds(int cubeLevel) {
    return 30 + 5 * cubeLevel;
}

} // namespace game
