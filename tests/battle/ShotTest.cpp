/*
 * Checks the shots of heroes and flyers: when they strike, how an arrow turns in flight, and who
 * is hit when the target is dead or the board has stopped. The draw methods are called directly,
 * through member pointers where a table covers several, so no unit has to choose its attack. A
 * test then runs the clock and reads the damage done to enemies or the count of hits kept by
 * damage value.
 */
#include "BoardTest.h"

namespace game {
namespace {

using ShotTest = BoardTest;
using Shoot = void (BattleBoard::*)(Unit*, Skill);

TEST_F(ShotTest, EachShotStrikesAfterItsOwnFlightAtTheTimeScale) {
    // The shooter's hand is level with the enemy's chest and 950 points from it.
    const struct {
        Shoot shoot;
        Skill skill;
        // Flight time at a time scale of 1. The test runs at 2, which makes a flight twice as
        // long, so the bolt of 1 s lands after 2 s of run().
        float seconds;
    } cases[] = {
        {&BattleBoard::drawArrow, Skill::Attack, 0.2f},      {&BattleBoard::drawBolt, Skill::Attack, 1},
        {&BattleBoard::drawBolt, Skill::RapidVolley, 0.5f},  {&BattleBoard::drawBullet, Skill::Attack, 0.613f},
        {&BattleBoard::drawKnife, Skill::ThrowKnife, 0.91f}, {&BattleBoard::drawBottle, Skill::Attack, 2.85f},
        {&BattleBoard::drawFireBall, Skill::Attack, 0.25f},  {&BattleBoard::drawEnergyBall, Skill::Attack, 0.25f},
        {&BattleBoard::drawCannonSlug, Skill::Attack, 0.8f},
    };
    data().battleSpeed = 2;
    holdSlowTick();
    Unit* shooter = puppet(kArcher, {-950, 0});
    shooter->target = spawnDummies();
    for (const auto& shot : cases) {
        // Cleared for each shot; otherwise the damage of the one before would fail the check made
        // just before impact.
        board->damageToEnemies = 0;
        std::invoke(shot.shoot, board, shooter, shot.skill);
        run(2 * shot.seconds - 0.03f);
        EXPECT_EQ(board->damageToEnemies, 0) << shot.seconds;
        run(0.06f);
        EXPECT_GT(board->damageToEnemies, 0) << shot.seconds;
    }
}

TEST_F(ShotTest, AnArrowTurnsThroughItsCourseFromTheSideItIsShotFrom) {
    holdSlowTick();
    Unit* enemy = spawnDummies();
    const auto flyingArrow = [this]() -> Sprite* {
        // The arrow is found by its picture, because drawArrow hands nothing back here.
        for (const Handle<Node>& child : board->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (sprite && sprite->getSpriteFrame()->name == "arrowSpr.png")
                return sprite;
        }
        return nullptr;
    };
    // From the left it flies to the right. Its turn against the course from the hand to the chest is given at the shot
    // and halfway, in degrees of a whole turn.
    for (const auto& [fromCentre, atTheShot, halfway] :
         {std::tuple{Vec2{-400, 0}, -30.0f, 0.0f}, std::tuple{Vec2{400, 0}, 30.0f, 15.0f}}) {
        Unit* archer = puppet(kArcher, fromCentre);
        archer->target = enemy;
        board->drawArrow(archer, Skill::Attack);
        Sprite* arrow = flyingArrow();
        ASSERT_TRUE(arrow);
        // The course is taken at the shot, while the arrow is still at the hand; later positions
        // would give another angle.
        const float course = BattleBoard::getArrowAngle(arrow->getPosition(), enemy->getPosition() + kBodyOffset);
        // The remainder brings the difference into -180 to 180, so an arrow at 359.995 degrees too
        // many counts as 0.005 short.
        EXPECT_NEAR(std::remainder(arrow->getRotation() - course - atTheShot, 360.0f), 0, 0.01);
        run(0.1f);
        EXPECT_NEAR(std::remainder(arrow->getRotation() - course - halfway, 360.0f), 0, 1);
        run(0.2f);
        EXPECT_FALSE(flyingArrow());
    }
}

TEST_F(ShotTest, OnlyACannonFiresAtTheDeadAndItsSlugHitsWhoeverIsLeft) {
    Unit* fallen = spawnDummies(2);
    Unit* shooter = puppet(kCannoneer);
    shooter->target = fallen;
    kill(fallen);

    // An equal node count shows that the arrow at a dead target is not even created, rather than
    // created and left without effect.
    const int nodes = Node::liveCount();
    board->drawArrow(shooter, Skill::Attack);
    EXPECT_EQ(Node::liveCount(), nodes);
    board->drawCannonSlug(shooter, Skill::Attack);
    run(1);
    EXPECT_EQ(screen.hitsByDamage[kHeroAttack], 1);
}

TEST_F(ShotTest, AFlyerShotStrikesEveryLivingEnemyWhereverItLandsWhileTheBoardRuns) {
    // Each shot has a damage of its own, so that the hits tell them apart.
    using FlyerShot = void (BattleBoard::*)(const AirPlane*, const Unit*, int);
    const struct {
        FlyerShot shoot;
        int damage;
        bool firesAtTheDead;
    } cases[] = {
        {&BattleBoard::drawCannonBomb, 71, true},
        {&BattleBoard::drawFireBall, 72, false},
        {&BattleBoard::drawEarthBall, 73, true},
        {&BattleBoard::drawMagicBall, 74, false},
    };
    holdSlowTick();
    Unit* fallen = spawnDummies(2);
    Unit* standing = board->enemies.front();
    // The survivor is moved 500 by 300 points off, so a hit on it from a shot at the fallen one
    // does not come from standing close.
    standing->setPosition(fallen->getPosition() + Vec2{500, 300});
    kill(fallen);
    AirPlane* flyer = board->addChild(create<AirPlane>(kAirShip, 1, 100, kFieldCentre), kFlyerBand);

    for (const auto& shot : cases) {
        std::invoke(shot.shoot, board, flyer, fallen, shot.damage);
        std::invoke(shot.shoot, board, flyer, standing, shot.damage);
    }
    run(4);
    // Each kind was shot at the fallen and at the standing dummy, and one enemy is alive to be
    // hit. A kind that fires at the dead therefore scores 2, the others 1.
    for (const auto& shot : cases)
        EXPECT_EQ(screen.hitsByDamage[shot.damage], shot.firesAtTheDead ? 2 : 1) << shot.damage;

    for (const auto& shot : cases)
        std::invoke(shot.shoot, board, flyer, standing, shot.damage);
    board->state = BoardState::Stopped;
    // Cleared after the second volley is in the air. Reading a missing key with [] would add an
    // entry, so the map is only asked whether it is empty.
    screen.hitsByDamage.clear();
    run(4);
    EXPECT_TRUE(screen.hitsByDamage.empty());
}

} // namespace
} // namespace game
