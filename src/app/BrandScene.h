#pragma once

#include "engine/scene/Scene.h"
#include "state/Game.h"

namespace game {

// The values of DataManager::logoStep.
inline constexpr int kMakerLogoStep = 2;
inline constexpr int kFamilyLogoStep = 3;

inline constexpr std::string_view kMakerLogo = "ui/pellacor.png";

// One of the two logos that open the game, on white.
class BrandScene : public LayerColor {
public:
    static Handle<Scene> createScene();

    bool init() override;
    void onSceneShown() override;
    void nextSceneCallBack(float dt);
};

} // namespace game
