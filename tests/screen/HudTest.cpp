#include "ScreenTest.h"
#include "screen/panels/DragonInfoLayer.h"
#include "state/AwayPay.h"
#include "state/Sounds.h"

namespace game {
namespace {

using HudTest = ScreenTest;

// The picture of the first sprite centred at a point whose picture begins so, or "" where none shows.
std::string pictureAt(const Node& root, std::string_view prefix, Vec2 point) {
    if (!root.isVisible())
        return "";
    const auto* sprite = dynamic_cast<const Sprite*>(&root);
    if (sprite && sprite->getSpriteFrame()->name.starts_with(prefix) && distance(sprite->centreOnScreen(), point) < 1)
        return sprite->getSpriteFrame()->name;
    for (const Handle<Node>& child : root.getChildren()) {
        if (std::string found = pictureAt(*child, prefix, point); !found.empty())
            return found;
    }
    return "";
}

constexpr Vec2 kStripMiddle{320, 1096};

TEST_F(HudTest, AStageBossOrTheDungeonIsFoughtFromTheFirstFrame) {
    struct Case {
        int wave;
        bool inDungeon;
        float bossSeconds;
    };
    // The boss's time is the stage's rule, 30 s and 5 for each level of the cube, whenever the screen is built.
    for (const Case& each : {Case{1, false, 50}, Case{kBossWave, false, 50}, Case{1, true, 3600}}) {
        SCOPED_TRACE(each.wave + 100 * each.inDungeon);
        user().wave = each.wave;
        user().cubes[kCubeBossTime].level = 4;
        user().endDungeon();
        if (each.inDungeon)
            startDungeonTrip();
        enterBattle();

        const bool isBoss = each.wave == kBossWave || each.inDungeon;
        EXPECT_EQ(battle().isBossStage, isBoss);
        EXPECT_EQ(battle().bossExitButton->isVisible(), isBoss);
        EXPECT_EQ(battle().bossTimeLeft, each.bossSeconds);
        EXPECT_EQ(shows(localText(text::kBossTitle)), isBoss);
        EXPECT_EQ(pictureAt(scene(), "dragonDungeonMark", kStripMiddle).empty(), !each.inDungeon);
        EXPECT_EQ(pictureAt(scene(), "stage_", kStripMiddle).empty(), each.inDungeon);

        const bool isGrown = each.wave == kBossWave && !each.inDungeon;
        ASSERT_FALSE(board().enemies.empty());
        for (const Unit* enemy : board().enemies) {
            EXPECT_EQ(enemy->getScaleX(), isGrown ? 1.5f : 1);
            const Color3B tint = isGrown ? Color3B{255, 200, 164} : kWhite;
            EXPECT_EQ(enemy->bodySprite->getColor(), tint);
        }
    }
}

TEST_F(HudTest, TheStageStripCyclesThroughItsPicturesAndShowsNoStageZero) {
    struct Case {
        int stage;
        int tileSet; // Of the map, which the strip follows once a wave has been refreshed.
        std::array<std::string_view, 3> atEntry;
        std::array<std::string_view, 3> afterRefresh;
    };
    const Case cases[] = {
        {1, 1, {"stage_01.png", "stage_02.png", ""}, {"stage_01.png", "stage_02.png", ""}},
        {27, 3, {"stage_01.png", "stage_02.png", "stage_26.png"}, {"stage_03.png", "stage_04.png", "stage_02.png"}},
        {26, 26, {"stage_26.png", "stage_01.png", "stage_25.png"}, {"stage_26.png", "stage_01.png", "stage_25.png"}},
    };
    const std::array<Vec2, 3> places{kStripMiddle, kStripMiddle + Vec2{60, 0},
                                     kStripMiddle - Vec2{60, 0}}; // This, next, last.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stage);
        user().stage = each.stage;
        enterBattle();
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(pictureAt(scene(), "stage_", places[place]), each.atEntry[place]) << place;

        data().mapTileSet = each.tileSet;
        battle().updateStageInfo();
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(pictureAt(scene(), "stage_", places[place]), each.afterRefresh[place]) << place;
    }
}

TEST_F(HudTest, ABadgeCountsWhatIsNewWithASoundAndNeverFallsBelowNothing) {
    user().stage = kRebirthStage; // The cubes' tab tells of the rebirth that is now possible.
    enterBattle();
    const MenuItem& cubeTab = *battle().tabButtons[kCubeTab];
    EXPECT_EQ(battle().badgeCounts[kCubeTab], 1);
    EXPECT_NE(findText(cubeTab, "1"), nullptr);

    const int sounds = machine.audio.timesPlayed(kBadgeSound);
    battle().updateAlarmIcon(kCubeTab, -5);
    EXPECT_EQ(battle().badgeCounts[kCubeTab], 0);
    EXPECT_EQ(findText(cubeTab, "0"), nullptr);
    EXPECT_EQ(machine.audio.timesPlayed(kBadgeSound), sounds);

    battle().updateAlarmIcon(kCubeTab, 2);
    EXPECT_NE(findText(cubeTab, "2"), nullptr);
    EXPECT_EQ(machine.audio.timesPlayed(kBadgeSound), sounds + 1);
}

TEST_F(HudTest, TheBestStageSetsTheMultiplierOfWarFunds) {
    const std::array<std::pair<int, int>, 7> cases{
        {{9, 1}, {10, 1}, {19, 1}, {20, 2}, {999, 99}, {1009, 100}, {5000, 100}}};
    for (const auto& [bestStage, multiplier] : cases) {
        user().bestStage = bestStage;
        enterBattle();
        EXPECT_EQ(user().fundsMultiplier, multiplier) << bestStage;
    }
    user().stage = 35;
    enterBattle();
    EXPECT_EQ(user().bestStage, 5000);
    user().bestStage = 20;
    enterBattle();
    EXPECT_EQ(user().bestStage, 35);
    EXPECT_EQ(user().fundsMultiplier, 3);
}

TEST_F(HudTest, OnlyMoreThanTenWarFundsEarnedAwayAreOffered) {
    for (const double funds : {10.0, 10.5}) {
        user().awayFunds = funds;
        enterBattle();
        run(kSlideTime);
        EXPECT_EQ(isOnScreen(battle().rewardBoxButton), funds > 10) << funds;
    }
}

TEST_F(HudTest, ABossThatOutlastsItsTimeIsFarmedForUntilItIsCalledBack) {
    user().stage = 50;
    user().wave = kBossWave;
    user().cubes[kCubeBossTime].level = 4;
    enterBattle();
    run(49.5f); // A scene that opens on the boss has the cube's bonus, as every boss does.
    EXPECT_FALSE(battle().isBossSkipped);
    run(1);
    EXPECT_TRUE(battle().isBossSkipped);
    EXPECT_TRUE(shows(localText(text::kFightBoss)));
    EXPECT_EQ(user().getAchieveValue(kAchieveBossTimeOuts), 1);

    press(battle().bossExitButton);
    EXPECT_FALSE(battle().isBossSkipped);
    EXPECT_NEAR(battle().bossTimeLeft, 50, 0.2f);
}

// A boss whose hit points reach nothing before its time runs out is beaten, though it reels for a moment longer, and
// neither the time nor a finger on the boss button in that moment lets it get away.
TEST_F(HudTest, ABossFelledInTheLastMomentOfItsTimeIsBeaten) {
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        user().resetData();
        user().tutorialStep = kTutorialOver;
        user().stage = 5;
        user().wave = kBossWave;
        enterBattle();
        board().enemies.back()->hp = 1;
        battle().bossTimeLeft = 0.01f;
        board().touchBeganCheck({});
        if (pressed)
            battle().bossExitCallback();
        run(1);
        EXPECT_EQ(user().stage, 6);
        EXPECT_EQ(user().wave, 1);
        EXPECT_FALSE(battle().isBossSkipped);
        EXPECT_EQ(board().coins.size(), 10U);
        EXPECT_EQ(user().getAchieveValue(kAchieveBossTimeOuts), 0);
    }
}

