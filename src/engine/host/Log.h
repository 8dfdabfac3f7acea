#pragma once

#include <string_view>

namespace engine {

class Log {
public:
    virtual ~Log() = default;

    // For developers; a host may drop it.
    virtual void debug(std::string_view tag, std::string_view line) = 0;

    // One line that the player should see, such as a failed save.
    virtual void error(std::string_view line) = 0;

    // An asset or text that the game asked for and does not have. Tests and the driver count it as a failure.
    virtual void missing(std::string_view what) = 0;
};

Log& logger();

// Passes each distinct absence on to the log once.
void reportMissing(std::string_view what);

} // namespace engine
