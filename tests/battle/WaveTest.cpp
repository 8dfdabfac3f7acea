#include "BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using WaveTest = BoardTest;

TEST_F(WaveTest, HeroesFightThroughAStageAndItsBoss) {
    board->addBossMonster();
    for (const int kind : {kSoldier, kArcher, kSorcerer})
        join(kind, 60);
    ASSERT_TRUE(runUntil(300, [&] { return user().stage == 2; }));

    EXPECT_EQ(user().wave, 1);
    EXPECT_EQ(screen.waveChanges, 10);
    EXPECT_THAT(screen.messages, ElementsAre(StageMessage::StageClear));
    EXPECT_GE(screen.counters[kAchieveBossesKilled], 1);
    EXPECT_EQ(std::ssize(board->coins),
              10 * (screen.counters[kAchieveMonstersKilled] + screen.counters[kAchieveBossesKilled]));
    EXPECT_FALSE(board->rewardBoxes.empty());
    EXPECT_LE(board->enemies.size(), 7U);
    EXPECT_EQ(std::ssize(screen.menu->getChildren()), board->getAliveEnemyCount());

    user().wave = 1;
    ASSERT_TRUE(user().loadGame());
    EXPECT_TRUE(user().stage > 1 || user().wave > 1) << "progress was never saved";
}

TEST_F(WaveTest, ATapHitsEveryEnemyAndCollectsAllLoot) {
    user().cubes[kCubeWarFunds].level = 3;
    spawnDummies(2);
    board->touchBeganCheck({5, 5});
    for (const Unit* enemy : board->enemies)
        EXPECT_EQ(enemy->hp, kDummyHp - 10);

    kill(board->enemies[0]);
    run(2);
    EXPECT_EQ(user().wave, 1);
    board->touchBeganCheck({5, 5});
    EXPECT_EQ(screen.funds, 10 * 26);
    EXPECT_EQ(screen.orbs, 4 * 6);
    EXPECT_TRUE(board->coins.empty() && board->orbs.empty());
}

TEST_F(WaveTest, TwoThatDieTogetherArePaidFromTheirOwnWave) {
    user().wave = 9;
    spawnDummies(2);
    stageRow(1, 10).rewardFunds = 5000;
    killWave();
    EXPECT_EQ(user().wave, 10);
    EXPECT_EQ(screen.counters[kAchieveMonstersKilled], 2);
    ASSERT_EQ(board->coins.size(), 20U);
    EXPECT_EQ(board->coins.back()->getUserData(), 20);
}

TEST_F(WaveTest, ASkippedBossBringsTheOtherWavesRoundAndRound) {
    user().wave = kBossWave;
    spawnDummies(2);
    board->clearAllBoss();
    EXPECT_EQ(screen.waveChanges, 1);
    EXPECT_EQ(board->stageInfo, &stageRow(1, kBossWave));

    screen.isBossSkipped = true;
    board->clearAllBoss();
    EXPECT_TRUE(board->coins.empty());
    for (const int wave : {2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) {
        EXPECT_EQ(board->stageInfo, &stageRow(1, wave)) << wave;
        killWave();
    }
    EXPECT_EQ(user().wave, kBossWave);
    EXPECT_TRUE(board->rewardBoxes.empty());
}

TEST_F(WaveTest, TheDungeonsTwoBossesFollowEachOther) {
    data().dungeonMode = true;
    data().dungeonBossKind = kFrancia;
    user().dungeonClearCount = 150;
    board->addBossMonster();
    EXPECT_EQ(board->enemies.back()->hp, 2'050'000'000);
    killWave();

    Unit* dragon = board->enemies.back();
    EXPECT_EQ(dragon->kind, kMeteorDragon);
    EXPECT_EQ(dragon->hp, 2'250'000'000);
    EXPECT_EQ(dragon->attack, 37750);
    kill(dragon);
    killWave();
    EXPECT_EQ(screen.dungeonsWon, 1);
    EXPECT_EQ(board->getAliveEnemyCount(), 0);
    EXPECT_EQ(user().wave, 1);
}

TEST_F(WaveTest, StageOneThousandIsTheFirstAgainButHarder) {
    user().stage = 1000;
    const Unit* enemy = spawnDummies();
    EXPECT_EQ(enemy->hp, kDummyHp + 16'000'000);
    EXPECT_EQ(enemy->attack, 365);
    user().blessOn = true;
    killWave();
    EXPECT_EQ(board->coins.at(0)->getUserData(), 2 * 28020);
}

TEST_F(WaveTest, AMissingRowStillGivesAWaveThatEnds) {
    data().stageTable.erase("1_01");
    board->addBossMonster();
    board->touchBeganCheck({});
    run(0.2f);
    EXPECT_EQ(user().wave, 2);
}

TEST_F(WaveTest, WhatABoxCanHoldDependsOnStageAndBless) {
    const auto openBoxes = [&] {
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
    EXPECT_EQ(user().hearts, kMaxHearts);
    EXPECT_GT(screen.counters[kAchieveHearts], kMaxHearts);
    EXPECT_EQ(screen.counters[kAchieveBoxesOpened], 300);
}

TEST_F(WaveTest, EveryTileTurnsToTheNewGround) {
    board->changeMapTileImage(7);
    run(0.6f);
    for (const Sprite* tile : board->mapTiles) {
        ASSERT_EQ(tile->getSpriteFrame()->name, "tile_07.png");
        ASSERT_EQ(tile->getScaleY(), 1);
    }
}

} // namespace
} // namespace game
