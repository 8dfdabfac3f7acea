#pragma once

#include "engine/menu/Menu.h"
#include "state/DataManager.h"
#include "state/UserData.h"

namespace game {

class BattleScene;

// A box that waits above the battle screen and slides down over a dim backdrop, which swallows the taps around it. The
// layer's origin is the centre of the screen.
class SlidingPanel : public Layer {
public:
    bool isShowPop = false; // The box is down, or on its way.

protected:
    explicit SlidingPanel(BattleScene& scene);

    Sprite* getBox() const { return box; }
    void slideBox(bool show);

    // A box on its way out takes no presses, not even one that began before it left.
    MenuCallback whileShown(MenuCallback callback);

    DataManager* dataManager = DataManager::getInstance();
    UserData* userData = UserData::getInstance();
    BattleScene* battleScene;
    Menu* boxMenu = nullptr; // At the centre of the box.

private:
    void blankCallBack() {}
    Vec2 waitingPlace() const { return {0, dataManager->designHeight / 2 + 1000}; }

    Sprite* box = nullptr;
    MenuItem* touchBlocker = nullptr;
};

// A dark button over the whole screen for a layer at its centre. It starts out of the way, at kParkedAbove.
inline constexpr Vec2 kParkedAbove{0, 2000};
MenuItem* addTouchBlocker(Node& layer, int opacity, MenuCallback callback);

} // namespace game
