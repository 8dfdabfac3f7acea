#pragma once

#include "state/SaveRecord.h"

// What must hold however the game is played. Both throw std::runtime_error when it does not.
namespace drive {

// No currency or stock is negative.
void checkPurse();

// The game would load the save file as it is now.
void checkSaveFile();

// The save file as the game's start reads it: nothing when there is none, or it would not load.
std::optional<game::SaveRecord> readSaveFile();

} // namespace drive
