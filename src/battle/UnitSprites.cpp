/*
 * Gives a unit its sprites and plays its standing and walking loops on the body.
 * `setInitAnimation` has to come first, since the loops run on the body sprite that it makes. A
 * loop is chosen from the animation set, turned to the unit's facing by `pose` and repeated until
 * another replaces it or `stopActing` ends it.
 */
#include "battle/BoardGeometry.h"
#include "battle/TimeScale.h"
#include "battle/Unit.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Layout.h"

namespace game {

namespace {

constexpr Color3B kTurncoatColor{255, 156, 0}; // Of a hero on the enemy's side.

// Speed hardly changes the pace of a walk; what it does quicken is attacks and skills.
constexpr int kSlowestHeroSpeed = 2;
constexpr float kSlowestStrideSeconds = 1.425f;
// At speed 10 a stride takes 1.425 - 8 * 0.001 = 1.417 seconds before scaling.
constexpr float kSecondsSavedPerSpeed = 0.001f;

Placement shadowPlacement(int kind, bool simple) {
    const auto shadow = [](float y, float size) {
        return Placement{.at = {0, y}, .z = 1, .scale = {size, size}, .opacity = kShadowOpacity};
    };
    if (simple)
        return shadow(-4, 2);
    if (isEnemyKind(kind))
        return shadow(isDungeonBossKind(kind) ? -60 : -20, 4);
    return shadow(10, 1);
}

} // namespace

void Unit::setInitAnimation() {
    spriteFrames().addSheet(kBattleSheet);
    animations = UnitAnimations::of(kind, simple);

    shadowSprite = addSprite(*this, "shadowSpr.png", shadowPlacement(kind, simple));
    if (isEnemyKind(kind)) {
        iceSprite = addImage(*this, "effect/iced.png",
                             {.at = {0, 48}, .z = 2, .scale = {1.5f, 1.5f}, .opacity = 0, .blend = Blend::Additive});
    }
    // Simple and full sets both have the front idle animation, so it gives the first picture; it
    // must hold at least one frame.
    bodySprite = addNode(*this, make<Sprite>(animations->idleDown->frames.front()), {.at = kBodyOffset, .z = 10});
    setOriginalColor();
}

void Unit::setOriginalColor() {
    if (bodySprite)
        bodySprite->setColor(side == Side::Enemy && !isEnemyKind(kind) ? kTurncoatColor : kWhite);
}

void Unit::playStartAni(Vec2 point) {
    setDirection(point);
    playIdle();
}

bool Unit::playIdle() {
    actionState = ActionState::Idle;
    return loop(shownAnimations().idle());
}

bool Unit::playWalk() {
    const float frameDelay = scaled(kUnitFrameDelay);
    // A walk that goes on the same way at the same pace keeps its loop; restarting it at each step
    // would jump back to the first frame.
    const bool isUnderWay = actionState == ActionState::Moving && facing == moveFacing && walkFrameDelay == frameDelay;
    if (!isUnderWay && !loop(shownAnimations().move()))
        return false;
    moveFacing = facing;
    actionState = ActionState::Moving;
    walkFrameDelay = frameDelay;
    return true;
}

bool Unit::loop(const AnimationPair& pair) {
    // The old loop is stopped even when the new animation is missing, so a false result leaves the
    // body without one.
    bodySprite->stopAllActions();
    Action once = pose(pair);
    if (!once)
        return false;
    bodySprite->runAction(forever(std::move(once)));
    return true;
}

Action Unit::pose(const AnimationPair& pair) {
    bodySprite->setFlippedX(facesRight(facing));
    return pair[facing] ? animate(pair[facing], scaled(kUnitFrameDelay)) : nullptr;
}

float Unit::stepDuration(Vec2 point) const {
    const float secondsPerStride =
        kSlowestStrideSeconds - kSecondsSavedPerSpeed * static_cast<float>(speed - kSlowestHeroSpeed);
    return scaled(secondsPerStride) * reach(getPosition(), point) / kStride;
}

void Unit::stopActing() {
    // The loops run on the body, not on the unit itself, so both have to be stopped.
    bodySprite->stopAllActions();
    stopAllActions();
}

} // namespace game
