/*
 * Carries out the two card skills that act on the whole field once the card has been shown; other
 * skills pass through without effect. One throws a ring of ice balls at each foe, the other brings
 * in a dragon whose breath burns the living enemies in repeated passes. Their delayed hits hold
 * units weakly and test them again on arrival, since a unit may die in between.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"
#include "engine/assets/SpriteFrameCache.h"

namespace game {

namespace {

constexpr int kDragonOrder = 1100;
constexpr int kBreathOrder = 20000;
constexpr Vec2 kDragonMouth{-120, -100};
constexpr float kSecondsBetweenPasses = 0.1f;

} // namespace

void BattleBoard::endShowCardEffUnit(Unit* caster, Skill skill) {
    if (!isPresent(caster))
        return;
    if (skill == Skill::FrostCard)
        drawAllFrozen(caster, skill);
    else if (skill == Skill::DragonCard)
        summonDragon(caster, skill);
}

void BattleBoard::drawAllFrozen(Unit* caster, Skill skill) {
    if (!isPresent(caster))
        return;
    for (Unit* enemy : foesOf(caster)) {
        enemy->setCurrentAttMeUnit(caster);
        // Each offset is a ball of its own that strikes with the caster's attack, so one foe can
        // be hit many times. The first to ice the foe sets the ice time; later ones leave it
        // unchanged.
        for (const Vec2 offset : kRingOfThirteen)
            throwIceBall(caster, enemy, enemy->getPosition() + offset, skill);
    }
    playEffectSound(sound::kSnow);
}

// It swings out behind the caster and comes down on the enemy from above.
void BattleBoard::throwIceBall(Unit* caster, Unit* enemy, Vec2 to, Skill skill) {
    const Vec2 from = caster->getPosition();
    // For a throw from x 100 to x 400, back is -1: the curve first pulls towards x -30, behind the
    // caster, then towards x 320, 80 above the landing place.
    const float back = from.x < to.x ? -1 : 1;
    const auto land = [this, victim = Weak<Unit>(enemy), summoner = Weak<Unit>(caster), skill] {
        attackIceImpact(victim.get(), summoner.get(), skill);
    };
    Node* ball = addParticles("particle/frozenBallEff.plist", from + kBodyOffset, depthAt(kSkyBand, from.y));
    ball->runAction(sequence(bezierTo(scaled(0.15f), from + Vec2{130 * back, 30}, to + Vec2{80 * back, 80}, to),
                             removeSelf(), call(land)));
    ball->runAction(sequence(delay(1.0f), removeSelf()));
}

void BattleBoard::attackIceImpact(Unit* target, Unit* caster, Skill skill) {
    if (!isFighting() || !isLiving(target) || !isLiving(caster) || target == caster)
        return;
    // The hit comes before the ice, so it doesn't count as a blow on the fresh ice, and a foe it
    // kills is not iced, as buffs go only to living units.
    damageProcessUnit(caster, target, std::trunc(caster->attack), skill, true);
    icingUnit(target);
}

void BattleBoard::summonDragon(Unit* caster, Skill skill) {
    spriteFrames().addSheet("unit/summon_dragon.plist");
    const auto swoop = Animation::fromFrames("summon_dragon_%02d.png", 1, 20, scaled(0.064f));
    // Beyond the upper right corner of the design area: for a design of 800 by 480 this is (1000,
    // 780), with the breath starting at (880, 680).
    const Vec2 place{dataManager->designWidth + 200, dataManager->designHeight + 300};
    Sprite* dragon = addNode(*this, make<Sprite>(swoop->frames.front()),
                             {.at = place, .z = kDragonOrder, .scale = {2, 2}, .opacity = 0});

    const auto breathe = [this, summoner = Weak<Unit>(caster), place, skill] {
        breathStart(summoner.get(), place, skill);
    };
    dragon->runAction(
        sequence(fadeIn(scaled(0.1f)), animate(swoop), delay(scaled(0.1f)), fadeOut(scaled(0.1f)), removeSelf()));
    // A separate timer beside the picture's own sequence, so the breath comes while the dragon is
    // still on its way through.
    dragon->runAction(sequence(delay(scaled(0.4f)), call(breathe)));
}

// Every living summoner adds a pass, and each pass strikes with their average attack.
void BattleBoard::breathStart(const Unit* caster, Vec2 from, Skill skill) {
    if (!isPresent(caster))
        return;
    // Counted when the breath starts, not when the card is played. Three summoners with attacks
    // 100, 120 and 140 give 3 passes of 120. With none alive the burst and sound still play, but
    // no damage is dealt.
    int summoners = 0;
    int attackSum = 0;
    for (const Unit* unit : fieldUnits) {
        if (unit->kind == kSummoner && unit->alive) {
            ++summoners;
            attackSum = saturate(attackSum + unit->attack);
        }
    }
    if (summoners > 0)
        breathDamageProcess(saturate(static_cast<float>(attackSum) / static_cast<float>(summoners)), summoners, skill);
    drawBurst("particle/dragonBreath.plist", from + kDragonMouth, kBreathOrder, 1.0f);
    playEffectSound(sound::kGreatBlast);
}

void BattleBoard::breathDamageProcess(int damage, int passes, Skill skill) {
    if (passes <= 0)
        return;
    // The list is taken anew for each pass, so enemies that fell since the last one are left out.
    for (Unit* enemy : livingEnemies()) {
        drawEffect(Effect::Explosion, enemy->getPosition(), enemy->getLocalZOrder() + 1, {.repeats = 2});
        const auto burn = [this, damage, victim = Weak<Unit>(enemy), skill] {
            toBreathDamage(damage, victim.get(), skill);
        };
        // Every patch calls burn once, so an enemy takes the damage once per cross point in each
        // pass. The patches stay where it stood, while the damage finds the enemy wherever it has
        // gone.
        for (const Vec2 offset : kCrossPoints) {
            const float size = randomTenths(0.8f, 4);
            addBurntGround(enemy->getPosition() + offset, {size, size}, 0)
                ->runAction(sequence(fadeIn(scaled(0.25f)), delay(scaled(0.1f)), call(burn), delay(2.5f),
                                     fadeOut(scaled(1.25f)), removeSelf()));
        }
    }
    // Calls itself with one pass fewer until none are left: 3 passes begin at about 0, 0.1 and 0.2
    // seconds, whatever the time scale.
    runAction(
        sequence(delay(kSecondsBetweenPasses), call([=, this] { breathDamageProcess(damage, passes - 1, skill); })));
}

} // namespace game
