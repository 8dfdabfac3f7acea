/*
 * Drops both singletons, the user data before the settings and tables.
 */
#include "state/GameState.h"

#include "state/DataManager.h"
#include "state/UserData.h"

namespace game {

void resetGameState() {
    UserData::destroyInstance();
    DataManager::destroyInstance();
}

} // namespace game
