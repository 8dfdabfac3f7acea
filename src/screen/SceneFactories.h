#pragma once

#include "engine/scene/Scene.h"
#include "state/Game.h"

#include <functional>

namespace game {

using SceneFactory = std::function<Handle<Scene>()>;

// The scenes that the battle screen opens but cannot include. The app fills these in at launch.
struct SceneFactories {
    SceneFactory title;
    SceneFactory prologue;
};

inline SceneFactories& sceneFactories() {
    static SceneFactories factories;
    return factories;
}

} // namespace game
