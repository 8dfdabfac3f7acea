#pragma once

#include "engine/scene/Layer.h"
#include "state/UnitKinds.h"

#include <array>

namespace game {

class BattleScene;

// The panel that shows the player's dragons and decides which of them fight. Its origin is the centre of the screen.
class DragonInfoLayer : public Layer {
public:
    explicit DragonInfoLayer(BattleScene& scene);

    void showDragonInfoPop(bool show);
    void changeLocalString();

    bool isShowPop = false;
    std::array<bool, kDragonCount> isJoined{};
};

} // namespace game