TEST_F(HudTest, TheBossButtonActsOnlyDuringABossWave) {
    enterBattle();
    battle().bossExitCallback();
    EXPECT_FALSE(battle().isBossSkipped);
}

TEST_F(HudTest, DamagePerSecondIsTheMeanOfTheLastHundredSecondsHoweverLarge) {
    enterBattle();
    const auto dealEachSecond = [this](int damage, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            board().damageToEnemies = damage;
            battle().dpsCheckUpdate(1);
        }
    };
    dealEachSecond(2'000'000'000, 3);
    EXPECT_EQ(user().dps, 2'000'000'000);
    dealEachSecond(0, 99);
    EXPECT_EQ(user().dps, 20'000'000);
    EXPECT_EQ(user().maxDPS, 2'000'000'000);
}

TEST_F(HudTest, FourHeartsBlessForAMinute) {
    user().hearts = kMaxHearts;
    enterBattle();
    run(59);
    EXPECT_TRUE(user().blessOn);
    EXPECT_TRUE(shows("0:00:01"));
    run(1);
    EXPECT_FALSE(user().blessOn);
    EXPECT_EQ(user().hearts, 0);
}

TEST_F(HudTest, HammerTimeRunsWhileSwitchedOnAndItsPlaceIsThenTaken) {
    user().hammerTime = 3;
    user().airPlaneCount = 1;
    enterBattle();
    run(1);
    const Vec2 firstPlace = battle().hammerButton->centreOnScreen();
    press(battle().hammerButton);
    run(5);
    EXPECT_EQ(user().hammerTime, 2);

    press(battle().hammerButton);
    run(5);
    EXPECT_EQ(user().getAchieveValue(kAchieveHammerTimeUsed), 3);
    EXPECT_FALSE(user().hammerOn);
    EXPECT_FALSE(isOnScreen(battle().hammerButton));
    EXPECT_EQ(battle().airplaneButton->centreOnScreen(), firstPlace);
}

TEST_F(HudTest, EveryLandingPulsesItsCounterWhichSettlesAtItsOwnSize) {
    enterBattle();
    for (const bool isOrb : {false, true}) {
        SCOPED_TRACE(isOrb);
        const Label& counter = isOrb ? *menu().orbsLabel : *menu().fundsLabel;
        const Vec2 purse{director().getDesignSize().width / 2 + counter.getPositionX(),
                         director().getDesignSize().height / 2 + 24};
        // The second lands while the counter shrinks back from the first.
        for (const float away : {100, 160}) {
            if (isOrb)
                battle().gatherOrb(purse + Vec2{0, away}, 5, 1);
            else
                battle().gatherCoin(purse + Vec2{0, away}, 5);
        }
        int pulses = 0;
        float last = counter.getScaleX();
        bool wasGrowing = false;
        for (int frame = 0; frame < 60; ++frame) {
            runFrames(1);
            const bool isGrowing = counter.getScaleX() > last;
            pulses += isGrowing && !wasGrowing;
            wasGrowing = isGrowing;
            last = counter.getScaleX();
        }
        EXPECT_EQ(pulses, 2);
        EXPECT_EQ(counter.getScaleX(), 1);
    }
    EXPECT_EQ(user().warFunds, 10);
    EXPECT_EQ(user().orbs, 10);
}

TEST_F(HudTest, TheOptionLockHoldsTheDragonPanelShutAndOutlastsTheScene) {
    user().dragons[0] = {.level = 1, .hp = 1};
    enterBattle();
    press(battle().optionLockToggle);
    enterBattle();
    press(battle().dragonButton);
    EXPECT_FALSE(battle().dragonLayer->isShowPop);

    press(battle().optionLockToggle);
    press(battle().dragonButton);
    EXPECT_TRUE(battle().dragonLayer->isShowPop);
}

TEST_F(HudTest, OnlyThreeAirShipsFlyAtOnce) {
    user().airPlaneCount = 5;
    enterBattle();
    run(kSlideTime);
    for (int i = 0; i < 4; ++i)
        press(battle().airplaneButton);
    EXPECT_EQ(board().getAirPlaneCount(), 3);
    EXPECT_EQ(user().airPlaneCount, 2);
}

TEST_F(HudTest, TheServersTimeRunsOnOnlyOnceItIsKnown) {
    enterBattle();
    run(3);
    EXPECT_EQ(user().lastServerTime, 0);
    user().dps = 1000; // A party that deals no damage earns nothing in any case.
    answerTime("2026-01-01 12:00:00");
    EXPECT_EQ(user().awayFunds, 0);

    const int known = user().lastServerTime;
    run(3);
    EXPECT_EQ(user().lastServerTime, known + 3);
}

// The reward is the player's at the press, whether it waited when the screen was built, came with a late reply, or
// both: the away funds and orbs are paid as ten flights of a tenth each, remainders dropped, and saved with nothing
// left waiting; a second press pays nothing, and the coins that fly after add nothing.
TEST_F(HudTest, TheAwayRewardIsPaidAndSavedAtThePressOnceAndItsCoinsAddNothing) {
    // A server time from long before and a party that deals damage have the reply pay for two days, the most it pays,
    // at 12 war funds and 8 orbs a kill.
    const struct {
        const char* waiting;
        double awayFunds, awayOrbs;
        int awaySeconds, lastServerTime, dps;
        double paidFunds, paidOrbs;
        int fundsCollected, orbsCollected; // The counters, which stop at their first goals.
    } cases[] = {
        {"from the last run", 1005, 57, 60, 0, 0, 1000, 50, 1000, 50},
        {"from the late reply", 0, 0, 0, 1, 1000, 69'120, 46'080, 10'000, 1000},
        {"from both", 1005, 57, 60, 1, 1000, 70'100, 46'120, 10'000, 1000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.waiting);
        user().resetData();
        user().tutorialStep = kTutorialOver;
        user().awayFunds = each.awayFunds;
        user().awayOrbs = each.awayOrbs;
        user().awaySeconds = each.awaySeconds;
        user().lastServerTime = each.lastServerTime;
        user().dps = each.dps;
        enterBattle();
        answerTime("2026-01-01 12:00:00"); // To the request that the start sent.
        run(kSlideTime);
        const double funds = user().warFunds;
        const double orbs = user().orbs;

        press(battle().rewardBoxButton);
        press(battle().rewardBoxButton);
        for (const SaveRecord& record : {savedRecord(), static_cast<const SaveRecord&>(user())}) {
            EXPECT_EQ(record.warFunds, funds + each.paidFunds);
            EXPECT_EQ(record.orbs, orbs + each.paidOrbs);
            EXPECT_EQ(record.awayFunds + record.awayOrbs + record.awaySeconds, 0);
        }
        run(2);
        EXPECT_EQ(user().warFunds, funds + each.paidFunds);
        EXPECT_EQ(user().orbs, orbs + each.paidOrbs);
        EXPECT_EQ(user().getAchieveValue(kAchieveFundsCollected), each.fundsCollected);
        EXPECT_EQ(user().getAchieveValue(kAchieveOrbsCollected), each.orbsCollected);
        EXPECT_FALSE(isOnScreen(battle().rewardBoxButton));
    }
}

// The time away that a late reply brings fills the shop's charges, as it would have at the start.
TEST_F(HudTest, ALateReplyFillsTheShopsCharges) {
    user().lastServerTime = 1;
    enterBattle();
    const TapMenuObj& shopRow = row(kShopTab, 1);
    EXPECT_LT(shopRow.cooltimeCount, shopRow.cooltimeMax);
    answerTime("2026-01-01 12:00:00");
    EXPECT_EQ(shopRow.cooltimeCount, shopRow.cooltimeMax);
}

TEST_F(HudTest, WhatWaitedFromTheLastRunIsOfferedAtOnceAndTheServersTimeOffersMoreOnceItIsTaken) {
    user().awayFunds = 1000;
    user().awaySeconds = 60;
    user().lastServerTime = 1;
    enterBattle();
    run(kSlideTime);
    press(battle().rewardBoxButton);
    run(2);
    EXPECT_EQ(savedRecord().warFunds, 1000);
    EXPECT_EQ(savedRecord().awayFunds, 0);

    user().dps = 1000; // The screen has measured none in the seconds played, and no damage earns nothing away.
    answerTime("2026-01-01 12:00:00");
    const double funds = std::floor(user().awayFunds / 10) * 10;
    ASSERT_GT(funds, 10);
    EXPECT_EQ(user().awaySeconds, kMostAwaySeconds);
    run(kSlideTime);
    press(battle().rewardBoxButton);
    run(2);
    EXPECT_EQ(savedRecord().warFunds, 1000 + funds);
}

} // namespace
} // namespace game
