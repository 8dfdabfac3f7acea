#pragma once

#include "engine/scene/Layer.h"
#include "state/Game.h"

namespace game {

class BattleScene;

// The options panel and the pause. Its origin is the centre of the screen.
class OptionLayer : public Layer {
public:
    explicit OptionLayer(BattleScene& scene);

    void showOptionPop(bool show);
    void showOptionPopCallback();
    void pauseCallback();
    void changeLocalString();

    bool isShowPop = false;
    bool isPause = false;
};

} // namespace game
