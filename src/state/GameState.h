#pragma once

#include "state/Game.h"

namespace game {

// Destroys DataManager and UserData without saving, as the end of the process would, so that a test or tool can start
// the game again. The configuration stays.
void resetGameState();

} // namespace game
