#pragma once

#include "engine/scene/Scene.h"
#include "state/Game.h"

namespace game {

// Shows the maker's logo once more, and ends the game.
class EndProcessScene : public LayerColor {
public:
    static Handle<Scene> createScene();

    bool init() override;
};

} // namespace game
