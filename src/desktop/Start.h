#pragma once

#include "engine/host/Log.h"

#include <functional>
#include <string>

namespace desktop {

// Shows the player a line that ends the game.
using ShowFailure = std::function<void(const std::string& line)>;

// The desktop program, from its command line until its window closes. What stops it is one line in the log, which
// `showFailure` is given as well unless it is a mistake on the command line; the result is the process's exit status.
int start(int argc, const char* const* argv, engine::Log& log, const ShowFailure& showFailure);

} // namespace desktop
