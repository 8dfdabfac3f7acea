/*
 * Strikes units with chosen blows and checks what is taken off, which ailments follow and what a
 * death sets going. damageProcessUnit comes in two forms, with an attacker and without, and
 * several tests turn on that difference. Puppets have 1000 hp and no critical hits, so the
 * expected values can be worked out by hand.
 */
#include "BoardTest.h"

namespace game {
namespace {

using DamageTest = BoardTest;

// A critical hit adds 250 to the base of 100. In the fourth case the same 250 leaves 650 for the
// leap and its two buffs together, as the bonuses are summed and do not multiply one another.
TEST_F(DamageTest, BonusesOfABlowAddUp) {
    const struct {
        Skill skill;
        std::vector<Buff> buffs;
        int crit;
        double damage;
    } cases[] = {
        {Skill::Attack, {}, 0, 100},
        {Skill::Attack, {}, 101, 350},
        {Skill::Attack, {Buff::Berserk, Buff::Bullet2}, 0, 380},
        {Skill::Leap, {Buff::AttackUp, Buff::Bullet5}, 101, 1000},
        {Skill::Attack, {Buff::CastleMachine}, 0, 150},
    };
    const Unit* enemy = spawnDummies();
    for (const auto& blow : cases) {
        Unit* hero = puppet(kMeister);
        hero->crit = blow.crit;
        for (const Buff buff : blow.buffs)
            board->drawBuffUnit(hero, buff, 5);
        EXPECT_NEAR(BattleBoard::defSubDamage(hero, enemy, 100, blow.skill), blow.damage, 0.001);
    }
}

TEST_F(DamageTest, BlessDoublesABlowBeforeItIsCutAndATapAfter) {
    Unit* enemy = spawnDummies();
    Unit* hero = puppet(kSoldier);
    user().blessOn = true;
    // The blow becomes 201.2 and is cut to 201, whereas the tap is cut to 100 first and then
    // doubled to 200. The hit on the hero is not doubled.
    board->damageProcessUnit(hero, enemy, 100.6, Skill::Attack, true);
    board->damageProcessUnit(enemy, 100.6, Skill::Tap, false);
    board->damageProcessUnit(hero, 100, Skill::None, false);
    EXPECT_EQ(enemy->hp, kDummyHp - 201 - 200);
    EXPECT_EQ(hero->hp, 900);
    EXPECT_EQ(board->damageToEnemies, 401);
    // The 999,599 left are cut for display; rounding would give 999.60K.
    EXPECT_EQ(enemy->hpLabel.get()->getString(), "hp 999.59K");
}

// Without an attacker, Defence halves 100 to 50 and 3 to 1 but never goes below 1, and Berserk
// turns 100 into 120. Protect works the other way round and stops just the attacker's blow.
TEST_F(DamageTest, BuffsOfTheVictimTellHitsWithAnAttackerFromThoseWithout) {
    const struct {
        Buff buff;
        int damage;
        int withAttacker;
        int without;
    } cases[] = {{Buff::Defence, 1, 1, 1},
                 {Buff::Defence, 3, 3, 1},
                 {Buff::Defence, 100, 100, 50},
                 {Buff::Berserk, 100, 100, 120},
                 {Buff::Protect, 100, 0, 100}};
    Unit* attacker = puppet(kSoldier);
    for (const auto& hit : cases) {
        Unit* victim = puppet(kSoldier);
        board->drawBuffUnit(victim, hit.buff, 5);
        board->damageProcessUnit(attacker, victim, hit.damage, Skill::Attack, false);
        EXPECT_EQ(victim->hp, 1000 - hit.withAttacker);
        board->damageProcessUnit(victim, hit.damage, Skill::None, false);
        EXPECT_EQ(victim->hp, 1000 - hit.withAttacker - hit.without);
    }
    board->clearAllunits();
    EXPECT_TRUE(std::ranges::none_of(board->fieldUnits, isLiving));
}

TEST_F(DamageTest, StunAndPoisonComeOnceTheirDamageHasBuiltUp) {
    Unit* hero = puppet(kScout);
    for (const auto& [skill, ailment] : {std::pair{Skill::StunBolt, Buff::Stun}, {Skill::PoisonBlade, Buff::Poison}}) {
        Unit* victim = puppet(kSoldier);
        // A build-up of 400 is not yet enough; the single point that follows tips it over, brings
        // the ailment and sets the build-up back to 0.
        board->damageProcessUnit(hero, victim, 400, skill, false);
        EXPECT_EQ(ticksOf(victim, ailment), 0);
        board->damageProcessUnit(hero, victim, 1, skill, false);
        EXPECT_EQ(ticksOf(victim, ailment), 20);
        EXPECT_EQ(victim->stunBuildUp + victim->poisonBuildUp, 0);
    }
}

TEST_F(DamageTest, OnlyAHitWithoutAnAttackerBreaksIce) {
    Unit* enemy = spawnDummies();
    board->icingUnit(enemy);
    board->attackImpact(puppet(kSoldier), enemy, Skill::Attack);
    EXPECT_FALSE(enemy->canAct);
    board->touchBeganCheck({});
    EXPECT_TRUE(enemy->canAct);
    runFrames(1);
    EXPECT_TRUE(enemy->buffs.empty());
}

TEST_F(DamageTest, HitsByOrOnTheDeadDoNothing) {
    Unit* enemy = spawnDummies();
    Unit* fallen = puppet(kSoldier);
    Unit* hero = puppet(kSoldier);
    kill(fallen);
    board->damageProcessUnit(fallen, enemy, 100, Skill::Attack, true);
    EXPECT_EQ(board->damageToEnemies, 0);

    kill(enemy);
    // The killing blow was counted itself, so the sum starts afresh for the hits on the corpse.
    board->damageToEnemies = 0;
    for (int frame = 0; frame < 10; ++frame) {
        board->damageProcessUnit(hero, enemy, 100, Skill::Attack, true);
        runFrames(1);
    }
    EXPECT_EQ(board->damageToEnemies, 0);
    EXPECT_EQ(user().wave, 2) << "the death was started over";
}

TEST_F(DamageTest, TotalsAndLootStopAtTheTopOfTheirRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    stageRow(1, 1) = {.bossMulRate = 10, .monsterIndex1 = kGoblin, .hp = kTop, .rewardFunds = kTop};
    board->addBossMonster();
    user().blessOn = true;
    Unit* enemy = board->enemies.back();
    // The factor is a double because 10 * kTop would overflow int.
    EXPECT_EQ(enemy->hp, 10.0 * kTop);
    // One such blow alone exceeds the range of int, so the sum has to stay at the top and not wrap
    // round.
    for (int hit = 0; hit < 10; ++hit)
        board->damageProcessUnit(enemy, 1e12, Skill::None, false);
    EXPECT_EQ(board->damageToEnemies, kTop);
    run(0.2f);
    EXPECT_EQ(board->coins.at(0)->getUserData(), kTop);
}

TEST_F(DamageTest, ACorpseCanBeRevivedUntilItLeaves) {
    const Handle<Unit> early = puppet(kSoldier);
    const Handle<Unit> late = puppet(kSoldier);
    // Keeps slow ticks from counting during the second in which the units fall, so that the 39 and
    // the one more below are exact. The divider goes back to 0 before they start.
    holdSlowTick();
    board->clearAllunits();
    run(1);
    board->tickDivider = 0;
    EXPECT_EQ(screen.counters[kAchieveAlliesLost], 2);

    tick(39);
    board->resurrectionUnit(early);
    tick();
    // The fortieth tick has taken this corpse off the field, so reviving it changes nothing; the
    // handle still lets the test read it.
    board->resurrectionUnit(late);
    runFrames(1);
    EXPECT_EQ(early->hp, early->maxHp);
    EXPECT_EQ(early->bodySprite->getColor(), kWhite);
    EXPECT_FALSE(late->alive);
    EXPECT_THAT(board->fieldUnits, testing::ElementsAre(early));
}

TEST_F(DamageTest, AHeroRevivedWhileReelingFightsOn) {
    Unit* hero = join(kSoldier, 10);
    kill(hero);
    // Two frames catch the hero in its fall, before the loss is counted, as the counter at the end
    // shows.
    runFrames(2);
    board->resurrectionUnit(hero);
    run(0.5f); // With no enemy yet, since setting off for one would cancel the fall by itself.
    spawnDummies();
    EXPECT_TRUE(runUntil(20, [&] { return board->damageToEnemies > 0; }));
    EXPECT_EQ(screen.counters[kAchieveAlliesLost], 0);
    EXPECT_EQ(hero->shadowSprite->getOpacity(), kShadowOpacity);
}

} // namespace
} // namespace game
