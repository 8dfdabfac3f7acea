/*
 * Plays the three great spells that strike enemies all over the field: earthquake, fire pillars
 * and meteors. Each starts with one method that places sprites or particles and hangs timed
 * actions on them, and those actions call the later steps, down to damageProcessUnit. Caster and
 * target travel through the delays as weak handles, because either may be gone when a step runs,
 * and the steps ask again whether the fight is still on. Several blows fall on each enemy, one or
 * more for every point in kCrossPoints.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr float kRockFactor = 1.5f;
constexpr float kFlareFactor = 2.25f;
constexpr double kMeteorFactor = 5.75;

constexpr int kQuakeStunTicks = 5;
constexpr int kFlareRepeats = 2;
constexpr int kRockOrder = 8000;
constexpr int kMeteorOrder = 20000;
constexpr int kMeteorBlastOrder = 22000;
constexpr Vec2 kMeteorFall{-300, -800};
constexpr float kSecondsBetweenMeteors = 0.1f;

// A scar on the ground keeps real time.
Action linger(float seconds) {
    return sequence(fadeIn(0.25f), delay(seconds), fadeOut(1.25f), removeSelf());
}

// The pause is scaled like the blows it sets apart, while the scars left on the ground are not.
Action randomPause() {
    return delay(scaled(randomTenths(0.1f, 2)));
}

Action meteorFall() {
    return easeIn(moveBy(scaled(0.75f), kMeteorFall), 0.2f);
}

} // namespace

void BattleBoard::drawEarthquake(Unit* caster, Skill skill) {
    if (!isLiving(caster))
        return;
    const Weak<Unit> wizard = caster;
    // Fixed at the moment of casting: an attack of 100 gives 150 for every rock, even if the
    // caster's attack changes before they land.
    const float factor = static_cast<float>(caster->attack) * kRockFactor;
    for (Unit* enemy : foesOf(caster)) {
        const Weak<Unit> victim = enemy;
        drawBuffUnit(enemy, Buff::Stun, kQuakeStunTicks);
        addParticles("particle/smokeEffect.plist", enemy->getPosition(), kSkyBand)
            ->runAction(sequence(delay(scaled(1.0f)),
                                 call([=, this] { toDrawRockUnit(wizard.get(), victim.get(), factor, skill); }),
                                 delay(1.25f), removeSelf()));

        const float size = randomTenths(1.8f, 4);
        addImage(*this, "effect/earthGround.png",
                 {.at = enemy->getPosition(), .z = kGroundOrder, .scale = {size, size}, .opacity = 0})
            ->runAction(linger(10.0f));
    }
    playEffectSound(sound::kGreatBlast);
}

void BattleBoard::toDrawRockUnit(Unit* caster, Unit* target, float factor, Skill skill) {
    // A second or so has passed since the cast, so everything is tested again; a null from an
    // expired handle must stop here, before the target's position is read.
    if (!isFighting() || !isLiving(caster) || !isLiving(target))
        return;
    const Weak<Unit> wizard = caster;
    const Weak<Unit> victim = target;
    for (const Vec2 offset : kCrossPoints) {
        // Read when the rocks rise, so they come up round the place where the target stands now,
        // not where it stood at the cast.
        const Vec2 place = target->getPosition() + offset + scatter(100, 50);
        const auto height = static_cast<float>(randomInt(50, 100));
        Sprite* rock = addSprite(*this, randomRockFrame(), {.at = place, .z = kRockOrder, .opacity = 0});
        rock->setScale(randomTenths(0.4f, 2));

        const auto land = [=, this] {
            drawEffect(Effect::GroundBlast, place, kRockOrder + 1);
            toAfterEarthDamage(wizard.get(), victim.get(), factor, skill);
        };
        // The jump has no sideways distance, so the rock comes down at the place captured for its
        // blast. The blow belongs to the target and is dealt without measuring how near the rock
        // fell.
        rock->runAction(sequence(randomPause(), together(jumpBy(scaled(1.0f), {}, height), fadeTo(scaled(0.3f), 180)),
                                 call(land), removeSelf()));
    }
}

void BattleBoard::toAfterEarthDamage(Unit* caster, Unit* target, float factor, Skill skill) {
    if (isFighting())
        damageProcessUnit(caster, target, factor, skill, true);
}

void BattleBoard::drawProminences(Unit* caster, Skill skill) {
    if (!isLiving(caster))
        return;
    const Weak<Unit> wizard = caster;
    const float factor = static_cast<float>(caster->attack) * kFlareFactor;
    for (Unit* enemy : foesOf(caster)) {
        const Weak<Unit> victim = enemy;
        for (const Vec2 offset : kCrossPoints) {
            const Vec2 place = enemy->getPosition() + offset + scatter(100, 50);
            Node* flare = addParticles("particle/prominences.plist", place, kSkyBand);
            // The bare flare pointer holds because this runs as one of the flare's own actions,
            // ahead of its removeSelf.
            const auto erupt = [=, this] {
                toAfterProminrncesEff(flare, wizard.get(), victim.get(), factor, skill, kFlareRepeats);
            };
            flare->runAction(sequence(delay(scaled(0.25f)), call(erupt), delay(1.25f), removeSelf()));

            const float size = randomTenths(0.8f, 4);
            addBurntGround(place, {size, size}, 0)->runAction(linger(3.0f));
            leaveFire(caster, place, 10, 25);
        }
    }
    playEffectSound(sound::kGreatBlast);
}

// The strikes run on the flare, so those that are too late for it never come.
void BattleBoard::toAfterProminrncesEff(Node* flare, Unit* caster, Unit* target, float factor, Skill skill,
                                        int hitsLeft) {
    // Counting starts at 2 and stops below zero, so a flare strikes at most three times: with 2, 1
    // and 0 left.
    if (!isFighting() || !flare || !isLiving(caster) || !isLiving(target) || hitsLeft < 0)
        return;
    const Weak<Unit> wizard = caster;
    const Weak<Unit> victim = target;
    // Drawn in two statements because the order in which function arguments are evaluated is not
    // fixed, and these two take random numbers.
    Action before = randomPause();
    Action after = randomPause();
    flare->runAction(sequence(
        std::move(before), call([=, this] { toAfterEarthDamage(wizard.get(), victim.get(), factor, skill); }),
        std::move(after),
        call([=, this] { toAfterProminrncesEff(flare, wizard.get(), victim.get(), factor, skill, hitsLeft - 1); })));
}

void BattleBoard::drawMeteor(Unit* caster, Skill skill) {
    if (!isPresent(caster))
        return;
    const Weak<Unit> wizard = caster;
    // Runs on across all enemies, so the meteors come one after another: the first at once, the
    // next after 0.1 seconds, then 0.2.
    float wait = 0;
    for (Unit* enemy : livingEnemies()) {
        const Weak<Unit> victim = enemy;
        for (const Vec2 offset : kCrossPoints) {
            // Subtracting the fall puts the start up and to the right of the aim. Leaving offset
            // and scatter aside, an enemy at (500, 200) has its meteor start at (800, 1000) and
            // come down by (-300, -800) onto it.
            const Vec2 start = enemy->getPosition() + offset - kMeteorFall + randomPoint({-200, -100}, {200, 300});
            Sprite* meteor = addImage(*this, "effect/meteor.png", {.at = start, .z = kMeteorOrder, .rotation = 30});
            // Must run after the fall and before removeSelf, since drawMeteorEnd reads the landing
            // place from the meteor itself.
            const auto land = [=, this] { drawMeteorEnd(meteor, wizard.get(), victim.get(), skill); };
            meteor->runAction(sequence(delay(wait), together(meteorFall(), scaleTo(0.75f, 0.25f)), call(land),
                                       fadeOut(0.1f), removeSelf()));
            addParticles("particle/dustEffect.plist", start, kMeteorOrder - 1)
                ->runAction(sequence(meteorFall(), removeSelf()));
            playEffectSound(sound::kMeteorFall);
            wait += kSecondsBetweenMeteors;
        }
    }
}

void BattleBoard::drawMeteorEnd(const Node* meteor, Unit* caster, Unit* target, Skill skill) {
    if (!isFighting())
        return;
    const Vec2 place = meteor->getPosition();
    drawEffect(Effect::GroundBlast, place, kMeteorBlastOrder, {.scale = 4});
    addBurntGround(place, {1, 1}, 0)->runAction(linger(3.0f));
    // The blast and the burnt ground are shown even if the caster has gone, but damage and fire
    // need one.
    if (!isPresent(caster))
        return;
    // The meteors were aimed at every living unit in the enemies roster, so the side is tested
    // only now. The attack is also read now, unlike in the other two spells: 100 gives 575.
    if (target && target->side != caster->side)
        damageProcessUnit(caster, target, kMeteorFactor * caster->attack, skill, true);
    leaveFire(caster, place, 10, 15);
}

} // namespace game
