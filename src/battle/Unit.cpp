/*
 * Gives a unit its class traits, its strength and prices for its level, and its death. init stores
 * the kind and level, from which the rest is worked out. setUnitLevelUpgrade starts from the
 * class's base values each time, so repeated level-ups do not pile gains on gains. setDamage moves
 * hp either way and turns a unit at 0 into a corpse.
 */
#include "battle/Unit.h"

#include "state/LevelFormulas.h"
#include "state/TextIds.h"
#include "state/UserData.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kAttackPerLevel = 1.875f;
constexpr float kHpPerLevel = 4.775f;
constexpr float kJoinCostPerLevel = 0.15f;
constexpr float kLeastJoinCost = 2;
constexpr int kCorpseTicks = 40;

// How many of one hero may stand on the field.
constexpr int kFewestEntries = 3;
constexpr int kMostEntries = 10;
constexpr int kLevelsPerEntry = 200;

// Grade 2 gives 140 tenths, or 14 seconds.
int chargeGoalOf(int grade) {
    return grade * 20 + 100;
}

// Grade 1 costs 75 and grade 2 costs 150, as 2 to the power 6.25 is about 76.1.
double hireCostOf(int grade) {
    return std::trunc(std::pow(grade, 6.25) + 74);
}

// The gain is cut to a whole number before the factor applies: a base of 20 at level 10, with
// 1.875 a level, gains 18, and a factor of 1.5 makes 57. Levels below 1 count as 1.
double grown(double base, int level, float perLevel, float cubeFactor) {
    const double gain = std::trunc(static_cast<float>(std::max(level, 1)) * perLevel);
    return std::floor(static_cast<float>((gain + base) * cubeFactor));
}

} // namespace

bool Unit::init(int unitKind, Side unitSide, int unitTag, Vec2 place, int unitLevel, bool simpleAnimations) {
    setPosition(place);
    side = unitSide;
    tag = unitTag;
    kind = unitKind;
    level = unitLevel;
    simple = simpleAnimations;
    setClassAttribute();
    setInitAnimation();
    setUnitLevelUpgrade();
    return true;
}

double Unit::getLevelUpgadeCost(int level, int grade, int count) {
    return levelUpCost(level, grade, count);
}

std::string Unit::getUnitClassName(int kind) {
    if (kind == kAirShipEntry)
        return "airPlane";
    const bool isListed = isHeroKind(kind) || isMonsterKind(kind) || kind == kBowSkeleton;
    return std::string(isListed ? unitClass(kind).assetKey : "");
}

std::string Unit::getUnitInfoName(int kind) {
    if (isHeroKind(kind))
        return localText(text::kHeroNames[kind]);
    if (isMonsterKind(kind))
        return localText(text::kMonsterNames[kind]);
    return kind == kAirShipEntry ? localText(text::kAirShipName) : "Unit";
}

void Unit::setClassAttribute() {
    const UnitClass& base = unitClass(kind);
    assetKey = base.assetKey;
    displayName = isHeroKind(kind) ? getUnitInfoName(kind) : std::string(base.name);
    range = base.range;
    weaponType = base.weaponType;
    armourType = base.armourType;
    skills = base.skills;
    unlockConditions = base.unlockConditions;
    flying = base.flying;
}

void Unit::resetParam() {
    const UnitClass& base = unitClass(kind);
    grade = getUnitRatio(kind);
    hp = maxHp = base.hp;
    attack = base.attack;
    speed = base.speed;
    crit = base.crit;
    chargeGoal = chargeGoalOf(grade);
    joinCost = 0;
}

void Unit::setUnitLevelUpgrade() {
    const UserData& player = *UserData::getInstance();
    resetParam();
    attack = grown(attack, level, kAttackPerLevel, player.cubeFactor(kCubeHeroAttack));
    maxHp = grown(maxHp, level, kHpPerLevel, player.cubeFactor(kCubeHeroHp));
    // Level 30 at grade 3 gives 34 * 0.15 = 5.1, cut to 5.
    joinCost =
        std::max(kLeastJoinCost, std::trunc(static_cast<float>(saturatingAdd(level, grade + 1)) * kJoinCostPerLevel));
    hireCost = hireCostOf(grade);
    baseSpeed = speed;

    if (kind >= kSoldier && kind <= kCastleMachine) {
        const auto& equipment = player.itemLevel[heroRow(kind)];
        // Added after the cube factor, so equipment is not multiplied: a body level of 10 is worth
        // exactly 20 hp.
        maxHp += equipment[kHeadSlot] + 2.0 * equipment[kBodySlot];
        attack += equipment[kWeaponSlot];
    }
    // A level-up therefore also heals the unit fully.
    hp = maxHp;
}

void Unit::setLevelUp() {
    level = saturatingAdd(level, 1);
    setUnitLevelUpgrade();
}

// Level 200 allows 4, and from level 1400 on the answer stays 10.
int Unit::getMaxEntryCount() const {
    return std::min(kFewestEntries + level / kLevelsPerEntry, kMostEntries);
}

// Healing stops at `maxHp` and does not set `alive` again. Death leaves `exists` alone, so
// isPresent still holds for the corpse while isLiving does not.
void Unit::setDamage(int amount) {
    hp = std::min(hp - amount, maxHp);
    if (hp > 0)
        return;
    hp = 0;
    alive = false;
    dyingTicks = kCorpseTicks;
    if (iceSprite)
        iceSprite->setOpacity(0);
}

// Credits the attacker's owner, one step up, or the attacker itself when it has none. Null clears
// the record.
void Unit::setCurrentAttMeUnit(Unit* attacker) {
    lastAttacker = attacker && attacker->owner ? attacker->owner.get() : attacker;
}

} // namespace game
