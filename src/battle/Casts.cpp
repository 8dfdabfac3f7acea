/*
 * Holds the table that says how each skill is cast and answers two questions about a caster and a
 * skill: which animation to play, and which pause, delay and effect go with it. Both answers start
 * from poseOf, which looks at a kind's signature moves before the general table. Effects are
 * BattleBoard methods wrapped by does, so that they all have one signature and can sit in a
 * constant table. Nothing here changes any state; the caller runs the effect that findCast gives
 * it.
 */
#include "battle/Casts.h"

#include "battle/BattleBoard.h"

namespace game {

namespace {

using Board = BattleBoard;
using Pose = CastPose;

// Some effects need to be told their skill and some do not.
template <auto Method>
void does(Board& board, Unit* caster, [[maybe_unused]] Skill skill) {
    // The choice is made while compiling, for each method by itself: drawMeteor takes the skill
    // and healImpact does not, yet both become plain functions of the same type. A method that
    // fits neither call does not compile.
    if constexpr (std::is_invocable_v<decltype(Method), Board&, Unit*, Skill>)
        (board.*Method)(caster, skill);
    else
        (board.*Method)(caster);
}

// Looked up by skill, and the first match wins, so a second row for the same skill would never be
// reached. A row without onlyFor is open to any kind.
constexpr Cast kCasts[] = {
    // Skill, pose, pause, delay, effect, aura.
    {Skill::CastOnly, Pose::Charge},
    {Skill::Heal, Pose::Charge, 0.15f, 0.2f, does<&Board::healImpact>, Aura::Circle},
    {Skill::GatherCoins, Pose::Charge, 0.15f, 0.2f, does<&Board::coinGatherImpact>},
    {Skill::GatherOrbs, Pose::Charge, 0.15f, 0.2f, does<&Board::etherGatherImpact>},
    {Skill::Lightning, Pose::Charge, 0.15f, 0.25f, does<&Board::drawLightning>, Aura::Circle},
    {Skill::FireWall, Pose::Charge, 0.3f, 0.2f, does<&Board::drawFireWall>},
    {Skill::ThrowKnife, Pose::Toss, 0.15f, 0.25f, does<&Board::drawKnife>},
    {Skill::AttackPotion, Pose::Toss, 0.25f, 0.15f, does<&Board::drawBottle>},
    {Skill::HastePotion, Pose::Toss, 0.25f, 0.15f, does<&Board::drawBottle>},
    {Skill::MakeOrbs, Pose::Charge, 0.25f, 0.15f, does<&Board::makeEtherImpact>},
    {Skill::RaiseSkeleton, Pose::Charge, 0.15f, 0.25f, does<&Board::recallMop>, Aura::Circle},
    {Skill::SpikeField, Pose::Attack, 0.15f, 0.2f, does<&Board::drawSunkenSkill>},
    {Skill::GroupHeal, Pose::Charge, 0.15f, 0.2f, does<&Board::healImpact>, Aura::Circle},
    {Skill::Protection, Pose::Charge, 0.15f, 0.25f, does<&Board::protectImpact>, Aura::Circle},
    {Skill::Berserk, Pose::Charge, 0.25f, 0.15f, does<&Board::berserkerImpact>},
    {Skill::Rally, Pose::Charge, 0.15f, 0.2f, does<&Board::cureAndPowerUp>, Aura::Circle},
    {Skill::WarCry, Pose::Charge, 0.15f, 0.2f, does<&Board::cureAndAttUp>, Aura::Circle},
    {Skill::Guard, Pose::Charge, 0.15f, 0.2f, does<&Board::cureAndDefUp>, Aura::Circle},
    {Skill::BattleMachine, Pose::Charge, 0.15f, 0.2f, does<&Board::makeBattleMachine>},
    {Skill::FrostCard, Pose::Charge, 0.5f, 0.1f, does<&Board::endShowCardEffUnit>, Aura::Circle},
    {Skill::DragonCard, Pose::Charge, 0.5f, 0.1f, does<&Board::endShowCardEffUnit>, Aura::Circle},
    {Skill::LightPillars, Pose::Attack, 0.3f, 0.2f, does<&Board::drawShining>},
    {Skill::Whirlwind, Pose::Attack, 0.15f, 0.25f, does<&Board::drawHurricane>},
    {Skill::Revival, Pose::Charge, 1.5f, 0.2f, does<&Board::miracleImpact>, Aura::Circle},
    {Skill::Doubles, Pose::Charge, 0.15f, 0.2f, does<&Board::decoyAttack>},
    {Skill::Earthquake, Pose::Charge, 0.5f, 0.01f, does<&Board::drawEarthquake>, Aura::CircleAndLight},
    {Skill::FirePillars, Pose::Charge, 0.5f, 0.01f, does<&Board::drawProminences>, Aura::CircleAndLight},
    {Skill::Meteors, Pose::Charge, 0.5f, 0.01f, does<&Board::drawMeteor>, Aura::CircleAndLight},

    {.skill = Skill::FullHeal,
     .pose = Pose::Charge,
     .pause = 0.75f,
     .delay = 0.2f,
     .effect = does<&Board::cureAndHealImpact>,
     .aura = Aura::Circle,
     .realTimePause = true},
    {.skill = Skill::KnifeSpiral,
     .pose = Pose::Toss,
     .delay = 0.25f,
     .effect = does<&Board::drawKnifeAround>,
     .repeatDelay = 0.25f},
    {.skill = Skill::Bombardment,
     .delay = 0.15f,
     .effect = does<&Board::drawCarpetBombing>,
     .onlyFor = kCannoneer,
     .repeatDelay = 0.075f},
    {.skill = Skill::LoadBullet, .delay = 0.15f, .effect = does<&Board::updatBulletCharge>, .onlyFor = kSniper},
    {.skill = Skill::CastleMachine,
     .pose = Pose::Charge,
     .delay = 0.2f,
     .effect = does<&Board::makeCastleMachine>,
     .onlyFor = kMeister},
};

// Whatever archers and scouts cast with their weapon is a shot.
constexpr Cast kArrowCast{.delay = 0.25f, .effect = does<&Board::drawArrow>};
// Like the arrow cast, this names no skill, because findCast picks it by the caster's kind and
// pose and not through the table.
constexpr Cast kBoltCast{.delay = 0.15f, .effect = does<&Board::drawBolt>, .repeatDelay = 0.0375f};

// Ties one kind to one skill; the same kind may have several rows, and the same skill may belong
// to several kinds.
struct SignatureMove {
    int kind;
    Skill skill;
    // Rows that name no pose use the kind's own skill animation.
    Pose pose = Pose::Skill;
};

// The skills that a kind has an animation of its own for.
constexpr SignatureMove kSignatureMoves[] = {
    {kScout, Skill::RapidVolley},
    {kSniper, Skill::LoadBullet},
    {kKnight, Skill::LanceCharge, Pose::Rush},
    {kKentauros, Skill::LanceCharge, Pose::Rush},
    {kTempleKnight, Skill::DashStrikes},
    {kAssassin, Skill::KnifeSpiral},
    {kMeister, Skill::BattleMachine},
    {kMeister, Skill::CastleMachine},
    {kHolyKnight, Skill::Leap},
    {kShadowKnight, Skill::Leap},
};

const Cast* castOf(Skill skill) {
    const Cast* found = std::ranges::find(kCasts, skill, &Cast::skill);
    // The table lasts as long as the program, so the pointer can be kept. Null means that the
    // skill has no row.
    return found == std::end(kCasts) ? nullptr : found;
}

Pose poseOf(int kind, Skill skill) {
    // Signature moves come first and override the table: a Meister building a CastleMachine takes
    // Pose::Skill although that row says Charge.
    for (const SignatureMove& move : kSignatureMoves) {
        if (move.kind == kind && move.skill == skill)
            return move.pose;
    }
    const Cast* cast = castOf(skill);
    // Enemy kinds make the plain attack movement for whatever is not their signature move, and so
    // does anyone using a skill without a row.
    return cast && !isEnemyKind(kind) ? cast->pose : Pose::Attack;
}

} // namespace

AnimationPair castAnimation(const Unit& caster, Skill skill) {
    const UnitAnimations& set = caster.shownAnimations();
    // A unit linked to a castle shows its attack whatever the skill. This affects only the
    // animation, as findCast does not look at the link.
    switch (caster.castleLinked ? Pose::Attack : poseOf(caster.kind, skill)) {
    case Pose::Skill: return set.skillAnim[kPoseSkill];
    case Pose::Rush: return set.skillAnim[kPoseRush];
    case Pose::Charge: return set.charge();
    case Pose::Toss: return set.toss();
    // Leaves the switch for the return below it, which also serves any value that has no case.
    case Pose::Attack: break;
    }
    return set.attack();
}

const Cast* findCast(const Unit& caster, Skill skill) {
    const Pose pose = poseOf(caster.kind, skill);
    // Only skills with the attack pose become arrows. An archer casting Whirlwind shoots, as its
    // row says Attack, while one casting Heal has the Charge pose and goes on to the table.
    if ((caster.kind == kArcher || caster.kind == kBowSkeleton) && pose == Pose::Attack)
        return &kArrowCast;
    // Scouts also shoot with Pose::Skill, which is how RapidVolley, a signature move without a row
    // of its own, gets its bolts.
    if (caster.kind == kScout && (pose == Pose::Attack || pose == Pose::Skill))
        return &kBoltCast;
    const Cast* cast = castOf(skill);
    // Null stands both for a skill without a row and for one kept for another kind: Bombardment is
    // found for a kCannoneer and for nobody else. Callers have to test for it.
    return cast && (cast->onlyFor == 0 || cast->onlyFor == caster.kind) ? cast : nullptr;
}

} // namespace game
