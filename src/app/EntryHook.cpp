/*
 * Logs the call and hands the caller ownership of a new GameApp.
 */
#include "app/EntryHook.h"

#include "app/GameApp.h"
#include "engine/host/Log.h"

namespace game {

std::unique_ptr<Application> createApplication() {
    logger().debug("main", "createApplication");
    return std::make_unique<GameApp>();
}

} // namespace game
