/*
 * Checks what happens on the board's slow tick and at the pace of the time scale: taps of the
 * hammer, poison, harm from close enemies, fire, and the wear and shots of flyers. Most tests set
 * up units, call tick() for an exact number of steps and compare HP. The hammer and the flyers'
 * shots are watched over running time instead.
 */
#include "BoardTest.h"

namespace game {
namespace {

using SlowTickTest = BoardTest;

TEST_F(SlowTickTest, HammerTimeTapsAtAPaceSetByTheTimeScale) {
    spawnDummies();
    user().hammerOn = true;
    runFrames(3);
    // A larger scale is slower. In two seconds it allows a tap every 0.25, 0.5 or 1 s, hence 8, 4
    // and 2.
    for (const auto& [scale, taps] : {std::pair{0.5f, 8}, {1.0f, 4}, {2.0f, 2}}) {
        data().battleSpeed = scale;
        board->damageToEnemies = 0;
        run(2);
        EXPECT_EQ(board->damageToEnemies, taps * user().getTapDamage()) << scale;
    }
    board->state = BoardState::Stopped;
    board->damageToEnemies = 0;
    run(2);
    EXPECT_EQ(board->damageToEnemies, 0);
}

TEST_F(SlowTickTest, PoisonTakesATwentiethButAtLeastFiveUntilItWearsOff) {
    Unit* strong = puppet(kSoldier);
    Unit* weak = puppet(kSoldier);
    weak->hp = 60;
    board->drawBuffUnit(strong, Buff::Poison, 1);
    board->drawBuffUnit(weak, Buff::Poison, 2);
    // The strong one loses 1000 / 20 = 50 once. For the weak one 60 / 20 = 3 is raised to 5,
    // twice, down to 50; the third tick finds no poison and its colour is back.
    tick(3);
    EXPECT_EQ(strong->hp, 950);
    EXPECT_EQ(weak->hp, 50);
    EXPECT_EQ(weak->bodySprite->getColor(), kWhite);
}

TEST_F(SlowTickTest, AnEnemyHurtsThoseCloseToItUnlessFrozen) {
    Unit* enemy = spawnDummies();
    enemy->attack = 70;
    // The two stand one point apart, on either side of the limit of the enemy's reach.
    const Unit* close = puppet(kSoldier, {-139, -10});
    const Unit* clear = puppet(kSoldier, {-140, -10});
    tick();
    board->icingUnit(enemy);
    // Frozen, the enemy does no harm: a second hit would leave 860.
    tick();
    EXPECT_EQ(close->hp, 930);
    EXPECT_EQ(clear->hp, 1000);
    EXPECT_EQ(screen.counters[kAchieveDamageTaken], 70);
}

TEST_F(SlowTickTest, FireBurnsOncePerRingPointAndNearbyFiresMerge) {
    const Unit* enemy = spawnDummies();
    board->makeFireObject(kFieldCentre, 30, Side::Player, 1, 250);
    // An offset of 15 on both axes still merges; the one zone takes the new flame's scale of 2.
    board->makeFireObject(kFieldCentre + Vec2{15, -15}, 2, Side::Player, 2, 1);
    ASSERT_EQ(board->fireZones.size(), 1U);
    EXPECT_EQ(board->fireZones[0]->flameSprite->getScaleX(), 2);
    board->makeFireObject(kFieldCentre + Vec2{16, 0}, 9, Side::Enemy, 1, 1);

    tick(3);
    EXPECT_EQ(enemy->hp, kDummyHp - 2 * 200) << "two points of the ring, for one tick, at the top level of 100";
    EXPECT_EQ(board->fireZones.size(), 1U);
}

TEST_F(SlowTickTest, FlyersTireAndADragonThenNeedsRepair) {
    spawnDummies();
    stageRow(1, 1).att = 40;
    // A reference to the user's own slot, which outlives the flyer on the board and so can be read
    // after it is gone.
    DragonSlot& dragon = user().dragons[0] = {.level = 1, .hp = 70};
    board->addJoinUnit(kAirShip, true);
    board->addJoinUnit(kRedDragonFlyer, true);
    board->airPlanes[0]->hp = 2;

    // In two ticks the dragon pays 40 once, 70 to 30. The third tick would take it below zero, so
    // it stops at 0 and the repair timer starts.
    tick(2);
    EXPECT_EQ(board->getAirPlaneCount(), 0);
    EXPECT_EQ(dragon.hp, 30) << "it sits out the tick in which the ship falls";
    tick();
    EXPECT_EQ(board->getDragonFromIndex(kRedDragonFlyer), nullptr);
    EXPECT_EQ(dragon, (DragonSlot{.level = 1, .hp = 0, .repairTimer = 216000}));
}

TEST_F(SlowTickTest, EveryFlyersShotHitsBothEnemies) {
    spawnDummies(2);
    user().dragons.fill({.level = 1, .hp = 1});
    for (const int kind : {kAirShip, kRedDragonFlyer, kEarthDragonFlyer, kMeteorDragonFlyer}) {
        board->addJoinUnit(kind, false);
        // The entry is created here with 0 and a map does not move its entries, so the reference
        // sees later hits.
        const int& hits = screen.hitsByDamage[user().getAirCannonDagame(kind)];
        EXPECT_TRUE(runUntil(30, [&] { return hits > 0; })) << kind;
        EXPECT_EQ(board->enemies[0]->hp, board->enemies[1]->hp);
        // Leaves the board without flyers, so the next kind is again the only one shooting.
        board->removeAirPlaneUnit(board->airPlanes.front());
    }
}

} // namespace
} // namespace game
