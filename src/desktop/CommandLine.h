#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace desktop {

struct Options {
    std::optional<std::string> dataFolder;
    std::optional<std::string> server;
    std::optional<engine::Size> size;
};

// What the command line asks for: a game with these options, or only a text to print, such as the help.
struct Request {
    Options options;
    std::optional<std::string> printed;
};

// Reads the arguments that follow the program's name. A mistake throws std::runtime_error, saying what was wrong and
// what was expected; an empty value is one that was not given.
Request readCommandLine(std::span<const char* const> arguments);

} // namespace desktop
