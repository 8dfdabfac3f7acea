#pragma once

#include "battle/Unit.h"

#include <deque>

namespace game {

// A patch of burning ground. It is never in the scene itself; its two sprites lie on the board.
class DamageObject : public Ref {
public:
    bool init(int ticks, Side makerSide, int fireGrade, int makerLevel, Vec2 place);

    int ticksLeft = 0;
    int grade = 0;
    int level = 1;          // Of whoever lit it, up to a limit.
    Side side = Side::None; // Spared by the fire.
    Vec2 centre;
    Handle<Sprite> burnSprite;
    Handle<Sprite> flameSprite;
};

// A whirlwind that strikes at every point of its path.
class HurricaneObject : public Node {
public:
    using Node::init;
    bool init(const Handle<Animation>& whirl, Unit* caster, int strikeDamage, Side casterSide);

    int damage = 0;
    Side side = Side::None;
    std::deque<Vec2> path;
    Sprite* effectSprite = nullptr;
    Weak<Unit> owner;
};

// A spinning knife that cuts whatever the slow tick finds near it.
class KnifeObject : public Node {
public:
    using Node::init;
    bool init(const Handle<Animation>& spin, int strikeDamage, Side casterSide);

    int damage = 0;
    Side side = Side::None;
    std::deque<Vec2> path;
    Sprite* knifeSprite = nullptr;
};

} // namespace game
