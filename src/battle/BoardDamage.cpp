/*
 * Turns blows into lost health, along two paths that share a name and differ by whether an
 * attacker is passed. With one, defSubDamage raises the value by the attacker's buffs, skill and
 * luck, and protection can stop it. Without one, the given number is adjusted by the victim's own
 * buffs instead. Both double the damage for a blessed match-up, then apply it through damageUnit
 * and end in finishHit, which keeps the totals and starts the death.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

// What adds to the factor of a blow, which starts at 1.
constexpr float kAttackUpBonus = 1;
constexpr float kBerserkBonus = 2;
constexpr float kCastleBonus = 0.5f;
constexpr float kCriticalBonus = 2.5f;
// Indexed by bullet level, with 0 for no such buff. If kTopBulletLevel grows, add values here too,
// or the new levels get a bonus of 0.
constexpr std::array<float, kTopBulletLevel + 1> kBulletBonus{0, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f};

constexpr float skillBonus(Skill skill) {
    switch (skill) {
    case Skill::RapidVolley: return 1;
    case Skill::LanceCharge: return 2.5f;
    case Skill::DashStrikes: return 1.5f;
    case Skill::Leap: return 3.5f;
    default: return 0;
    }
}

// What a victim's buffs make of a hit without an attacker.
constexpr float kBerserkExposure = 1.2f;
constexpr float kDefenceExposure = 0.5f;

constexpr float kBuildUpShare = 0.4f;
constexpr int kAilmentTicks = 20;

// Stores the damage; true, and empty again, once the store has passed its share of the victim's health.
bool buildUp(int& store, int damage, const Unit& victim) {
    store = saturatingAdd(store, damage);
    // The share must be exceeded, not just met. With 1000 health, hits of 250 and 150 store 400
    // and return false; 1 more returns true. Whatever lies above the share is dropped, not carried
    // over.
    if (static_cast<float>(store) <= static_cast<float>(victim.maxHp) * kBuildUpShare)
        return false;
    store = 0;
    return true;
}

} // namespace

double BattleBoard::defSubDamage(Unit* attacker, const Unit* victim, double value, Skill skill) {
    if (!isPresent(attacker) || !isPresent(victim))
        return 0;
    // Bonuses add up rather than multiply. A value of 100 with AttackUp and LanceCharge has factor
    // 1 + 1 + 2.5 = 4.5 and gives 450; a critical makes it 7 and 700. The victim is only tested
    // for presence and lends nothing to the figure.
    float factor = 1;
    if (isBuffCheckUnit(attacker, Buff::AttackUp))
        factor += kAttackUpBonus;
    if (isBuffCheckUnit(attacker, Buff::Berserk))
        factor += kBerserkBonus;
    if (attacker->kind == kMeister && attacker->castleLinked)
        factor += kCastleBonus;
    factor += skillBonus(skill);
    factor += kBulletBonus[getCurrentBulletLevel(attacker)];
    // The roll can be 0, so the strict comparison means a crit of 0 never succeeds.
    if (randomInt(0, 100) < attacker->crit)
        factor += kCriticalBonus;
    return value * factor;
}

void BattleBoard::damageProcessUnit(Unit* attacker, Unit* victim, double value, Skill skill, bool spark) {
    if (!isLiving(attacker) || !isLiving(victim))
        return;
    // Set before protection is looked at, so even a blocked blow tells the victim who struck it.
    victim->setCurrentAttMeUnit(attacker);
    const int damage = saturate(defSubDamage(attacker, victim, value, skill) * (isBlessedAgainst(victim) ? 2 : 1));
    damageUnit(attacker, victim, damage, skill, spark);
    finishHit(victim, damage);
}

void BattleBoard::damageUnit(Unit* attacker, Unit* victim, int damage, Skill skill, bool spark) {
    // Stun and poison build up ahead of the protection test, so a protected unit can still catch
    // them.
    if (skill == Skill::StunBolt && buildUp(victim->stunBuildUp, damage, *victim))
        drawBuffUnit(victim, Buff::Stun, kAilmentTicks);
    if (skill == Skill::PoisonBlade) {
        if (buildUp(victim->poisonBuildUp, damage, *victim))
            drawBuffUnit(victim, Buff::Poison, kAilmentTicks);
        playEffectSound(sound::kPoison);
    }
    if (isBuffCheckUnit(victim, Buff::Protect))
        return;

    // Only the first blow the victim survives moves it from Iced to Struck. The ice buff stays on.
    if (victim->frozen == Frozen::Iced && victim->hp > damage) {
        victim->frozen = Frozen::Struck;
        victim->bodySprite->stopAllActions();
    }
    victim->setDamage(damage);
    playEffectSound(oneOf(sound::kHits));
    if (spark)
        drawHitSpark(getNearPosition(attacker, victim), depthAt(kSkyBand, victim->getPositionY()));
    updateUnitHpBar(victim);
}

void BattleBoard::damageProcessUnit(Unit* victim, double value, Skill skill, bool spark) {
    if (!isLiving(victim))
        return;
    // The fraction is cut before doubling: 12.9 against a blessed match-up gives 24, not 25.
    const int damage = saturate(std::trunc(value) * (isBlessedAgainst(victim) ? 2 : 1));
    damageUnit(victim, damage, skill, spark);
    finishHit(victim, damage);
}

// Only hits without an attacker meet defence and berserk, pass through protection, and break ice.
void BattleBoard::damageUnit(Unit* victim, int damage, Skill skill, bool spark) {
    // Berserk takes precedence when both are on. A hit of 100 becomes 120 under Berserk and 50
    // under Defence, where the result never falls below 1.
    if (isBuffCheckUnit(victim, Buff::Berserk))
        damage = saturate(static_cast<float>(damage) * kBerserkExposure);
    else if (isBuffCheckUnit(victim, Buff::Defence))
        damage = std::max(saturate(static_cast<float>(damage) * kDefenceExposure), 1);

    victim->setDamage(damage);
    removeBuffUnit(victim, Buff::Ice);
    if (spark)
        drawHitSpark(victim->getPosition(), depthAt(kHeroBand + 1, victim->getPositionY()));
    if (skill == Skill::Tap)
        showDamageNum(damage, victim->getPosition(), victim->side);
    updateUnitHpBar(victim);
}

void BattleBoard::finishHit(Unit* victim, int damage) {
    if (victim->side == Side::Enemy) {
        // The running total stops at the limit of int instead of wrapping round.
        damageToEnemies = saturatingAdd(damageToEnemies, damage);
        battleScene->updateAchieveObj(kAchieveDamageDealt, damage);
    }
    // Both callers turn away victims that are already dead, so this is reached by the blow that
    // kills and not by later ones.
    if (!victim->alive)
        toDieProcess(victim);
}

void BattleBoard::drawHitSpark(Vec2 place, int drawOrder) {
    const Vec2 offset = scatter(20, 10);
    drawEffect(Effect::HitSpark, place + offset, drawOrder, {.scale = randomFloat(0.8f, 1.0f)});
}

void BattleBoard::attackImpact(Unit* attacker, Unit* victim, Skill skill) {
    // Shots call this after a flight, so the state of the fight and both units are tested again.
    if (!isFighting() || !isPresent(attacker) || !isPresent(victim))
        return;
    if (attacker->kind == kMeister && attacker->castleLinked)
        playEffectSound(sound::kFlame);
    damageProcessUnit(attacker, victim, std::trunc(attacker->attack), skill, true);
}

void BattleBoard::tapDamageProcess(Unit* enemy) {
    if (!isLiving(enemy))
        return;
    playEffectSound(oneOf(sound::kHammerBlows));
    const int damage = userData->getTapDamage();
    // No spark is asked for, because the loop below draws its own larger one.
    damageProcessUnit(enemy, damage, Skill::Tap, false);
    battleScene->updateAchieveObj(kAchieveTapDamage, damage);

    for (const Effect effect : {Effect::TapSlash, Effect::HitSpark})
        drawEffect(effect, enemy->getPosition() + Vec2{0, 30}, kTapOrder, {.scale = randomFloat(1.5f, 2.0f)});
    enemy->bodySprite->runAction(sequence(scaleTo(0.05f, 0.9f), scaleTo(0.05f, 1)));
}

void BattleBoard::toBreathDamage(int damage, Unit* victim, Skill skill) {
    if (isFighting())
        damageProcessUnit(victim, damage, skill, true);
}

// Twice its health is enough for a unit whose defence halves it.
void BattleBoard::clearAllunits() {
    // Covers both sides, and protection doesn't help since no attacker is given. A unit of 100
    // health takes 200, or 100 under Defence.
    for (Unit* unit : fieldUnits)
        damageProcessUnit(unit, 2 * unit->maxHp, Skill::None, true);
}

} // namespace game
