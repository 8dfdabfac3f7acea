#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The text broken into lines of at most `length` characters: at a space, which goes, or before a slash, so that a path
// reads on from its folder. A word longer than a line is cut where it reaches the end.
std::string brokenIntoLines(std::string_view text, std::size_t length);

// Shows what stopped the game in a desktop message box, and returns once the player has closed it. A player who started
// the game from its icon has no terminal to read a line in. Where no display can be opened it shows nothing.
void showFailureBox(const std::string& line);

} // namespace platform
