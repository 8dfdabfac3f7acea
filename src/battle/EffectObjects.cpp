/*
 * Sets up burning ground, whirlwinds and knives with the side and strength given at launch; the
 * last two add a looping sprite as their own child, while burning ground only holds its sprite.
 */
#include "battle/EffectObjects.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layout.h"

#include <algorithm>

namespace game {

bool DamageObject::init(int ticks, Side makerSide, int fireGrade, int makerLevel, Vec2 place) {
    constexpr int kHottestLevel = 100;
    ticksLeft = ticks;
    grade = fireGrade;
    // A maker of level 250 burns as level 100, and one of level 0 as level 1.
    level = std::clamp(makerLevel, 1, kHottestLevel);
    side = makerSide;
    centre = place;
    burnSprite = Sprite::fromFrame("burnPlace.png");
    return true;
}

bool HurricaneObject::init(const Handle<Animation>& whirl, Unit* caster, int strikeDamage, Side casterSide) {
    owner = caster;
    damage = strikeDamage;
    side = casterSide;
    passesTintDown = true;
    effectSprite =
        addNode(*this, make<Sprite>(whirl->frames.front()), {.scale = {0.1f, 0.1f}, .blend = Blend::Additive});
    effectSprite->runAction(forever(animate(whirl)));
    // Runs beside the whirl loop: the sprite swells to 1.1 and settles at 1 after 0.2 seconds.
    effectSprite->runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
    return true;
}

bool KnifeObject::init(const Handle<Animation>& spin, int strikeDamage, Side casterSide) {
    damage = strikeDamage;
    side = casterSide;
    knifeSprite = addNode(*this, make<Sprite>(spin->frames.front()), {.scale = {1, 0.5f}});
    knifeSprite->runAction(forever(animate(spin)));
    return true;
}

} // namespace game
