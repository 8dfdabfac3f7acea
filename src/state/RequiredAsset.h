#pragma once

#include "engine/host/Files.h"
#include "state/Game.h"

#include <stdexcept>

namespace game {

// Reads an asset that the game cannot start without.
inline std::string readRequiredAsset(std::string_view name) {
    std::optional<std::string> bytes = files().readAsset(name);
    if (!bytes)
        throw std::runtime_error(std::string(name) + ": it is missing from the assets");
    return std::move(*bytes);
}

} // namespace game
