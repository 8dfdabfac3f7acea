#include "BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using WaveTest = BoardTest;

TEST_F(WaveTest, HeroesFightThroughAStageAndItsBoss) {
    board->addBossMonster();
    user().unitLevel[kTapHammerRow] = 60;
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
    user().dungeonClearCount = 150;
    startDungeonTrip();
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
    EXPECT_EQ(user().dungeonClearCount, 151) << "the board wins the prize, whatever screen it has";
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

TEST_F(WaveTest, WhoeverJoinsComesOutOfSmokeOfItsOwnSize) {
    user().dragons[0] = {.level = 1, .hp = 1};
    const std::pair<int, float> smokes[] = {
        {kSoldier, 0.5f}, {kWizard, 0.5f}, {kAirShip, 0.5f}, {kRedDragonFlyer, 0.5f}, {kAirShipEntry, 2.0f}};
    for (const auto& [kind, scale] : smokes) {
        board->addJoinUnit(kind, true);
        const Node& joined = kind == kAirShip || kind == kRedDragonFlyer ? static_cast<Node&>(*board->airPlanes.back())
                                                                         : *board->fieldUnits.back();
        const Sprite* smoke = nullptr;
        for (const Handle<Node>& child : board->getChildren()) {
            if (child->getLocalZOrder() == kFlyerBand && child->getPosition() == joined.getPosition() + Vec2{0, 40})
                smoke = dynamic_cast<const Sprite*>(child.get());
        }
        ASSERT_NE(smoke, nullptr) << kind;
        EXPECT_EQ(smoke->getScaleX(), scale) << kind;
        EXPECT_EQ(smoke->getScaleY(), scale) << kind;
    }
    // Nothing of kind 26 walks the field in play, so it has no pictures of its own there.
    std::erase_if(machine.log.absences,
                  [](const std::string& asset) { return asset == "unit/unit_.plist" || asset.starts_with("unit__"); });
}

TEST_F(WaveTest, AMissingRowStillGivesAWaveThatEnds) {
    data().stageTable.erase("1_01");
    board->addBossMonster();
    board->touchBeganCheck({});
    run(0.2f);
    EXPECT_EQ(user().wave, 2);
}

} // namespace
} // namespace game
