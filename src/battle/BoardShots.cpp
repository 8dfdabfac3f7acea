/*
 * Launches what units shoot or throw and settles the hit on landing. The draw methods choose a
 * picture, a pace and a sound, and `fireHandShot` or `fireParticleShot` does the common work:
 * check shooter and target, fly, vanish, strike. Damage therefore comes at the end of the flight,
 * not at the launch. Bottles have an impact of their own, which may heal or strengthen instead of
 * hurt.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr int kPotionTicks = 8;
constexpr float kArcTilt = 30;
constexpr float kBoltSpeed = 950; // Points a second.
constexpr float kBulletSpeed = 1550;

bool canShoot(const Unit* shooter) {
    return isPresent(shooter) && isLiving(shooter->target.get());
}

// A unit that faces neither way yet shoots from the chest.
Vec2 handOf(const Unit& shooter) {
    const Vec2 chest = shooter.getPosition() + kBodyOffset;
    return shooter.facing == Facing::Unset ? chest : chest + Vec2{0, 10} + ahead(shooter.facing, {10, 5});
}

} // namespace

// A sprite that flies from the shooter's hand. Its flight, in time that follows the time scale, lasts `seconds` and
// `secondsPerPoint` for every point of the way, or goes at `speed` points a second.
struct BattleBoard::HandShot {
    std::string_view frame;
    std::string_view sound = {};
    float seconds = 0;
    float secondsPerPoint = 0;
    // Above 0 it takes the place of both times above.
    float speed = 0;
    bool arcs = false;
    // Used by shots that arc; a straight flight ignores it.
    float shrink = 1;
    bool tumbles = false; // It is not turned to its course, and flies to the near side of the target.
    // Runs at landing with whatever is left of the two units, so a handler must cope with null for
    // either.
    void (BattleBoard::*impact)(Unit*, Unit*, Skill) = &BattleBoard::attackImpact;
};

void BattleBoard::drawArrow(Unit* shooter, Skill skill) {
    fireHandShot(shooter, skill, {.frame = "arrowSpr.png", .sound = sound::kBowShot, .seconds = 0.2f, .arcs = true});
}

void BattleBoard::drawBolt(Unit* shooter, Skill skill) {
    // A bolt covers 475 points in half a second, and a rapid one in a quarter, before scaling.
    const float speed = skill == Skill::RapidVolley ? 2 * kBoltSpeed : kBoltSpeed;
    fireHandShot(shooter, skill, {.frame = "arrowSpr.png", .sound = sound::kBowShot, .speed = speed});
}

void BattleBoard::drawBullet(Unit* shooter, Skill skill) {
    fireHandShot(shooter, skill, {.frame = "bulletSpr.png", .sound = sound::kGunShot, .speed = kBulletSpeed});
}

void BattleBoard::drawBottle(Unit* shooter, Skill skill) {
    fireHandShot(shooter, skill,
                 {.frame = "bottle.png",
                  .secondsPerPoint = 0.003f,
                  .arcs = true,
                  .shrink = 0.75f,
                  .impact = &BattleBoard::bottleImpact});
}

void BattleBoard::drawKnife(Unit* shooter, Skill skill) {
    // There is no sprite when the shot could not be fired. The endless spin runs beside the flight
    // and ends when the sprite removes itself.
    if (Sprite* knife = fireHandShot(
            shooter, skill, {.frame = "throwingKnifeSpr_01.png", .secondsPerPoint = 0.001f, .tumbles = true})) {
        knife->setScaleY(0.5f);
        knife->runAction(forever(animate(effectSheets.knifeSpin, scaled(0.015f))));
    }
}

void BattleBoard::drawFireBall(Unit* shooter, Skill skill) {
    if (fireParticleShot(shooter, skill, "particle/fireBallEff.plist"))
        playEffectSound(sound::kFlame);
}

void BattleBoard::drawEnergyBall(Unit* shooter, Skill skill) {
    if (fireParticleShot(shooter, skill, "particle/energyBall.plist"))
        playEffectSound(oneOf(sound::kSmallBombs));
}

Sprite* BattleBoard::fireHandShot(Unit* shooter, Skill skill, const HandShot& shot) {
    if (!canShoot(shooter))
        return nullptr;
    const Unit* target = shooter->target.get();
    const Vec2 from = handOf(*shooter);
    const Vec2 to = shot.tumbles ? getNearPosition(shooter, target) : target->getPosition() + kBodyOffset;
    const float way = distance(from, to);
    // A bottle thrown 400 points flies 0.003 * 400 = 1.2 seconds, whereas an arrow takes 0.2
    // seconds at any distance.
    const float seconds = scaled(shot.speed > 0 ? way / shot.speed : shot.seconds + shot.secondsPerPoint * way);
    const float course = shot.tumbles ? 0 : getArrowAngle(from, to);
    // The lower end of the flight gives the higher draw order, so the shot is not hidden behind
    // units standing further up.
    Sprite* sprite =
        addSprite(*this, shot.frame, {.at = from, .z = depthAt(kHeroBand, std::min(from.y, to.y)), .rotation = course});

    Action flight;
    if (shot.arcs) {
        const bool goesRight = from.x < to.x;
        // Rotation runs clockwise, so the nose is lifted by taking 30 degrees off when flying
        // right and by adding them when flying left.
        sprite->setRotation(goesRight ? course - kArcTilt : course + kArcTilt);
        // The arc grows with the sideways distance: 400 points give a height of 400 / 5 + 25 =
        // 105.
        flight = together(easeOut(jumpTo(seconds, to, std::abs(to.x - from.x) / 5 + 25), 0.8f),
                          rotateTo(seconds, goesRight ? course + kArcTilt : course), scaleBy(seconds, shot.shrink));
    } else {
        flight = moveTo(seconds, to);
    }

    // Either unit may leave the board while the shot is in the air.
    const auto land = [this, impact = shot.impact, attacker = Weak<Unit>(shooter), victim = shooter->target, skill] {
        (this->*impact)(attacker.get(), victim.get(), skill);
    };
    // The victim was fixed at launch, so a shooter that picks another target meanwhile does not
    // redirect the shot.
    sprite->runAction(sequence(std::move(flight), removeSelf(), call(land)));
    if (!shot.sound.empty())
        playEffectSound(shot.sound);
    return sprite;
}

bool BattleBoard::fireParticleShot(Unit* shooter, Skill skill, std::string_view plist) {
    if (!canShoot(shooter))
        return false;
    const Vec2 to = shooter->target.get()->getPosition() + kBodyOffset;
    // Particles leave from the chest, not the hand, and take a quarter of a second at any
    // distance.
    addParticles(plist, shooter->getPosition() + kBodyOffset, depthAt(kSkyBand, shooter->getPositionY()))
        ->runAction(sequence(moveTo(scaled(0.25f), to), removeSelf(), thenStrike(shooter, shooter->target, skill)));
    return true;
}

void BattleBoard::bottleImpact(Unit* thrower, Unit* target, Skill skill) {
    if (skill == Skill::AttackPotion)
        drawBuffUnit(target, Buff::AttackUp, kPotionTicks);
    if (skill == Skill::HastePotion)
        drawBuffUnit(target, Buff::Haste, kPotionTicks);
    // Special skills end here, as does a throw whose thrower or target has gone. A plain bottle
    // then works by side, healing a friend and hurting a foe.
    if (isSpecial(skill) || !thrower || !target)
        return;
    if (target->side == thrower->side)
        healBottleImpact(thrower, target);
    else
        attackImpact(thrower, target, skill);
}

// The clockwise rotation of a picture that points to the right.
float BattleBoard::getArrowAngle(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    if (way.y == 0)
        return 360;
    // A vertical way would divide by zero, so it takes 90 degrees with the sign of its height. The
    // other factor turns radians into degrees.
    const float slope = way.x == 0 ? std::copysign(90.0f, way.y) : std::atan(way.y / way.x) * 57.29578f;
    if (way.y < 0 && way.x > 0)
        return -slope;
    // The arctangent cannot tell left from right, hence the half turn for a way to the left. Up
    // and right by 100 each gives 360 - 45 = 315; up and left gives 180 + 45 = 225.
    return (way.x >= 0 ? 360.0f : 180.0f) - slope;
}

} // namespace game
