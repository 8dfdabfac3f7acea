#pragma once

#include "engine/Application.h"
#include "state/Game.h"

namespace game {

// Starts the game, and takes it to the background and back.
class GameApp : public Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    GlAttributes glAttributes() const override;

    // Which of the three layouts suits a frame.
    static Size designSizeFor(Size frame);
};

} // namespace game
