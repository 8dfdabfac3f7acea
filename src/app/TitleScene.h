#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "state/DataManager.h"

namespace engine {
class MenuItem;
}

namespace game {

class PopupLayer;

// The title screen. It leads to the prologue on the very first start and to the battle ever after.
class TitleScene : public LayerColor {
public:
    static Handle<Scene> createScene();
    bool init() override;

    void menuStartCallback(MenuItem* sender);
    void menuMoreGamesCallback();

    // The question whether to quit, which the back key asks.
    void pop_cancelCallback();
    void pop_endGameCallback();
    void removePop();

private:
    void addBackdrop();
    void addLettering();
    void addButtons();
    void onKeyReleased(Key key);

    DataManager* dataManager = DataManager::getInstance();
    Handle<InputListener> keyListener;
    PopupLayer* currentPop = nullptr;
};

} // namespace game
