#pragma once

// What must hold however the game is played. Both throw std::runtime_error when it does not.
namespace drive {

// No currency or stock is negative.
void checkPurse();

// The game would load the save file as it is now.
void checkSaveFile();

} // namespace drive
