/*
 * Decides, frame by frame, what the units on the board do while the battle is on. Enemies merely
 * rest and stroll; field units go from Choose to Act to Busy, and the actions set them back to
 * Choose when they end. Choosing takes the first macro slot that has a usable target, and acting
 * then attacks, casts, gathers or walks closer. update runs the enemies first, then takes out
 * removed units, then runs the field units, so the removal does not disturb either loop.
 */
#include "battle/BattleBoard.h"

namespace game {

namespace {

constexpr float kNominalFrame = 0.0166f;
// Stops the timer from growing without end. It lies far above the waits it is compared with: a
// unit of speed 1 needs 64 frames between attacks.
constexpr float kLongestActionTimer = 1000;
constexpr int kMostSummons = 5; // Of each kind, over the whole field.
constexpr int kGroupHealCompanions = 5;
constexpr int kTopChargingSpeed = 14;

// An enemy that has rested this many frames strolls one time in five, and otherwise rests again.
constexpr int kShortestRest = 30;
constexpr int kLongestRest = 200;
constexpr int kStrollOdds = 5;

// How often a skill is repeated in one cast, drawn between `fewest` and `most`, both included.
struct Repeats {
    Skill skill;
    RepeatMode mode;
    int fewest;
    int most;
};

constexpr Repeats kRepeatingSkills[] = {
    {Skill::RapidVolley, RepeatMode::OnTargets, 4, 8},
    {Skill::DashStrikes, RepeatMode::WithDash, 8, 12},
    {Skill::Bombardment, RepeatMode::OnTargets, 3, 5},
    {Skill::KnifeSpiral, RepeatMode::OnTargets, 4, 6},
};

float tilesToPoints(int tiles) {
    return static_cast<float>(tiles) * kTile;
}

// Those who shoot in an arc cannot hit what stands at their feet.
float leastAttackReach(int kind) {
    // Nearer than this, tryAttack turns to closeIn, and resultGoalPos backs the unit off as long
    // as the target is also inside its range.
    if (kind == kCannoneer)
        return 3 * kTile;
    return kind == kArcher || kind == kBowSkeleton ? kTile : 0;
}

// Speed 1 waits 64 frames, speed 5 waits 32, and speed 8 or more waits 8. The alchemist waits 70
// at any speed.
float framesBetweenAttacks(const Unit& unit) {
    return static_cast<float>(unit.kind == kAlchemist ? 70 : (9 - std::min(unit.speed, 8)) * 8);
}

// Grows with speed: 10 frames at speed 5, and 24 from speed 12 on.
float framesBeforeSkill(const Unit& unit) {
    return static_cast<float>(2 * std::min(unit.speed, 12));
}

// Measures to the same point that the walk aims for, so that walking there does bring the target
// into range.
float reachToTarget(const Unit* unit) {
    return reach(unit->getPosition(), BattleBoard::getNearPosition(unit, unit->target.get()));
}

void dropEndedBuffs(Unit& unit) {
    std::erase_if(unit.buffs, [](const BuffObj& buff) { return buff.removed; });
}

// A slot is ready only above its maximum, so one that stands exactly on it must go on charging.
void chargeSkills(Unit& unit, float frameFactor) {
    for (int slot = 0; slot < kMacroSlots; ++slot) {
        float& charge = unit.skillCooldown[slot];
        const float needed = unit.skillCooldownMax[slot];
        // A slot with a maximum of 0 does not charge. The others stop at the first value above the
        // maximum, which is what targetOfSlot asks for.
        if (!isSpecial(unit.macroSkill[slot]) || needed == 0 || charge > needed)
            continue;
        // Speed 1 gives 1 a frame, speed 2 gives 2, speed 8 gives 4, and from speed 14 on it stays
        // at about 4.8. The speed must be at least 1, since the logarithm of 0 is minus infinity.
        const double perFrame = std::log2(std::min(unit.speed, kTopChargingSpeed)) + 1;
        charge = static_cast<float>(charge + perFrame * frameFactor / timeScale());
    }
}

} // namespace

void BattleBoard::update(float dt) {
    if (!isFighting())
        return;
    // A frame of 0.0332 seconds counts as 2, so timers keep pace when frames are slow. A frame
    // shorter than the nominal one still counts as 1.
    const float frameFactor = std::max(dt / kNominalFrame, 1.0f);

    for (Unit* enemy : enemies) {
        if (isLiving(enemy))
            updateEnemy(enemy, frameFactor);
        // Dead enemies are included, so their ended buffs go too.
        dropEndedBuffs(*enemy);
    }
    dropRemovedUnits();
    for (Unit* unit : fieldUnits) {
        // A frozen unit is left out altogether: its skills do not charge and its action timer
        // stands still.
        if (isLiving(unit) && unit->canAct)
            updateFieldUnit(unit, frameFactor);
        dropEndedBuffs(*unit);
    }
    for (AirPlane* flyer : airPlanes) {
        // The earth dragon keeps to the ground.
        const int band = flyer->kind == kEarthDragonFlyer ? kImpactBand : kFlyerBand;
        flyer->setLocalZOrder(depthAt(band, flyer->getPositionY()));
    }
    for (KnifeObject* knife : knives)
        knife->setLocalZOrder(depthAt(kEnemyBand, knife->getPositionY()));
}

// An enemy's action timer counts down to the end of its rest, while a field unit's counts up from
// its last attack. It runs only while the enemy is idle, so a stroll does not use up the next
// rest.
void BattleBoard::updateEnemy(Unit* enemy, float frameFactor) {
    enemy->setLocalZOrder(depthAt(kEnemyBand, enemy->getPositionY()));
    if (enemy->actionState != ActionState::Idle)
        return;
    if (enemy->actionTimer > 0) {
        enemy->actionTimer -= frameFactor / timeScale();
    } else if (isBuffCheckUnit(enemy, Buff::Stun) || randomInt(0, kStrollOdds - 1) != 0) {
        enemy->actionTimer = static_cast<float>(randomInt(kShortestRest, kLongestRest));
    } else {
        enemyNextPosFind(enemy);
        // Starts the whole stroll: toMoveAction chains its own steps until the goal is reached.
        toMoveAction(enemy);
    }
}

void BattleBoard::dropRemovedUnits() {
    if (removalQueue.empty())
        return;
    // The queue is emptied before it is walked, so a unit queued during the removal waits for the
    // next frame instead of changing the list in use.
    for (Unit* unit : std::exchange(removalQueue, {}))
        unit->removeFromParent();
    std::erase_if(fieldUnits, [](const Unit* unit) { return !unit->getParent(); });
}

void BattleBoard::updateFieldUnit(Unit* unit, float frameFactor) {
    unit->setLocalZOrder(depthAt(kHeroBand, unit->getPositionY()));
    if (unit->actionTimer < kLongestActionTimer)
        unit->actionTimer += frameFactor / timeScale();
    chargeSkills(*unit, frameFactor);

    // Timer and charging have already run by now, so both go on during an attack or a skill; only
    // the choice waits.
    if (unit->actionState != ActionState::Idle && unit->actionState != ActionState::Moving)
        return;
    if (unit->aiPhase == AiPhase::Choose)
        searchingTargetProcess(unit);
    else if (unit->aiPhase == AiPhase::Act)
        actionDoingProcess(unit);
}

void BattleBoard::searchingTargetProcess(Unit* unit) {
    if (!isFighting() || !isLiving(unit))
        return;
    unit->targetSlot = 0;
    // Lower slots take precedence. The target is stored now and acted on in a later frame, which
    // is why actionDoingProcess looks again whether it is still present.
    for (int slot = 0; slot < kMacroSlots; ++slot) {
        if (Unit* target = targetOfSlot(unit, slot); isPresent(target)) {
            unit->targetSlot = slot;
            unit->currentSkill = unit->macroSkill[slot];
            unit->target = target;
            unit->aiPhase = AiPhase::Act;
            return;
        }
    }
    // Only a unit that is not idle yet is sent there, so the idle pose is not started anew each
    // frame.
    if (unit->actionState != ActionState::Idle)
        toIdleAction(unit);
}

// Null when the slot cannot be used now. Its condition is looked into first, whatever the slot's skill, so that a
// random pick draws its number on every choice.
Unit* BattleBoard::targetOfSlot(Unit* unit, int slot) {
    const Skill skill = unit->macroSkill[slot];
    const Condition condition = unit->macroCondition[slot];
    if (skill == Skill::None || condition == Condition::None)
        return nullptr;
    Unit* target = getTargetByCondition(unit, condition);
    if (isGathering(skill)) {
        const bool wantsCoins = skill == Skill::GatherCoins;
        if ((wantsCoins ? coins : orbs).empty())
            return nullptr;
        // The loot's place travels in `goal`. The unit itself is returned as the target, which
        // passes the caller's test for a present one.
        unit->goal = wantsCoins ? getNearCoin(unit->getPosition()) : getNearEther(unit->getPosition());
        return unit;
    }
    if (!isSpecial(skill) || !target)
        return target;

    const SkillRecord record = skillRecord(skill);
    if (record.needsEnemy && unit->target.get() == unit) {
        unit->target = target = getNearTarget(unit, false);
        if (!target)
            return nullptr;
    }
    // The comparison must stay strict to match chargeSkills, which goes on charging a slot that
    // stands exactly on its maximum.
    const bool isReady =
        !record.noRecord && unit->level >= record.openLevel && unit->skillCooldown[slot] > unit->skillCooldownMax[slot];
    return isReady && !isSkillPointless(unit, target, skill) ? target : nullptr;
}

// Keeps a charged skill from being spent on an effect that is already there, or on a summons at
// its limit: with four skeletons up another may be raised, with five not. Rally counts as
// pointless when either of its two buffs is present.
bool BattleBoard::isSkillPointless(Unit* caster, Unit* target, Skill skill) const {
    switch (skill) {
    case Skill::StunBolt: return isBuffCheckUnit(target, Buff::Stun);
    case Skill::LoadBullet: return isBuffCheckUnit(caster, Buff::Bullet5);
    case Skill::AttackPotion: return isBuffCheckUnit(target, Buff::AttackUp);
    case Skill::HastePotion: return isBuffCheckUnit(target, Buff::Haste);
    case Skill::RaiseSkeleton: return mopCount >= kMostSummons;
    case Skill::Protection: return isBuffCheckUnit(target, Buff::Protect);
    case Skill::Rally: return isBuffCheckUnit(target, Buff::AttackUp) || isBuffCheckUnit(target, Buff::Haste);
    case Skill::Guard: return isBuffCheckUnit(target, Buff::Defence);
    case Skill::BattleMachine: return machineCount >= kMostSummons;
    case Skill::CastleMachine: return caster->castleLinked;
    default: return false;
    }
}

void BattleBoard::actionDoingProcess(Unit* unit) {
    if (!isFighting() || !isLiving(unit))
        return;
    if (!isPresent(unit->target.get())) {
        toIdleAction(unit);
        unit->aiPhase = AiPhase::Choose;
        return;
    }

    const Skill skill = unit->macroSkill[unit->targetSlot];
    if (skill == Skill::Attack)
        tryAttack(unit);
    else if (isGathering(skill) && reach(unit->getPosition(), unit->goal) < kTile)
        toSkillAction(unit, skill);
    else if (isGathering(skill))
        toMoveAction(unit);
    else if (isSpecial(skill))
        trySkill(unit, skillRecord(skill));
}

void BattleBoard::tryAttack(Unit* unit) {
    if (!unit->target.get()->alive) {
        unit->aiPhase = AiPhase::Choose;
        return;
    }
    unit->target = targetOtherThanSelf(unit);
    // The phase stays Act; in the next frame actionDoingProcess finds no target and goes back to
    // Choose.
    if (!unit->target)
        return;

    if (unit->actionTimer >= framesBetweenAttacks(*unit)) {
        const float way = reachToTarget(unit);
        // Both ends count: an archer of range 5 shoots from one tile up to five.
        if (way >= leastAttackReach(unit->kind) && way <= tilesToPoints(unit->range)) {
            // Set before the call, since toAttackAction may go idle at once and set Choose, which
            // a later Busy would overwrite and so strand the unit.
            unit->aiPhase = AiPhase::Busy;
            return toAttackAction(unit, Skill::Attack);
        }
    }
    closeIn(unit);
}

void BattleBoard::trySkill(Unit* unit, const SkillRecord& record) {
    if (record.noRecord) {
        if (unit->actionState != ActionState::Idle)
            toIdleAction(unit);
        unit->aiPhase = AiPhase::Choose;
        return;
    }
    if (record.needsEnemy)
        unit->target = targetOtherThanSelf(unit);
    if (!unit->target)
        return;

    const bool isInRange = unit->target.get() == unit || reachToTarget(unit) <= getCurrentSkillRange(unit);
    // skillSearchTarget comes last because it refills the target list and draws the repeats, which
    // should happen only when nothing else stands in the way.
    if (!isInRange || unit->actionTimer < framesBeforeSkill(*unit) || !skillSearchTarget(unit))
        return closeIn(unit);
    unit->aiPhase = AiPhase::Busy;
    // The charge is spent as the cast begins, so the slot recharges while the skill plays.
    unit->skillCooldown[unit->targetSlot] = 0;
    toSkillAction(unit, unit->currentSkill);
}

// A walk that is under way goes on while the unit chooses again.
void BattleBoard::closeIn(Unit* unit) {
    if (unit->actionState == ActionState::Idle && !isBuffCheckUnit(unit, Buff::Stun))
        toMoveAction(unit);
    else
        unit->aiPhase = AiPhase::Choose;
}

// Fills the list of those the skill will touch; false calls the cast off before any charge is
// spent.
bool BattleBoard::skillSearchTarget(Unit* unit) {
    if (!isPresent(unit))
        return false;
    unit->skillTargets.clear();
    unit->repeatMode = RepeatMode::None;
    const auto listTarget = [unit] {
        if (isPresent(unit->target.get()))
            unit->skillTargets.push_back(unit->target);
    };

    for (const Repeats& repeats : kRepeatingSkills) {
        if (repeats.skill != unit->currentSkill)
            continue;
        listTarget();
        unit->repeatMode = repeats.mode;
        unit->repeatsLeft = randomInt(repeats.fewest, repeats.most);
        // A dash goes ahead even with nobody listed; the other repeating skills need a target.
        return repeats.mode == RepeatMode::WithDash || !unit->skillTargets.empty();
    }

    switch (unit->currentSkill) {
    case Skill::Heal: listTarget(); break;
    case Skill::GroupHeal: getSearchingRangeUnit(unit, 1, true, kGroupHealCompanions); break;
    case Skill::Rally:
    case Skill::WarCry:
    case Skill::Guard: aroundUseSkill(unit, 1, true, true); break;
    case Skill::LoadBullet:
    case Skill::CastleMachine: unit->target = unit; return true;
    default: return true;
    }
    return !unit->skillTargets.empty();
}

// A record's range is in tiles, or one of two markers that stand for the caster's range. With a
// range of 3, kOwnRangePlusTwo gives five tiles. The markers are compared exactly, so records must
// use the constants themselves.
float BattleBoard::getCurrentSkillRange(const Unit* unit) {
    const float range = skillRecord(unit->currentSkill).range;
    if (range == kOwnRange)
        return tilesToPoints(unit->range);
    return range == kOwnRangePlusTwo ? tilesToPoints(unit->range + 2) : range * kTile;
}

void BattleBoard::allUnitsToIdlAction() {
    for (Unit* unit : fieldUnits) {
        if (isLiving(unit)) {
            // Also cancels a blow that is still waiting out its delay, as that runs on the unit's
            // node.
            unit->stopAllActions();
            toIdleAction(unit);
        }
    }
}

} // namespace game
