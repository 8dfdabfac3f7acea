#pragma once

#include "screen/BattleScene.h"

namespace drive::autoplay {

using namespace game;

// What a player remembers of the stage's boss.
class BossWatch {
public:
    void look(const BattleScene& scene, double now);

    bool isFighting() const { return fighting; }
    bool isLosing() const { return losing; } // The boss's time runs out faster than its health.
    int failures() const { return timesFailed; }

    // A boss that was failed is worth another try.
    bool hasChance(const UserData& player) const;

private:
    int stage = 0;
    bool fighting = false;
    bool losing = false;
    int timesFailed = 0;
    double health = 0;
    double lastFought = 0;
    double secondsSinceFight = 0;
};

} // namespace drive::autoplay
