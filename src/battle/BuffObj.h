#pragma once

#include "state/Game.h"

namespace game {

enum class Buff {
    Poison = 1,
    Haste,
    AttackUp,
    Defence,
    Bullet1,
    Bullet2,
    Bullet3,
    Bullet4,
    Bullet5,
    Stun,
    Protect = 12,
    Ice,
    CastleMachine,
    Berserk
};

inline constexpr int kTopBulletLevel = 5;

constexpr Buff bulletBuff(int level) {
    return static_cast<Buff>(static_cast<int>(Buff::Bullet1) + level - 1);
}

// A timed state of a unit. One that has ended is only marked, so that whoever is walking the list can go on; the board
// drops it at the next frame.
struct BuffObj {
    Buff kind;
    int ticksLeft;
    bool removed = false;
};

} // namespace game
