/*
 * Holds the figures of the special skills and fills a unit's macro with what its kind prefers.
 * skillRecord finds a record by its distance from StunBolt, so the record table must follow the
 * Skill enum entry for entry, without gaps. setBestMacro copies the preferred rows of the unit's
 * kind in table order, works out the charge of each slot from the skill's cool time, and closes
 * with a plain attack. getSkillInfo adds the name in the current language, which skillRecord
 * spares its callers.
 */
#include "battle/Skills.h"

#include "battle/Unit.h"
#include "state/TextIds.h"

namespace game {

namespace {

constexpr bool kNeedsEnemy = true;
// Added whatever the cool time, so a skill with a cool time of 0 still needs this much unless it
// is a gathering skill.
constexpr float kLeastCharge = 500;
constexpr float kChargePerCoolTime = 25.75f;

// In the order of their ids: name, open level, cool time, range.
constexpr SkillRecord kSkillRecords[] = {
    {Skill::StunBolt, text::kSkillStunBolt, 24, 25, kOwnRangePlusTwo, kNeedsEnemy},
    {Skill::RapidVolley, text::kSkillRapidVolley, 55, 120, kOwnRangePlusTwo, kNeedsEnemy},
    {Skill::Heal, text::kSkillHeal, 5, 15, 3},
    {Skill::PoisonBlade, text::kSkillPoisonBlade, 20, 30, kOwnRange, kNeedsEnemy},
    {Skill::GatherCoins, text::kSkillLoadBullet, 20, 0, kWholeBoard},
    {Skill::GatherOrbs, text::kSkillLoadBullet, 20, 0, kWholeBoard},
    {Skill::LoadBullet, text::kSkillLoadBullet, 12, 40, kWholeBoard},
    {Skill::Lightning, text::kSkillLightning, 18, 30, kOwnRange, kNeedsEnemy},
    {Skill::FireWall, text::kSkillFireWall, 72, 125, kWholeBoard, kNeedsEnemy},
    {Skill::LanceCharge, text::kSkillLanceCharge, 50, 85, kWholeBoard, kNeedsEnemy},
    {Skill::ThrowKnife, text::kSkillThrowKnife, 1, 35, 3, kNeedsEnemy},
    {Skill::AttackPotion, text::kSkillAttackPotion, 5, 85, 3, kNeedsEnemy},
    {Skill::HastePotion, text::kSkillHastePotion, 25, 95, 3, kNeedsEnemy},
    {Skill::MakeOrbs, text::kSkillMakeOrbs, 20, 65, kWholeBoard},
    {Skill::DashStrikes, text::kSkillDashStrikes, 30, 100, kOwnRange, kNeedsEnemy},
    {Skill::Bombardment, text::kSkillBombardment, 45, 150, kWholeBoard, kNeedsEnemy},
    {Skill::RaiseSkeleton, text::kSkillRaiseSkeleton, 12, 30, kOwnRange, kNeedsEnemy},
    {Skill::SpikeField, text::kSkillSpikeField, 35, 120, kWholeBoard, kNeedsEnemy},
    {Skill::KnifeSpiral, text::kSkillKnifeSpiral, 45, 90, 5, kNeedsEnemy},
    {Skill::GroupHeal, text::kSkillGroupHeal, 15, 150, 4},
    {Skill::Protection, text::kSkillProtection, 55, 90, kWholeBoard},
    {.skillId = Skill::Berserk, .noRecord = true},
    {Skill::Rally, text::kSkillRally, 32, 60, kWholeBoard},
    {Skill::WarCry, text::kSkillWarCry, 20, 40, kWholeBoard},
    {Skill::Guard, text::kSkillGuard, 25, 45, kWholeBoard},
    {Skill::BattleMachine, text::kSkillBattleMachine, 35, 75, kWholeBoard},
    {Skill::CastleMachine, text::kSkillCastleMachine, 85, 325, kWholeBoard},
    {Skill::FrostCard, text::kSkillFrostCard, 35, 150, kWholeBoard},
    {Skill::DragonCard, text::kSkillDragonCard, 115, 350, kWholeBoard},
    {Skill::Leap, text::kSkillLeap, 15, 45, 6, kNeedsEnemy},
    {Skill::LightPillars, text::kSkillLightPillars, 85, 120, kWholeBoard, kNeedsEnemy},
    {Skill::Whirlwind, text::kSkillWhirlwind, 65, 100, kWholeBoard, kNeedsEnemy},
    {Skill::FullHeal, text::kSkillFullHeal, 32, 200, kWholeBoard},
    {Skill::Revival, text::kSkillRevival, 95, 300, kWholeBoard},
    {Skill::Doubles, text::kSkillDoubles, 45, 250, kWholeBoard, kNeedsEnemy},
    {Skill::Earthquake, text::kSkillEarthquake, 32, 225, kWholeBoard},
    {Skill::FirePillars, text::kSkillFirePillars, 45, 380, kWholeBoard},
    {Skill::Meteors, text::kSkillMeteors, 115, 500, kWholeBoard},
};

// One preference of one kind. A kind may have at most 4 rows, since the closing attack takes one
// of the kMacroSlots; kAlchemist uses all 4.
struct MacroSlot {
    int kind;
    Condition condition;
    Skill skill;
};

// What each hero tries, in this order, before it falls back on attacking the nearest enemy.
constexpr MacroSlot kPreferredSlots[] = {
    {kScout, Condition::NearestEnemy, Skill::RapidVolley},
    {kScout, Condition::NearestEnemy, Skill::StunBolt},
    {kThief, Condition::NearestCoin, Skill::GatherCoins},
    {kHealer, Condition::HurtAlly, Skill::Heal},
    {kHealer, Condition::NearestOrb, Skill::GatherOrbs},
    {kWarrior, Condition::Self, Skill::WarCry},
    {kSniper, Condition::Self, Skill::LoadBullet},
    {kKnight, Condition::NearestEnemy, Skill::LanceCharge},
    {kKnight, Condition::Self, Skill::Guard},
    {kNinja, Condition::NearestEnemy, Skill::ThrowKnife},
    {kNinja, Condition::NearestEnemy, Skill::PoisonBlade},
    {kAlchemist, Condition::RandomAlly, Skill::HastePotion},
    {kAlchemist, Condition::RandomAlly, Skill::AttackPotion},
    {kAlchemist, Condition::Self, Skill::MakeOrbs},
    {kAlchemist, Condition::HurtAlly, Skill::Attack},
    {kTempleKnight, Condition::NearestEnemy, Skill::DashStrikes},
    {kCannoneer, Condition::NearestEnemy, Skill::Bombardment},
    {kNecromancer, Condition::Self, Skill::RaiseSkeleton},
    {kNightmare, Condition::NearestEnemy, Skill::SpikeField},
    {kAssassin, Condition::NearestEnemy, Skill::KnifeSpiral},
    {kAssassin, Condition::NearestEnemy, Skill::ThrowKnife},
    {kCleric, Condition::WeakestAlly, Skill::GroupHeal},
    {kPaladin, Condition::Self, Skill::Rally},
    {kPaladin, Condition::HurtAlly, Skill::Heal},
    {kMeister, Condition::Self, Skill::CastleMachine},
    {kMeister, Condition::Self, Skill::BattleMachine},
    {kHolyKnight, Condition::NearestEnemy, Skill::LightPillars},
    {kHolyKnight, Condition::NearestEnemy, Skill::Leap},
    {kShadowKnight, Condition::NearestEnemy, Skill::Whirlwind},
    {kShadowKnight, Condition::NearestEnemy, Skill::Leap},
    {kRoyalGuard, Condition::Self, Skill::Doubles},
};

// StunBolt, with a cool time of 25, needs 25 * 25.75 + 500 = 1143.75. Attack has no record, so its
// cool time counts as 0 and it needs 500. The gathering skills need 0, which marks a slot that
// works without charge.
float chargeNeeded(Skill skill) {
    return isGathering(skill) ? 0 : static_cast<float>(skillRecord(skill).coolTime) * kChargePerCoolTime + kLeastCharge;
}

} // namespace

// Ids outside the table, such as None, Attack and Tap, come back with `noRecord` set and the other
// fields at their defaults: no cool time, and the unit's own range. Berserk answers the same way
// from its row, which holds the place so that the ids after it still line up.
SkillRecord skillRecord(Skill skill) {
    if (skill < Skill::StunBolt || skill > Skill::Meteors)
        return {.skillId = skill, .noRecord = true};
    // StunBolt, 2102, is row 0 and Heal, 2104, is row 2. The check above keeps the index inside
    // the table.
    return kSkillRecords[static_cast<int>(skill) - static_cast<int>(Skill::StunBolt)];
}

// Text is looked up only for a skill with a record; for the others the name is empty.
SkillInfo Unit::getSkillInfo(Skill skill) {
    const SkillRecord record = skillRecord(skill);
    return {record, record.noRecord ? "" : localText(record.nameText)};
}

// Reads `kind`, which must be set before the call. It replaces the maximums but leaves the charge
// gathered in `skillCooldown` as it is.
void Unit::setBestMacro() {
    // Cleared first, so that slots beyond the last one filled hold None, None and a maximum of 0.
    macroCondition = {};
    macroSkill = {};
    skillCooldownMax = {};

    std::size_t slot = 0;
    // Writes the three arrays at the same index and only then moves on. at() throws if a kind has
    // more rows than there are slots.
    const auto append = [&](Condition condition, Skill skill) {
        macroCondition.at(slot) = condition;
        macroSkill.at(slot) = skill;
        skillCooldownMax.at(slot++) = chargeNeeded(skill);
    };
    for (const MacroSlot& preferred : kPreferredSlots) {
        if (preferred.kind == kind)
            append(preferred.condition, preferred.skill);
    }
    // A kind without rows gets this alone, in slot 0.
    append(Condition::NearestEnemy, Skill::Attack);
}

// Changes the first slot only; the later slots and all the maximums keep what they held.
void Unit::setResetMacro() {
    macroCondition.front() = Condition::NearestEnemy;
    macroSkill.front() = Skill::Attack;
}

} // namespace game
