/*
 * Throws shots across the board and deals their damage where they land. A unit's slugs keep a weak
 * hold on the gunner and go through attackImpact, so the gunner's attack and buffs count as they
 * are at landing. A flyer's shots carry a damage number fixed at launch and end in
 * cannonBombImpact, which names no attacker. On both paths the landing place decides only where
 * the blast and burnt ground are drawn: the damage goes to the whole enemies list, however far off
 * each one stands.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr std::string_view kSlugFrame = "slug.png";
constexpr std::string_view kFireTrail = "particle/fireBallEff.plist";

// The three strands of the meteor dragon's shot. The first carries the damage.
constexpr std::array<std::string_view, 3> kMagicBallTrails{"particle/energyBall.plist", "particle/bloodEff.plist",
                                                           kFireTrail};

// A function rather than the bare constant, because lobFromFlyer takes its picture as a function
// pointer.
std::string_view slugFrame() {
    return kSlugFrame;
}

// Reads the target without a test, so callers check it first.
Vec2 somewhereNear(const Unit* target) {
    return target->getPosition() + scatter(80, 40);
}

} // namespace

void BattleBoard::drawCannonSlug(Unit* shooter, Skill skill) {
    if (!isPresent(shooter) || !isPresent(shooter->target.get()))
        return;
    const Vec2 muzzle = shooter->getPosition() + kBodyOffset + ahead(shooter->facing, {10, 5});
    drawEffect(Effect::CannonFlash, muzzle, shooter->getLocalZOrder() + 1);
    lobSlug(shooter, skill, muzzle, somewhereNear(shooter->target.get()));
    playEffectSound(sound::kGunShot);
}

void BattleBoard::drawCarpetBombing(Unit* caster, Skill skill) {
    if (!isPresent(caster))
        return;
    // The flash comes before the target test, so a caster with no living target still flashes but
    // throws nothing.
    drawEffect(Effect::CannonFlash, caster->getPosition(), caster->getLocalZOrder() + 1);
    const Unit* target = caster->target.get();
    if (!isLiving(target))
        return;
    const Vec2 muzzle = caster->getPosition() + ahead(caster->facing, {35, 30});
    // A coin toss for each place in the ring, so the number of slugs varies and may be zero; the
    // blast sound plays regardless. Each slug also gets its own scatter on top of the ring offset.
    for (const Vec2 offset : kRingOfEight) {
        if (randomInt(0, 1) == 1)
            lobSlug(caster, skill, muzzle, somewhereNear(target) + offset);
    }
    playEffectSound(sound::kGreatBlast);
}

void BattleBoard::lobSlug(Unit* shooter, Skill skill, Vec2 from, Vec2 to) {
    // The draw depth is set once, from the lower y of the two ends: a lob from y 300 to y 180 uses
    // 180 for the whole flight.
    Sprite* slug = addSprite(*this, kSlugFrame, {.at = from, .z = depthAt(kSkyBand, std::min(from.y, to.y))});
    // The gunner may be gone before the slug lands, hence the weak hold; cannonImpact then stops
    // at its presence test. The slug itself can be a plain pointer because this runs as the slug's
    // own action.
    const auto land = [this, slug, gunner = Weak<Unit>(shooter), skill] { cannonImpact(slug, gunner.get(), skill); };
    slug->runAction(sequence(jumpTo(scaled(0.8f), to, 120), removeSelf(), call(land)));
}

void BattleBoard::cannonImpact(const Node* slug, Unit* shooter, Skill skill) {
    if (!isFighting() || !isPresent(shooter))
        return;
    playEffectSound(sound::kFlame);
    drawEffect(Effect::CannonFlash, slug->getPosition(), depthAt(kImpactBand, slug->getPositionY()));
    leaveBurntGround(slug->getPosition());
    for (Unit* enemy : enemies)
        attackImpact(shooter, enemy, skill);
}

void BattleBoard::drawCannonBomb(const AirPlane* flyer, const Unit* target, int damage) {
    if (lobFromFlyer(flyer, target, damage, &slugFrame, 100))
        playEffectSound(sound::kGunShot);
}

void BattleBoard::drawEarthBall(const AirPlane* flyer, const Unit* target, int damage) {
    // A null return means the target was absent and no rock was made. The spin runs beside the
    // flight, a full turn every half second.
    if (Sprite* rock = lobFromFlyer(flyer, target, damage, &BattleBoard::randomRockFrame, 1)) {
        rock->setScale(randomFloat(0.4f, 1.2f));
        rock->runAction(forever(rotateBy(0.25f, 180)));
    }
}

std::string_view BattleBoard::randomRockFrame() {
    return randomInt(0, 1) == 0 ? "rockSpr1.png" : "rockSpr2.png";
}

// `depth` is how far behind the flyer the shot is drawn. The picture is chosen once the landing place is.
Sprite* BattleBoard::lobFromFlyer(const AirPlane* flyer, const Unit* target, int damage, std::string_view (*frame)(),
                                  int depth) {
    if (!isPresent(target))
        return nullptr;
    const Vec2 from = flyer->getPosition() + kBodyOffset;
    const Vec2 to = somewhereNear(target);
    Sprite* shot = addSprite(*this, frame(), {.at = from, .z = flyer->getLocalZOrder() - depth});
    // Flight time grows with distance, so the speed is constant: 500 units take 2 seconds before
    // time scaling.
    shot->runAction(
        sequence(jumpTo(scaled(distance(from, to) * 0.004f), to, 20), removeSelf(), thenExplode(shot, damage)));
    return shot;
}

void BattleBoard::drawFireBall(const AirPlane* flyer, const Unit* target, int damage) {
    if (!isLiving(target))
        return;
    // Aims at where the target stands now. The ball doesn't follow a target that moves, and takes
    // the same time over any distance.
    Node* ball = addParticles(kFireTrail, flyer->getPosition() + kBodyOffset, flyer->getLocalZOrder() - 1);
    ball->runAction(
        sequence(moveTo(scaled(1.0f), target->getPosition() + kBodyOffset), removeSelf(), thenExplode(ball, damage)));
    playEffectSound(sound::kFlame);
}

void BattleBoard::drawMagicBall(const AirPlane* flyer, const Unit* target, int damage) {
    if (!isLiving(target))
        return;
    const Vec2 from = flyer->getPosition() + kBodyOffset;
    const Vec2 to = target->getPosition() + kBodyOffset;
    for (const std::string_view trail : kMagicBallTrails) {
        Node* ball = addParticles(trail, from, depthAt(kSkyBand, flyer->getPositionY()));
        Vec2 swerve = scatter(220, 190);
        // Mirrors the sideways part of the bend when the target is to the right: a swerve of (150,
        // 40) becomes (-150, 40).
        if (to.x > from.x)
            swerve.x = -swerve.x;
        Action flight = bezierTo(scaled(randomTenths(0.5f, 2)), from, from + swerve, to);
        // One strand alone explodes, so a shot deals its damage once. The test compares names, so
        // the first trail must not appear again in the list.
        if (trail == kMagicBallTrails.front())
            ball->runAction(sequence(std::move(flight), removeSelf(), thenExplode(ball, damage)));
        else
            ball->runAction(sequence(std::move(flight), removeSelf()));
    }
    playEffectSound(oneOf(sound::kSmallBombs));
}

// For an action of the shot itself, which keeps it alive.
Action BattleBoard::thenExplode(const Node* shot, int damage) {
    return call([=, this] { cannonBombImpact(shot, damage); });
}

void BattleBoard::cannonBombImpact(const Node* shot, int damage) {
    if (!shot || !isFighting())
        return;
    playEffectSound(sound::kFlame);
    drawEffect(Effect::Explosion, shot->getPosition(), depthAt(kSkyBand, shot->getPositionY()));
    leaveBurntGround(shot->getPosition());
    // With no attacker given, the number meets the victim's defence or berserk and breaks ice,
    // unlike a slug's hit.
    for (Unit* enemy : enemies)
        damageProcessUnit(enemy, damage, Skill::None, true);
}

} // namespace game
