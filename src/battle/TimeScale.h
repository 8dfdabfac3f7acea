#pragma once

#include "state/DataManager.h"

namespace game {

inline float timeScale() {
    return DataManager::getInstance()->battleSpeed;
}

// A duration that follows the battle's time scale. One written without it is in real seconds.
inline float scaled(float seconds) {
    return seconds * timeScale();
}

} // namespace game
