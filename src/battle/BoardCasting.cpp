/*
 * Runs a unit's skill from aiming to recovery. toSkillAction stops the caster, turns it, gets a
 * pose and then picks a route: a row found by findCast, one of three hand-written moves, or an
 * ordinary attack. The pose plays on the body sprite while movement and effects run on the caster,
 * so both go on side by side. Repeated skills work by calling toSkillAction again, with
 * repeatsLeft on the caster counting the rounds between calls.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"
#include "battle/Casts.h"

namespace game {

namespace {

constexpr Vec2 kSummonOffset{30, -9};
constexpr Vec2 kLeapLift{0, 324};
constexpr float kStaggerSeconds = 0.2f;

// Where a summon stands; a caster that has not turned yet gives its own place. The castle machine's cast, once the
// caster has turned, sets only the caster's `goal` here: the machine itself is built where the caster stands.
Vec2 besideCaster(const Unit& caster) {
    return caster.getPosition() + ahead(caster.facing, kSummonOffset);
}

float pauseAfter(const Cast* cast) {
    if (!cast)
        return scaled(kUsualCastPause);
    // A pause marked as real time ignores the time scale.
    return cast->realTimePause ? cast->pause : scaled(cast->pause);
}

} // namespace

void BattleBoard::toSkillAction(Unit* caster, Skill skill) {
    if (!isLiving(caster))
        return;
    caster->stopActing();
    aimCast(caster, skill);
    Action pose = caster->pose(castAnimation(*caster, skill));
    // Without a pose the cast is given up before any round is counted down, and the unit chooses
    // again.
    if (!pose) {
        toIdleAction(caster);
        caster->aiPhase = AiPhase::Choose;
        return;
    }
    caster->actionState = ActionState::Casting;

    const int kind = caster->kind;
    const Cast* cast = findCast(*caster, skill);
    bool goesAgain = false;
    if (cast) {
        goesAgain = startCast(caster, skill, *cast);
    } else if (skill == Skill::LanceCharge && (kind == kKnight || kind == kKentauros)) {
        // The charge comes back here after each stride, and the target may have vanished
        // meanwhile. startLanceCharge reads the target untested, so this check must stay in front
        // of it.
        if (!isPresent(caster->target.get()))
            return caster->runAction(thenIdle(caster));
        startLanceCharge(caster);
    } else if (skill == Skill::Leap && (kind == kHolyKnight || kind == kShadowKnight)) {
        startLeap(caster);
    } else if (skill == Skill::DashStrikes && kind == kTempleKnight) {
        goesAgain = startDashStrike(caster);
    } else {
        // Any pairing of kind and skill not caught above is carried out as an attack.
        drawSkillChargeEffect(caster->getPosition());
        return toAttackAction(caster, skill);
    }

    Sprite* body = caster->bodySprite;
    // The next round begins as soon as the pose ends; the pause and the return to idle come only
    // after the last one.
    if (goesAgain)
        body->runAction(sequence(std::move(pose), call([=, this] { toSkillAction(caster, skill); })));
    else
        body->runAction(sequence(std::move(pose), delay(pauseAfter(cast)), thenIdle(caster)));

    // startCast has already counted this round. Starting from repeatsLeft 5 on targets, the value
    // here runs 4, 3, 2, 1, 1, so only the first two of five rounds show the charge.
    if (caster->repeatMode != RepeatMode::OnTargets || caster->repeatsLeft > 2)
        drawSkillChargeEffect(caster->getPosition());
    // Stopping actions can leave a body partly shrunk, for instance by the squeeze in
    // tapDamageProcess.
    if (body->getScaleX() < 1)
        body->setScale(1);
    caster->actionTimer = 0;
}

void BattleBoard::aimCast(Unit* caster, Skill skill) {
    // These skills look at the summoning place and leave the current target alone.
    if (skill == Skill::RaiseSkeleton || skill == Skill::BattleMachine) {
        caster->goal = besideCaster(*caster);
        return caster->setDirection(caster->goal);
    }
    if (!caster->skillTargets.empty() && isPresent(caster->skillTargets.front().get()))
        caster->target = caster->skillTargets.front();
    if (isPresent(caster->target.get()))
        caster->setDirection(getNearPosition(caster, caster->target.get()));
    // Must follow the turn above, because besideCaster measures from the facing.
    if (skill == Skill::CastleMachine && caster->kind == kMeister && caster->facing != Facing::Unset)
        caster->goal = besideCaster(*caster);
}

// True when another round is to follow this one.
bool BattleBoard::startCast(Unit* caster, Skill skill, const Cast& cast) {
    // The last round is the one that finds repeatsLeft at 1: a start of 3 gives three rounds and
    // leaves 1.
    const bool goesAgain = cast.repeatDelay > 0 && caster->repeatMode == RepeatMode::OnTargets &&
                           caster->repeatsLeft > 1 && !caster->skillTargets.empty();
    if (goesAgain)
        --caster->repeatsLeft;
    if (const auto effect = cast.effect) {
        // A plain caster pointer is enough here, since the caster itself runs the action.
        caster->runAction(sequence(delay(scaled(goesAgain ? cast.repeatDelay : cast.delay)),
                                   call([=, this] { effect(*this, caster, skill); })));
    }
    if (cast.aura != Aura::None)
        drawMagicCircleEffect(caster);
    if (cast.aura == Aura::CircleAndLight)
        drawRisingEff(caster->getPosition());
    return goesAgain;
}

// One stride at a gallop, and the skill starts over; within a stride of the target comes the blow.
void BattleBoard::startLanceCharge(Unit* caster) {
    const Vec2 here = caster->getPosition();
    const Vec2 there = caster->target.get()->getPosition();
    const Vec2 stride = linePoint(here, there, 1);
    caster->setDirection(stride);
    // Both positions are read afresh each stride, so the charge follows a moving target.
    if (reach(here, there) <= kStride)
        return caster->runAction(call([=, this] { toComebackAction(caster, Skill::LanceCharge); }));
    caster->runAction(
        sequence(moveTo(scaled(0.1f), stride), call([=, this] { toSkillAction(caster, Skill::LanceCharge); })));
    playEffectSound(sound::kGallop);
}

void BattleBoard::startLeap(Unit* caster) {
    const Unit* target = caster->target.get();
    if (!isPresent(target))
        return;
    caster->goal = target->getPosition();
    // The jump ends seven tenths of the way to a point 324 above the target: from (0, 0) towards a
    // target at (200, 0), that is about (140, 227). toFallingAttack takes over there.
    const Vec2 summit = between(caster->getPosition(), caster->goal + kLeapLift, 0.7f);
    caster->runAction(
        sequence(jumpTo(scaled(0.125f), summit, 50), call([=, this] { toFallingAttack(caster, Skill::Leap); })));
}

// True when another round is to follow this one.
bool BattleBoard::startDashStrike(Unit* caster) {
    Unit* target = getNearTarget(caster, false);
    const bool goesAgain = target && caster->repeatMode == RepeatMode::WithDash && caster->repeatsLeft > 1;
    if (goesAgain) {
        --caster->repeatsLeft;
        // The step takes 0.05 and the blow comes at 0.2, both scaled alike, so the caster has
        // arrived before it strikes. The last round strikes without stepping.
        caster->runAction(moveTo(scaled(0.05f), linePoint(caster->getPosition(), target->getPosition(), 1)));
    }
    caster->runAction(sequence(delay(scaled(0.2f)), thenStrike(caster, target, Skill::DashStrikes)));
    return goesAgain;
}

void BattleBoard::togatherMagicProcess(int kind, Skill skill, bool allSame, bool stagger) {
    Skill cast = skill;
    float wait = 0;
    for (Unit* unit : fieldUnits) {
        if (!unit->alive || unit->kind != kind)
            continue;
        if (skill == Skill::FireWall)
            unit->target = getNearTarget(unit, false);
        // The board runs this, not the unit, so the caster is held weakly; toSkillAction turns
        // away one that has died. The skill is copied now, so the change below affects only later
        // units.
        runAction(sequence(delay(wait),
                           call([this, caster = Weak<Unit>(unit), cast] { toSkillAction(caster.get(), cast); })));
        // With allSame set, the first living unit of the kind casts the real skill and the rest
        // get CastOnly.
        if (allSame)
            cast = Skill::CastOnly;
        if (stagger)
            wait += kStaggerSeconds;
    }
}

} // namespace game
