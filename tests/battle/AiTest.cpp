/*
 * Puts units on an empty board and checks how they choose targets, skills and places to go. Some
 * tests call one decision of the board directly and look at its result; others let frames run
 * until the choice shows on the field or on the recording screen. Puppets start without skills and
 * are steered by hand, while units that come straight from join act by themselves.
 */
#include "BoardTest.h"
#include "engine/core/Random.h"

namespace game {
namespace {

using AiTest = BoardTest;

TEST_F(AiTest, AStepGoesAStrideTowardTheTargetOrBacksOffInsideTheRange) {
    Unit* enemy = spawnDummies();
    Unit* hero = puppet(kSoldier);
    hero->target = enemy;
    const Vec2 spot = kFieldCentre + Vec2{-40, -10};
    // The numbers are distances to the left of the spot beside the enemy. From 200 the goal lies
    // at 110, a stride of 90; from 45 it is the spot itself; from 30 the hero backs off to 60.
    for (const auto& [before, after] : {std::pair{200.0f, 110.0f}, {45, 0}, {30, 60}}) {
        hero->setPosition(spot - Vec2{before, 0});
        EXPECT_NEAR(distance(BattleBoard::resultGoalPos(hero), spot - Vec2{after, 0}), 0, 0.001f) << before;
    }
    hero->speed = 12;
    data().battleSpeed = 2;
    EXPECT_FLOAT_EQ(BattleBoard::resultMoveSpeed(hero, hero->getPosition() + Vec2{0, 45}), 2 * 1.415f);

    // A flyer is approached at the hero's own height: y stays at 50, and x ends 40 short of the
    // enemy.
    enemy->flying = true;
    hero->setPosition(kFieldCentre + Vec2{-300, 50});
    EXPECT_EQ(BattleBoard::getNearPosition(hero, enemy), (kFieldCentre + Vec2{-40, 50}));
}

TEST_F(AiTest, EachConditionFindsItsUnit) {
    spawnDummies(2);
    Unit* seeker = puppet(kHealer, {0, -100});
    Unit* scratched = puppet(kSoldier, {10, -100});
    Unit* hurt = puppet(kSoldier, {20, -100});
    Unit* weakest = puppet(kSoldier, {300, -100});
    Unit* fallen = puppet(kSoldier, {5, -100});
    // The seeker is the weakest of all, yet must not find itself. With a maximum of 1000, an ally
    // at 900 counts as hurt and one at 901 does not.
    seeker->hp = 1;
    scratched->hp = 901;
    hurt->hp = 900;
    weakest->hp = 100;
    kill(fallen);

    const auto find = [&](Condition condition) { return board->getTargetByCondition(seeker, condition); };
    EXPECT_EQ(find(Condition::NearestEnemy), board->enemies[0].get()) << "a tie goes to the first";
    EXPECT_EQ(find(Condition::FarthestEnemy), board->enemies[0].get());
    EXPECT_EQ(find(Condition::HurtAlly), hurt);
    EXPECT_EQ(find(Condition::WeakestAlly), weakest);
    EXPECT_EQ(find(Condition::DeadAlly), fallen);
    EXPECT_THAT(find(Condition::RandomAlly), testing::AnyOf(scratched, hurt, weakest));

    seeker->setPositionX(kFieldCentre.x - 1);
    EXPECT_EQ(find(Condition::FarthestEnemy), board->enemies[1].get());
    scratched->hp = hurt->hp = weakest->hp = 1'000'000;
    EXPECT_EQ(find(Condition::WeakestAlly), nullptr);
}

TEST_F(AiTest, AGroupHealListsAtMostSixWithinATileOfItsTarget) {
    Unit* cleric = puppet(kCleric, {-180, 0});
    // Stands exactly one tile off and joins before the crowd, so if it counted it would push
    // crowd[5] off the end of the list.
    puppet(kSoldier, {kTile, 0});
    std::vector<Unit*> crowd;
    for (const float x : {0.0f, 44.0f, -44.0f, 1.0f, 2.0f, 3.0f, 4.0f})
        crowd.push_back(puppet(kSoldier, {x, 0}));
    cleric->target = crowd.front();
    cleric->currentSkill = Skill::GroupHeal;

    ASSERT_TRUE(board->skillSearchTarget(cleric));
    ASSERT_EQ(cleric->skillTargets.size(), 6U);
    EXPECT_EQ(cleric->skillTargets.front().get(), crowd[0]);
    EXPECT_EQ(cleric->skillTargets.back().get(), crowd[5]);
}

TEST_F(AiTest, EveryHeroWalksUpAndLandsItsAttack) {
    spawnDummies();
    for (int kind = kSoldier; kind <= kWizard; ++kind) {
        Unit* hero = puppet(kind, {-290, 70});
        // The attack is the number of the kind, so the damage of a hit tells who struck it; a
        // critical hit would blur that, but puppet has set crit to 0.
        hero->attack = kind;
        hero->setResetMacro();
    }
    run(12);
    for (int kind = kSoldier; kind <= kWizard; ++kind)
        EXPECT_GT(screen.hitsByDamage[kind], 0) << kind;
}

TEST_F(AiTest, ABlowThatCannotBeStruckHandsTheUnitBack) {
    Unit* hero = puppet(kSoldier);
    for (const auto blow : {&BattleBoard::toAttackAction, &BattleBoard::toFallingAttack,
                            &BattleBoard::toFallingComeBack, &BattleBoard::toComebackAction}) {
        // Set again in each round, because the round before has left the unit choosing and idle.
        // There is no enemy on the field, so the blow has nobody to strike.
        hero->aiPhase = AiPhase::Busy;
        hero->actionState = ActionState::Casting;
        (board->*blow)(hero, Skill::Attack);
        runFrames(2);
        EXPECT_EQ(hero->aiPhase, AiPhase::Choose);
        EXPECT_EQ(hero->actionState, ActionState::Idle);
    }
}

TEST_F(AiTest, ASkillNeedsItsLevelAndAChargeAboveItsMaximum) {
    spawnDummies();
    Unit* novice = join(kWarrior, 19);
    Unit* veteran = join(kWarrior, 20);
    novice->setPosition({0, 0});
    novice->skillCooldown[0] = 2 * novice->skillCooldownMax[0];
    veteran->skillCooldown[0] = veteran->skillCooldownMax[0];

    // Called before any time passes, while the charge still equals its maximum, which is not
    // enough yet.
    board->searchingTargetProcess(veteran);
    EXPECT_EQ(veteran->currentSkill, Skill::Attack);
    run(1);
    EXPECT_GT(ticksOf(veteran, Buff::AttackUp), 0) << "a charge that stands on its maximum must go on";
    EXPECT_LT(veteran->skillCooldown[0], veteran->skillCooldownMax[0]);
    EXPECT_EQ(ticksOf(novice, Buff::AttackUp), 0);
}

TEST_F(AiTest, ARandomPickDrawsItsNumberEvenForASkillThatIsCharging) {
    spawnDummies();
    Unit* alchemist = join(kAlchemist, 50);
    puppet(kSoldier);
    puppet(kSoldier);
    seedRandom(5);
    board->searchingTargetProcess(alchemist);
    EXPECT_EQ(alchemist->currentSkill, Skill::Attack);
    // The next number shows how far the choosing has moved the generator on; the same seed and two
    // draws must lead to it again.
    const int afterChoosing = randomInt(0, 1 << 30);

    seedRandom(5);
    randomInt(0, 1); // The haste potion's slot picks one of the two allies,
    randomInt(0, 1); // and so does the attack potion's.
    EXPECT_EQ(randomInt(0, 1 << 30), afterChoosing);
}

TEST_F(AiTest, ASummonerWaitsWhileFiveOfItsSummonsStand) {
    spawnDummies();
    Unit* necromancer = join(kNecromancer, 50);
    necromancer->skillCooldown[0] = 2 * necromancer->skillCooldownMax[0];
    board->mopCount = 5;
    // The necromancer is alone on the field, so a second unit must be a summon.
    const auto hasSummoned = [&] { return board->fieldUnits.size() > 1; };
    EXPECT_FALSE(runUntil(15, hasSummoned));
    board->mopCount = 4;
    EXPECT_TRUE(runUntil(15, hasSummoned));
}

TEST_F(AiTest, ThievesFetchCoinsAndHealersOrbs) {
    board->addCoinObj(kFieldCentre, {-300, 100}, 7);
    board->addCoinObj(kFieldCentre, {200, -50}, 20);
    board->addOrbObj(kFieldCentre, {0, 200}, 3);
    join(kThief, 1);
    EXPECT_TRUE(runUntil(60, [&] { return screen.funds == 27; }));
    // The orbs have lain there all the while, so the thief must have passed them over.
    EXPECT_EQ(screen.orbs, 0);
    join(kHealer, 1);
    EXPECT_TRUE(runUntil(60, [&] { return screen.orbs == 3; }));
}

TEST_F(AiTest, AnEnemyWandersUnlessStunned) {
    Unit* enemy = spawnDummies();
    // spawnDummies has set the timer to INFINITY to keep the enemy in place; at 0 the stun alone
    // has to hold it for the first 59 seconds.
    enemy->actionTimer = 0;
    board->drawBuffUnit(enemy, Buff::Stun, 120);
    const auto hasMoved = [&] { return enemy->getPosition() != kFieldCentre; };
    EXPECT_FALSE(runUntil(59, hasMoved));
    EXPECT_TRUE(runUntil(60, hasMoved));
    EXPECT_TRUE(runUntil(10, [&] { return enemy->actionState == ActionState::Idle; }));
    EXPECT_LT(distance(enemy->getPosition(), enemy->goal), 1);
}

} // namespace
} // namespace game
