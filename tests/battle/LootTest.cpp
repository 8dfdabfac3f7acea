/*
 * Checks the loot of a fight, from coins and orbs thrown on the field to reward boxes and the
 * notices they show. The tests drop loot on the board, collect it with a tap through
 * touchBeganCheck or open a box directly with getItemBox, and then read the totals that the screen
 * and the user have gathered. Those totals add up over a test, so a check either allows for
 * earlier rounds or resets them.
 */
#include "BoardTest.h"

#include <set>

namespace game {
namespace {

using LootTest = BoardTest;

TEST_F(LootTest, ATapHitsEveryEnemyAndCollectsAllLoot) {
    user().cubes[kCubeWarFunds].level = 3;
    spawnDummies(2);
    board->touchBeganCheck({5, 5});
    for (const Unit* enemy : board->enemies)
        EXPECT_EQ(enemy->hp, kDummyHp - 10);

    // One dummy is left standing when the wave is read. The second tap then picks up ten coins of
    // 26 and four orbs of 6.
    kill(board->enemies[0]);
    run(2);
    EXPECT_EQ(user().wave, 1);
    board->touchBeganCheck({5, 5});
    EXPECT_EQ(screen.funds, 10 * 26);
    EXPECT_EQ(screen.orbs, 4 * 6);
    EXPECT_TRUE(board->coins.empty() && board->orbs.empty());
}

TEST_F(LootTest, LootComesToRestWhereItWasThrown) {
    // The second argument is an offset from the first, not a position: the coin ends at the centre
    // plus (-300, 100).
    board->addCoinObj(kFieldCentre, {-300, 100}, 1);
    run(0.15f);
    EXPECT_GT(board->coins[0]->getPositionY(), kFieldCentre.y + 90) << "the top of the first bounce";
    run(1.7f);
    EXPECT_LT(distance(board->coins[0]->getPosition(), kFieldCentre + Vec2{-300, 100}), 0.01f);
}

TEST_F(LootTest, WhatABoxCanHoldDependsOnStageAndBless) {
    const auto openBoxes = [&] {
        // With a hundred boxes a round, a prize that can turn up is very unlikely to be missed.
        for (int box = 0; box < 100; ++box)
            board->dropItemBox(kFieldCentre);
        board->touchBeganCheck({});
    };
    const auto rarePrizes = [&] {
        return std::array{screen.heroLevels, screen.hammerLevels, screen.hammerSeconds, user().getAirPlaneCount()};
    };
    user().stage = 10;
    openBoxes();
    EXPECT_GT(screen.funds, 0);
    EXPECT_GT(screen.orbs, 0);
    EXPECT_THAT(rarePrizes(), testing::Each(0));

    user().stage = 11;
    user().blessOn = true;
    openBoxes();
    EXPECT_THAT(rarePrizes(), testing::Each(testing::Gt(0)));
    EXPECT_EQ(user().hearts, 0);

    user().blessOn = false;
    openBoxes();
    // Hearts stop at their maximum, but the achievement goes on counting those won beyond it.
    EXPECT_EQ(user().hearts, kMaxHearts);
    EXPECT_GT(screen.counters[kAchieveHearts], kMaxHearts);
    EXPECT_EQ(screen.counters[kAchieveBoxesOpened], 300);
}

TEST_F(LootTest, ABoxNamesItsPrizeInPlainTextOfOneSizeInEveryLanguage) {
    for (const int language : {kEnglish, kThai}) {
        data().localType = language;
        board->dropItemBox(kFieldCentre);
        board->getItemBox(board->rewardBoxes.back());
        // The notice is taken to be the newest child of the board; the check of its order stops
        // the test if another node is there.
        const Handle<Node> notice = board->getChildren().back();
        ASSERT_EQ(notice->getLocalZOrder(), kTapOrder);
        const auto* line = dynamic_cast<const Label*>(notice->getChildren().at(0).get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getFontSize(), 18) << language;
        EXPECT_EQ(line->getOutline(), 0) << language;
    }
}

TEST_F(LootTest, ABoxsNoticeFadesAwayWithItsWords) {
    board->dropItemBox(kFieldCentre);
    board->getItemBox(board->rewardBoxes.back());
    const Handle<Node> notice = board->getChildren().back();
    const Handle<Node> line = notice->getChildren().at(0);
    float seconds = 0;
    for (const float sample : {1.0f, 1.3f, 1.5f}) {
        // The samples are times since the box was opened, so only the difference is run: 1.0, then
        // 0.3, then 0.2 s.
        run(sample - seconds);
        seconds = sample;
        EXPECT_NEAR(line->getOpacity(), notice->getOpacity(), 8) << sample;
    }
    EXPECT_LT(line->getOpacity(), 128);
    run(0.2f);
    EXPECT_EQ(notice->getParent(), nullptr);
}

TEST_F(LootTest, ABoxPaysByTheStageInTenEqualPieces) {
    user().stage = 7;
    user().cubes[kCubeWarFunds].level = 5;
    std::set<std::int64_t> funds;
    std::set<std::int64_t> orbs;
    for (int box = 0; box < 300; ++box) {
        board->dropItemBox(kFieldCentre);
        board->touchBeganCheck({});
        // Taking the totals back to zero after each box makes the sets hold single payouts, not
        // running sums. A zero comes from a box that held something else.
        funds.insert(std::exchange(screen.funds, 0));
        orbs.insert(std::exchange(screen.orbs, 0));
    }
    // Funds come as 8 to 12 pieces of 150, orbs as 4 to 16 pieces of 10.
    EXPECT_THAT(funds, testing::ElementsAre(0, 1200, 1350, 1500, 1650, 1800));
    EXPECT_THAT(orbs, testing::ElementsAre(0, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160))
        << "the seven that the stage adds are the remainder";
}

} // namespace
} // namespace game
