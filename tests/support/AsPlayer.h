#pragma once

#include <functional>
#include <string>

namespace support {

// Runs `check` in a child process whose permissions hold as they do for a player: as the user nobody when the tests
// run as root, who may open anything. Gives what `check` returns, or says how the child failed.
std::string asPlayer(const std::function<std::string()>& check);

} // namespace support
