/*
 * Applies healing, reviving and strengthening skills to units on the board. An effect first checks
 * that its caster is still there, then takes its targets either from the caster's skillTargets,
 * which must be filled beforehand, or from the whole field roster. Healing passes through
 * healingProcessUnit and healingUnit as negative damage, while blessings and shields are timed
 * buffs laid on with drawBuffUnit. Bullet charging uses the same buffs as a ladder of levels.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr float kHealShare = 0.5f;
constexpr float kBottleHealShare = 0.1f;
constexpr int kBlessingTicks = 20;
constexpr int kProtectionTicks = 40;
constexpr int kFullHealProtectionTicks = 10;
constexpr int kBulletTicks = 25;
constexpr int kTopBulletTicks = 100;

// The share is of full health, not of what is left: a unit with a maximum of 1000 gets 500 from
// kHealShare and 100 from kBottleHealShare, however hurt it is.
int shareOfHealth(const Unit* unit, float share) {
    return saturate(static_cast<float>(unit->maxHp) * share);
}

bool isLivingAlly(const Unit* caster, const Unit* unit) {
    return isLiving(unit) && unit->side == caster->side;
}

} // namespace

void BattleBoard::healingUnit(Unit* unit, int hpChange) {
    if (!isLiving(unit))
        return;
    unit->setDamage(hpChange);
    // Being healed also thaws a frozen unit, whatever the amount.
    removeBuffUnit(unit, Buff::Ice);
    updateUnitHpBar(unit);
}

// The amount may come with either sign, since it is passed on as zero or less: 500 and -500 both
// heal by 500.
void BattleBoard::healingProcessUnit(const Unit* healer, Unit* target, int amount) {
    if (isLiving(healer))
        healingUnit(target, amount > 0 ? -amount : amount);
}

void BattleBoard::healImpact(Unit* caster) {
    if (!isFighting() || !isPresent(caster))
        return;
    for (const Weak<Unit>& listed : caster->skillTargets) {
        if (Unit* unit = listed.get(); isLivingAlly(caster, unit))
            healingProcessUnit(caster, unit, shareOfHealth(unit, kHealShare));
    }
    playEffectSound(sound::kHeal);
}

void BattleBoard::healBottleImpact(const Unit* thrower, Unit* target) {
    if (!isFighting() || !isLiving(thrower) || !isLiving(target))
        return;
    healingProcessUnit(thrower, target, shareOfHealth(target, kBottleHealShare));
    playEffectSound(sound::kHeal);
}

void BattleBoard::cureAndHealImpact(Unit* caster) {
    if (!isFighting() || !isPresent(caster))
        return;
    for (Unit* unit : fieldUnits) {
        // Kinds numbered from kCastleMachine upwards get neither the healing nor the shield.
        if (isLivingAlly(caster, unit) && unit->kind < kCastleMachine) {
            healingProcessUnit(caster, unit, saturate(unit->maxHp));
            drawBuffUnit(unit, Buff::Protect, kFullHealProtectionTicks);
        }
    }
    playEffectSound(sound::kCure);
}

void BattleBoard::miracleImpact(Unit* caster) {
    if (!isPresent(caster))
        return;
    for (Unit* unit : fieldUnits) {
        if (unit != caster && unit->side == caster->side)
            resurrectionUnit(unit);
    }
    playEffectSound(sound::kRevival);
}

void BattleBoard::cureAndAttUp(Unit* caster) {
    blessSkillTargets(caster, {Buff::AttackUp});
}

void BattleBoard::cureAndDefUp(Unit* caster) {
    blessSkillTargets(caster, {Buff::Defence});
}

void BattleBoard::cureAndPowerUp(Unit* caster) {
    blessSkillTargets(caster, {Buff::AttackUp, Buff::Defence, Buff::Haste});
}

void BattleBoard::blessSkillTargets(const Unit* caster, std::initializer_list<Buff> kinds) {
    if (!isPresent(caster))
        return;
    for (const Weak<Unit>& listed : caster->skillTargets) {
        // A listed unit that has gone since the list was made gives null and is skipped. The
        // filter goes by kind, not by side.
        if (Unit* unit = listed.get(); unit && !isEnemyKind(unit->kind)) {
            for (const Buff kind : kinds)
                drawBuffUnit(unit, kind, kBlessingTicks);
        }
    }
    playEffectSound(sound::kCure);
}

void BattleBoard::protectImpact(Unit* caster) {
    if (!isFighting() || !isPresent(caster))
        return;
    for (Unit* unit : fieldUnits) {
        if (isLivingAlly(caster, unit) && unit->canAct)
            drawBuffUnit(unit, Buff::Protect, kProtectionTicks);
    }
    playEffectSound(sound::kProtect);
}

void BattleBoard::berserkerImpact(Unit* caster) {
    if (!isPresent(caster))
        return;
    for (Unit* unit : fieldUnits)
        drawBuffUnit(unit, Buff::Berserk, kBlessingTicks);
}

void BattleBoard::updatBulletCharge(Unit* caster) {
    if (!isPresent(caster))
        return;
    playEffectSound(sound::kLoadBullet);
    // At the top level only the clock is reset, to 100 ticks. Without the early return a sixth
    // level could be asked for, and bulletBuff(6) has the value of Buff::Stun.
    if (BuffObj* top = getBuffObject(caster, Buff::Bullet5)) {
        top->ticksLeft = kTopBulletTicks;
        return;
    }
    // The old level gives way to the next: at level 2, Bullet2 is removed and Bullet3 drawn for 25
    // ticks. At level 0 there is nothing to remove and Bullet1 is drawn.
    const int level = getCurrentBulletLevel(caster);
    if (level > 0)
        removeBuffUnit(caster, bulletBuff(level));
    drawBuffUnit(caster, bulletBuff(level + 1), kBulletTicks);
}

} // namespace game
