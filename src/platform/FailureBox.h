#pragma once

#include <string>

namespace platform {

// Shows what stopped the game in a desktop message box, and returns once the player has closed it. A player who started
// the game from its icon has no terminal to read a line in. Where no display can be opened it shows nothing.
void showFailureBox(const std::string& line);

} // namespace platform
