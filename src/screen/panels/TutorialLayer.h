#pragma once

#include "engine/scene/Layer.h"
#include "screen/Progress.h"

namespace game {

class BattleScene;

// The overlay that walks a new player through the first moves. Its origin is the centre of the screen.
class TutorialLayer : public Layer {
public:
    explicit TutorialLayer(BattleScene& scene);

    void setEventIndex(int step);

    bool isStepDone = false; // The player has tapped the step's message away.
};

} // namespace game
