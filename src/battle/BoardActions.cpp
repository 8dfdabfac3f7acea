/*
 * Turns what the AI has decided into poses, walks and blows. The body sprite plays the pose while
 * the unit's own node runs the movement and the timing of the strike, so the two proceed side by
 * side. An action that runs to its end closes with thenIdle, which sets the phase back to Choose
 * and so lets the AI decide again. Walks are chains of short steps, each aimed afresh.
 */
#include "battle/BattleBoard.h"

namespace game {

namespace {

constexpr float kArrivalReach = 5;
constexpr float kMeleeDelay = 0.2f;
constexpr Vec2 kRecoil{60, 30};
constexpr float kComebackReach = 22;

// The patch of the board that enemies stroll about in.
constexpr Vec2 kPatchLowerLeft{500, 1050};
constexpr Vec2 kPatchUpperRight{700, 1100};

// Kinds that shoot instead of striking. A kind with no entry in the table below falls back to the
// melee blow in toAttackAction.
struct RangedAttack {
    int kind;
    float delay; // From the start of the animation; it follows the time scale.
    void (BattleBoard::*shoot)(Unit*, Skill);
};

constexpr RangedAttack kRangedAttacks[] = {
    {kArcher, 0.15f, &BattleBoard::drawArrow},         {kBowSkeleton, 0.15f, &BattleBoard::drawArrow},
    {kScout, 0.15f, &BattleBoard::drawBolt},           {kSniper, 0.15f, &BattleBoard::drawBullet},
    {kSorcerer, 0.2f, &BattleBoard::drawFireBall},     {kAlchemist, 0.15f, &BattleBoard::drawBottle},
    {kCannoneer, 0.15f, &BattleBoard::drawCannonSlug}, {kNightmare, 0.2f, &BattleBoard::drawSunken},
    {kWizard, 0.15f, &BattleBoard::drawEnergyBall},
};

} // namespace

// Ice holds a unit still only for as long as the battle lasts.
bool BattleBoard::canMove(const Unit* unit) const {
    return isLiving(unit) && (unit->canAct || !isFighting());
}

// Does nothing for a dead or frozen unit, and leaves the phase as it was when there is no idle
// pose to play.
void BattleBoard::toIdleAction(Unit* unit) {
    if (canMove(unit) && unit->playIdle())
        unit->aiPhase = AiPhase::Choose;
}

// The last step of an attack or a skill, which hands the unit back to the AI.
Action BattleBoard::thenIdle(Unit* unit) {
    // The phase is set here as well because toIdleAction may refuse; a unit left Busy would be
    // passed over by updateFieldUnit.
    return call([this, unit] {
        toIdleAction(unit);
        unit->aiPhase = AiPhase::Choose;
    });
}

void BattleBoard::toMoveAction(Unit* unit) {
    if (!canMove(unit))
        return;
    // Ends the step under way together with its follow-up call, which would otherwise run beside
    // the new step.
    unit->stopAllActions();
    const Vec2 step = resultGoalPos(unit);
    unit->setDirection(step);
    if (!unit->playWalk())
        return;

    // Measured before the step starts, so this is the step's own length. A step longer than 5
    // points is followed by another, with the goal worked out again; a shorter one is the last.
    const bool goesOn = reach(unit->getPosition(), step) > kArrivalReach;
    unit->runAction(sequence(moveTo(resultMoveSpeed(unit, step), step),
                             goesOn ? call([this, unit] { toMoveAction(unit); }) : thenIdle(unit)));
    unit->aiPhase = AiPhase::Choose;
}

// A unit that is nearer than it needs to be backs off.
Vec2 BattleBoard::resultGoalPos(const Unit* unit) {
    const bool hasGoal = unit->side == Side::Enemy || isGathering(unit->macroSkill[unit->targetSlot]);
    const Vec2 here = unit->getPosition();
    const Vec2 there = hasGoal ? unit->goal : getNearPosition(unit, unit->target.get());
    const float way = reach(here, there);
    // A special skill wants one tile of distance, whatever range its record gives; anything else
    // wants the unit's own range.
    const float wanted = isSpecial(unit->currentSkill) ? kTile : static_cast<float>(unit->range) * kTile;
    if (way >= wanted)
        return stepToward(here, there);
    // The negative factor leads away from the goal. As the way is below `wanted` here, the retreat
    // stays shorter than a stride.
    return between(here, there, -std::min(1.0f, kStride / wanted));
}

// The point a unit walks to and measures its range from. Without a usable target it is the
// attacker's own position; for a hero it is the hero's position, and otherwise the nearest of the
// points around the target.
Vec2 BattleBoard::getNearPosition(const Unit* attacker, const Unit* target) {
    const Vec2 here = attacker->getPosition();
    if (!target || target->side == Side::None)
        return here;
    if (target->side == Side::Player)
        return target->getPosition();

    const Vec2 lift{0, target->flying ? 50.0f : -10.0f};
    Vec2 found;
    float best = INFINITY;
    for (const Vec2 offset : kRingOfEight) {
        const Vec2 point = target->getPosition() + offset + lift;
        if (const float way = reach(here, point); way < best) {
            best = way;
            found = point;
        }
    }
    return found;
}

// The patch is 200 by 50 points and the circle to avoid covers less than one percent of it, so the
// loop soon ends.
void BattleBoard::enemyNextPosFind(Unit* enemy) {
    do
        enemy->goal = randomPoint(kPatchLowerLeft, kPatchUpperRight);
    while (distance(enemy->getPosition(), enemy->goal) < kArrivalReach);
}

void BattleBoard::toAttackAction(Unit* unit, Skill skill) {
    if (!isLiving(unit))
        return;
    unit->stopActing();
    const Unit* target = unit->target.get();
    if (!isPresent(target))
        return toIdleAction(unit);
    unit->setDirection(target->getPosition());
    Action swing = unit->pose(unit->shownAnimations().attack());
    if (!swing)
        return toIdleAction(unit);

    unit->actionState = isSpecial(skill) ? ActionState::Casting : ActionState::Attacking;
    // The wait for the next attack counts from the start of this swing, not from its end.
    unit->actionTimer = 0;
    unit->bodySprite->runAction(sequence(std::move(swing), thenIdle(unit)));

    const auto* ranged = std::ranges::find(kRangedAttacks, unit->kind, &RangedAttack::kind);
    // A melee victim is fixed now, whereas a shooter is handed only its unit and can look up the
    // target when it lets go, as drawSunken does.
    if (ranged == std::end(kRangedAttacks))
        unit->runAction(sequence(delay(scaled(kMeleeDelay)), thenStrike(unit, unit->target.get(), skill)));
    else
        unit->runAction(
            sequence(delay(scaled(ranged->delay)), call([=, this] { (this->*ranged->shoot)(unit, skill); })));
}

// Both units are held weakly because either may be gone when the delay has run out.
Action BattleBoard::thenStrike(Weak<Unit> attacker, Weak<Unit> victim, Skill skill) {
    return call([=, this] { attackImpact(attacker.get(), victim.get(), skill); });
}

void BattleBoard::toFallingAttack(Unit* unit, Skill skill) {
    if (!isLiving(unit))
        return;
    unit->stopActing();
    Action fall = unit->pose(unit->animations->skillAnim[kPoseFall]);
    if (!fall)
        return toIdleAction(unit);

    const Unit* target = unit->target.get();
    // Fixed when the fall begins; with no target present, the unit comes down at its goal.
    const Vec2 landing = (isPresent(target) ? target->getPosition() : unit->goal) + kBodyOffset;
    unit->bodySprite->runAction(std::move(fall));
    unit->runAction(sequence(moveTo(scaled(0.1f), landing), call([=, this] { toFallingComeBack(unit, skill); })));
}

void BattleBoard::toFallingComeBack(Unit* unit, Skill skill) {
    if (isLiving(unit))
        strikeAndJumpBack(unit, skill, kPoseRush, unit->getPosition() - ahead(unit->facing, kRecoil), 50);
}

void BattleBoard::toComebackAction(Unit* unit, Skill skill) {
    if (!isLiving(unit))
        return;
    // thenIdle rather than toIdleAction, so that the phase returns to Choose even if the unit
    // cannot go idle.
    if (!isPresent(unit->target.get()))
        return unit->runAction(thenIdle(unit));
    const Vec2 here = unit->getPosition();
    const Vec2 there = getNearPosition(unit, unit->target.get());
    // At a reach of 110 the factor is -0.2, which puts the landing 22 points farther from the
    // target.
    strikeAndJumpBack(unit, skill, kPoseComeback, between(here, there, -kComebackReach / reach(here, there)), 40);
}

void BattleBoard::strikeAndJumpBack(Unit* unit, Skill skill, SkillPose pose, Vec2 place, float height) {
    unit->stopActing();
    Action recoil = unit->pose(unit->animations->skillAnim[pose]);
    if (!recoil)
        return toIdleAction(unit);
    // The AI lets a Moving unit choose, so it is the Busy phase set by trySkill that keeps it out
    // until thenIdle.
    unit->actionState = ActionState::Moving;
    unit->moveFacing = Facing::Unset; // This is no walk that a step could carry on.
    unit->bodySprite->runAction(std::move(recoil));
    unit->runAction(
        sequence(thenStrike(unit, unit->target, skill), jumpTo(scaled(0.2f), place, height), thenIdle(unit)));
}

} // namespace game
