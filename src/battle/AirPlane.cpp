/*
 * Sets up a flyer and keeps it wandering over the board. Set-up loads the pictures and animations
 * but starts no movement; the first call to setNewPosMoving or setMovePlane does. From then on the
 * flight feeds itself: each stride ends by calling setMovePlane with the same goal, and on arrival
 * a new random goal is drawn. The heading is chosen anew for every stride, and headings to the
 * right reuse the left-hand animations, mirrored.
 */
#include "battle/AirPlane.h"

#include "battle/BoardGeometry.h"
#include "battle/Chance.h"
#include "battle/Facing.h"
#include "battle/UnitAnimations.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Layout.h"

#include <fmt/format.h>

namespace game {

namespace {

struct DragonLook {
    std::string_view sheet;
    float shadowY;
};

// Looked up by dragonSlot, so the rows must stay in the order of the slots.
constexpr std::array<DragonLook, kDragonCount> kDragonLooks{{
    {"monster_giantRedDragon", -100},
    {"monster_giantEarthDragon", -40},
    {"monster_meteorDragon", -100},
}};

// The order matters twice: the ship's frames are numbered by it, and a heading and its mirror
// image add up to kShipHeadingCount.
enum ShipHeading { kDown, kDownLeft, kLeft, kUpLeft, kUp, kUpRight, kRight, kDownRight, kShipHeadingCount };

constexpr int kFramesPerHeading = 8;
constexpr Vec2 kHpBarPlace{10, 65};
constexpr float kSecondsPerStride = 5;
constexpr float kArrivalDistance = 5;

// The part of the board that flyers wander over.
constexpr Vec2 kSkyLowerLeft{300, 800};
constexpr Vec2 kSkyUpperRight{900, 1400};

// How far to the side a goal may lie and count as straight above or below, and how far up or down and count as level.
constexpr float kStraightReach = 60;
constexpr float kLevelReach = 30;

// A goal counts as level only a little above the ship on its left, and a little below it on its right.
ShipHeading shipHeading(Vec2 way) {
    const bool isNear = std::abs(way.x) < kStraightReach;
    const bool isLevel = std::abs(way.y) < kLevelReach;
    if (isNear && way.y < 0)
        return kDown;
    if (way.x < 0) {
        if (way.y < 0)
            return kDownLeft;
        return isLevel ? kLeft : kUpLeft;
    }
    if (way.y > 0)
        return isNear ? kUp : kUpRight;
    // Only a goal at the ship's very place gets this far with x = 0, since one straight above or
    // below has already returned.
    if (way.x == 0)
        return kDown;
    return isLevel ? kRight : kDownRight;
}

} // namespace

bool AirPlane::init(int flyerKind, int shotDamage, int hitPoints, Vec2 place) {
    kind = flyerKind;
    damage = shotDamage;
    hp = maxHp = hitPoints;
    setPosition(place);
    alive = true;
    setInitAni();
    return true;
}

void AirPlane::setInitAni() {
    spriteFrames().addSheet(kBattleSheet);
    if (isDragonFlyerKind(kind)) {
        const DragonLook& look = kDragonLooks[dragonSlot(kind)];
        spriteFrames().addSheet(fmt::format("unit/{}.plist", look.sheet));
        bodySprite = addSprite(*this, fmt::format("{}_idl_09.png", look.sheet), {.z = 2});
        addSprite(*this, "shadowSpr.png", {.at = {0, look.shadowY}, .z = 1, .scale = {8, 8}, .opacity = 120});
        // fmt replaces only the braces, so %02d stays in the pattern for the frame numbers.
        const std::string pattern = fmt::format("{}_mov_%02d.png", look.sheet);
        flyAnims = {Animation::fromFrames(pattern, 9, 16, 0.096f), Animation::fromFrames(pattern, 25, 32, 0.096f)};
    } else {
        spriteFrames().addSheet("unit/airPlane.plist");
        bodySprite = addSprite(*this, "airPlane_001.png", {.z = 2});
        // Five headings are enough, as the other three are mirrored. Each has eight frames: kLeft,
        // which is 2, takes 17 to 24.
        for (int heading = kDown; heading <= kUp; ++heading) {
            flyAnims.push_back(Animation::fromFrames("airPlane_%03d.png", heading * kFramesPerHeading + 1,
                                                     (heading + 1) * kFramesPerHeading, 0.064f));
        }
    }
    addSprite(*this, "hpBar_back.png", {.anchor = kLowerRight, .at = kHpBarPlace, .z = 3});
    hpBar = addSprite(*this, "hpBar.png", {.anchor = kLowerRight, .at = kHpBarPlace, .z = 4});
}

void AirPlane::setNewPosMoving() {
    setMovePlane(randomPoint(kSkyLowerLeft, kSkyUpperRight));
}

void AirPlane::setMovePlane(Vec2 goal) {
    // Ends the stride under way, so that two moves never pull at the flyer at once.
    stopAllActions();
    moveGoal = goal;
    const Vec2 here = getPosition();
    const float way = distance(here, goal);
    // Near enough counts as arrived. This also keeps the division by the distance below clear of
    // zero.
    if (way < kArrivalDistance)
        return setNewPosMoving();

    setFlyAni(kind == kAirShip ? shipHeading(goal - here)
                               : static_cast<int>(facingToward(here, goal, Facing::LeftDown)));
    // Goes one stride toward the goal, or all the way if less is left: four strides away, it
    // covers a quarter of the distance. Every stride takes 5 s, so a short last one is flown more
    // slowly.
    runAction(sequence(moveTo(kSecondsPerStride, between(here, goal, std::min(1.0f, kStride / way))),
                       call([this] { setMovePlane(moveGoal); })));
}

void AirPlane::setFlyAni(int heading) {
    // A flyer that keeps its heading keeps its animation running, instead of jumping back to the
    // first frame at each stride. The initial -1 matches no heading, so the first call always
    // starts one.
    if (heading == flyAni)
        return;
    flyAni = heading;
    // The ship has five animations, so kUpRight, 5, shows number 8 - 5 = 3, kUpLeft, flipped. A
    // dragon has two, so headings 2 and 3 show 1 and 0.
    const bool isMirrored = heading >= std::ssize(flyAnims);
    const int mirrorImage = (kind == kAirShip ? kShipHeadingCount : static_cast<int>(Facing::RightDown)) - heading;
    bodySprite->stopAllActions();
    bodySprite->setFlippedX(isMirrored);
    bodySprite->runAction(forever(animate(flyAnims.at(isMirrored ? mirrorImage : heading))));
}

} // namespace game
