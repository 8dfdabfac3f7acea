#pragma once

#include "state/DungeonPrize.h"
#include "state/UnitKinds.h"

namespace game {

// The hour that the dungeon's fee buys.
inline constexpr float kDungeonSeconds = 3600;

// One trip into the dragon dungeon, from its fee to its end. The fee buys one hour and at most one prize. A way out of
// the battle leaves a trip that is undecided as it is, with the time it has left, and ends one that is decided.
struct DungeonTrip {
    enum class Outcome { Undecided, Won, Lost };

    bool on = false;
    Outcome outcome = Outcome::Undecided;
    int bossKind = kFrancia;
    float secondsLeft = kDungeonSeconds;
    DungeonPrize prize; // Once won.
};

} // namespace game
