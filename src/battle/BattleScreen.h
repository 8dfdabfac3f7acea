#pragma once

#include "engine/scene/Node.h"
#include "state/Game.h"

#include <string>

namespace game {

enum class StageMessage { BossFailed, BossArrival, StageClear };

// What the board needs of the screen around it. This class itself is the screen of a board that has none: it ignores
// everything. Points are screen points.
class BattleScreen {
public:
    virtual ~BattleScreen() = default;

    // Progress. `type` is an AchievementType.
    virtual void updateAchieveObj(int /*type*/, int /*value*/) {}
    virtual void showStageMessage(StageMessage /*message*/) {}
    virtual void updateStageInfo() {}
    // The dungeon's last boss has fallen; the player's state won the dungeon at its death blow.
    virtual void dragonDungeonResult(bool /*won*/) {}

    // Loot flies to its counter and is credited there.
    virtual void gatherCoin(Vec2 /*from*/, int /*amount*/) {}
    virtual void gatherOrb(Vec2 /*from*/, int /*amount*/, int /*picture*/) {}

    // What a reward box grants or changes.
    virtual void updateLevelAllUnits(int /*levels*/) {} // Of the hero list.
    virtual void updateLevelHammer(int /*levels*/) {}   // Of the tap hammer's row.
    virtual void updateCubeObj() {}                     // Of the crystal bar.
    virtual void checkUnitLevelAchieve() {}
    virtual void addHammerTime(int /*seconds*/) {}
    virtual void alignStateInfoBG() {}
    virtual void updateAirPlaneInfo() {}
    virtual void updateHammerInfo() {}
    virtual void updateHeartInfo() {}

    // The bottom menu, which carries the enemies' panels and the message log; null while there is none.
    virtual Node* getBottomMenu() { return nullptr; }
    virtual bool isMenuLowered() const { return false; }
    virtual void updateMessageString(const std::string& /*line*/) {}

    bool isBossStage = false;
    bool isBossSkipped = false; // The boss was given up, and the stage's other waves are replayed.
    int farmStage = 1;          // The wave being replayed.
};

} // namespace game
