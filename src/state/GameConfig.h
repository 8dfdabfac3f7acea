#pragma once

#include "state/Game.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The name of the defaults among the assets, and of the player's own file that overrides them.
inline constexpr std::string_view kConfigFile = "config.json";

// The configuration is a few short texts, so a larger file of that name is something else, and is not read whole.
inline constexpr std::size_t kLargestConfigFile = 1 << 20;

// The JSON members have the names of the fields.
struct GameConfig {
    std::string saveKeyText;
    std::string serverAddress; // Such as "http://host:83/". When it is empty, the host fills in its own time server.
    std::string supportMail;
    std::string moreGamesLink;
    std::string reviewLink;
};

// The configuration in force. The host fills it in before the game is launched.
GameConfig& gameConfig();

// Replaces the fields that a JSON object names. When the text is anything else, or has an unknown member or one that
// is no string, it changes nothing and throws std::runtime_error with one line that starts with `source`. A server
// address that cannot be one, which the game can do without, is only passed over: it leaves the address as it was,
// and the line that says so is returned.
[[nodiscard]] std::optional<std::string> overlayConfig(GameConfig& config, std::string_view json,
                                                       std::string_view source);

// The defaults, read from the assets of the running engine. Throws std::runtime_error when they are missing or bad.
GameConfig defaultConfig();

} // namespace game
