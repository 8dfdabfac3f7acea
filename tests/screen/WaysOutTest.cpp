#include "ScreenTest.h"
#include "screen/panels/DragonInfoLayer.h"
#include "state/FileOperation.h"

#include <filesystem>

namespace game {
namespace {

class WaysOutTest : public ScreenTest {
protected:
    void enterBattleWithDungeonDueIn(int seconds) {
        user().serverTimeReceived = true;
        user().dungeonDoor.countdown = seconds;
        user().crystal = 1000;
        enterBattle();
    }

    // A new player past the tutorial, with no save file, so that a save must be made to be found.
    static void startAfresh() {
        std::filesystem::remove(FileOperation::getFilePath());
        user().resetData();
        user().tutorialStep = kTutorialOver;
    }

    // Fells the dungeon's last boss with one tap, its reel still to come.
    void fellTheLastBoss() {
        board().enemies.back()->hp = 1;
        board().touchBeganCheck({});
    }

    void goToTheTitleAndBack() {
        battle().goToTitle();
        run(kFadeTime);
        ASSERT_EQ(scene().name, "title");
        enterBattle();
    }
};

TEST_F(WaysOutTest, TheBackKeyAsksBeforeLeavingAndCancelIsFinal) {
    enterBattle();
    pressBack();
    pressBack(); // The question is still dropping in.
    run(kSlideTime);
    ASSERT_NE(battle().currentPopup, nullptr);

    const TextNode* ok = findText(*battle().currentPopup, localText(text::kOk));
    pressInPopup(text::kCancel);
    press(ok);
    run(kFadeTime);
    ASSERT_EQ(scene().name, "battle");

    pressBack();
    run(kSlideTime);
    pressInPopup(text::kOk);
    run(kFadeTime);
    EXPECT_EQ(scene().name, "title");
    EXPECT_EQ(user().getBattleScene(), nullptr);
}

TEST_F(WaysOutTest, NothingOfTheOldBattleReachesTheRebornPlayer) {
    startAfresh();
    startDungeonTrip();
    user().stage = 120;
    user().hammerTime = 1000;
    user().chargeCount.fill(500);
    enterBattle();
    const int crystals = saturate(user().getRewardCrystalSumValue());
    press(battle().tabButtons[kCubeTab]);
    press(menu().crystalObj->upgradeButton);
    run(kSlideTime);
    battle().gatherCoin(menu().fundsLabel->centreOnScreen() + Vec2{0, 80}, 50);
    pressInPopup(text::kRebirth);
    run(kFadeTime);

    EXPECT_EQ(scene().name, "prologue");
    EXPECT_FALSE(user().dungeonMode());
    const SaveRecord saved = savedRecord();
    EXPECT_EQ(saved.crystal, crystals);
    EXPECT_EQ(saved.stage, 1);
    EXPECT_EQ(saved.warFunds, 50);
    EXPECT_EQ(saved.hammerTime, 1000);
    EXPECT_EQ(saved.chargeCount[0], 0);
    EXPECT_EQ(saved.rebirthCount, 1);
}

TEST_F(WaysOutTest, VipDaysClaimedJustBeforeLeavingAreGrantedAndSaved) {
    user().achieve[kAchieveHammerTimeUsed].value = user().getAchieveGoal(kAchieveHammerTimeUsed);
    enterBattle();
    press(reveal(kAchievementTab, kAchieveHammerTimeUsed).upgradeButton);
    EXPECT_EQ(user().airPlaneCount, 30);
    EXPECT_EQ(user().vipDays, 0);

    battle().goToTitle();
    run(2);
    EXPECT_EQ(savedRecord().vipDays, 1);
}

// What was picked up is the player's though it is still flying to the purse: whichever way the battle is left, it
// counts once, before the save that leaving makes.
TEST_F(WaysOutTest, LootInTheAirCountsOnceWhicheverWayTheBattleIsLeft) {
    enum class Way { ToTheTitle, IntoTheDungeon, OutOfTheDungeon, ByARebirth };
    const struct {
        Way way;
        bool saves;
    } ways[] = {
        {Way::ToTheTitle, false}, {Way::IntoTheDungeon, true}, {Way::OutOfTheDungeon, true}, {Way::ByARebirth, true}};
    for (const auto& each : ways) {
        SCOPED_TRACE(static_cast<int>(each.way));
        startAfresh();
        if (each.way == Way::OutOfTheDungeon)
            startDungeonTrip();
        enterBattleWithDungeonDueIn(0);
        run(2);
        const Vec2 field{320, 1000}; // About a second's flight from the purse.
        battle().gatherCoin(field, 50);
        battle().gatherCoin(field, 70);
        battle().gatherOrb(field, 9, 1);
        run(0.5f);
        switch (each.way) {
        case Way::ToTheTitle: battle().goToTitle(); break;
        case Way::IntoTheDungeon:
            battle().enterDungeonCallback();
            run(kSlideTime);
            press(findText(*battle().currentPopup, "200"));
            break;
        case Way::OutOfTheDungeon: battle().sceneEndProcess(); break;
        case Way::ByARebirth: battle().processRebirthCallback(); break;
        }
        if (each.saves) {
            const SaveRecord saved = savedRecord();
            EXPECT_EQ(saved.warFunds, 120);
            EXPECT_EQ(saved.orbs, 9);
        } else {
            EXPECT_FALSE(std::filesystem::exists(FileOperation::getFilePath()));
        }
        run(2 * kFadeTime);
        EXPECT_EQ(user().warFunds, 120);
        EXPECT_EQ(user().orbs, 9);
        if (each.way != Way::ByARebirth) { // Which offers the achievements anew.
            EXPECT_EQ(user().getAchieveValue(kAchieveFundsCollected), 120);
            EXPECT_EQ(user().getAchieveValue(kAchieveOrbsCollected), 9);
        }
    }
}

// A save counts the loot in the air as the player's, in the purse and toward the counter of war funds or orbs
// collected, and its landing after the save adds nothing more to either.
TEST_F(WaysOutTest, ASaveWhileLootFliesCountsItOnce) {
    const struct {
        double SaveRecord::*purse;
        int counter;
        double amount;
    } loot[] = {{&SaveRecord::warFunds, kAchieveFundsCollected, 50}, {&SaveRecord::orbs, kAchieveOrbsCollected, 9}};
    const auto expectCounted = [&loot](std::string_view what, const SaveRecord& record, bool counted) {
        for (const auto& [purse, counter, amount] : loot) {
            SCOPED_TRACE(testing::Message() << what << ", counter " << counter);
            EXPECT_EQ(record.*purse, counted ? amount : 0);
            EXPECT_EQ(record.achieve[counter].value, counted ? amount : 0);
        }
    };
    enterBattle();
    battle().gatherCoin({320, 1000}, 50);
    battle().gatherOrb({320, 1000}, 9, 2);
    user().saveGame();
    expectCounted("in flight", user(), false);
    expectCounted("saved in flight", savedRecord(), true);

    run(2);
    user().saveGame();
    expectCounted("saved after landing", savedRecord(), true);
    expectCounted("landed", user(), true);
}

// The days of a claim are there exactly once in any save from the claim on, though the server's time for their ticket
// comes a second later.
TEST_F(WaysOutTest, ASaveInTheSecondAfterAVipClaimHasItsDayOnce) {
    user().achieve[kAchieveHammerTimeUsed].value = user().getAchieveGoal(kAchieveHammerTimeUsed);
    enterBattle();
    press(reveal(kAchievementTab, kAchieveHammerTimeUsed).upgradeButton);
    EXPECT_EQ(user().vipDays, 0);
    user().saveGame(); // As a cleared wave might.
    const SaveRecord claimed = savedRecord();
    EXPECT_EQ(claimed.vipDays, 1);
    EXPECT_NE(claimed.ticketExpireDate, 0);
    EXPECT_EQ(claimed.achieve[kAchieveHammerTimeUsed].level, 1);
    EXPECT_EQ(claimed.airPlaneCount, 30);

    run(1.5f);
    EXPECT_EQ(user().vipDays, 1);
    EXPECT_EQ(savedRecord().vipDays, 1);
    EXPECT_EQ(savedRecord().airPlaneCount, 30);
}

TEST_F(WaysOutTest, TheDungeonAndDragonButtonsRestDuringAPauseWhichEndsWithTheScene) {
    user().dragons[0] = {.level = 1, .hp = 1};
    enterBattleWithDungeonDueIn(0);
    run(2);
    press(battle().pauseToggle);
    press(battle().dungeonButton);
    press(battle().dragonButton);
    EXPECT_EQ(battle().currentPopup, nullptr);
    EXPECT_FALSE(battle().dragonLayer->isShowPop);

    enterBattle();
    EXPECT_FALSE(data().paused);
    EXPECT_FALSE(director().isPaused());
}

TEST_F(WaysOutTest, TheDungeonIsAnnouncedInItsLastHourAndOpensForThoseWhoCanPay) {
    enterBattleWithDungeonDueIn(3601);
    run(1.8f);
    EXPECT_FALSE(isOnScreen(battle().dungeonButton));
    run(1);
    EXPECT_TRUE(isOnScreen(battle().dungeonButton));
    EXPECT_TRUE(shows("59:59"));

    user().dungeonDoor.countdown = 1;
    user().crystal = user().getDungeonCost() - 1;
    run(3);
    EXPECT_FALSE(battle().dungeonButton->isEnabled());
    ++user().crystal;
    run(1);
    EXPECT_TRUE(battle().dungeonButton->isEnabled());
    EXPECT_EQ(user().getDungeonCountdown(), 10800);
}

TEST_F(WaysOutTest, AnOpeningThatFallsDueInsideTheDungeonWaits) {
    startDungeonTrip();
    enterBattleWithDungeonDueIn(1);
    run(3);
    EXPECT_FALSE(battle().dungeonButton->isEnabled());

    battle().sceneEndProcess();
    run(2 * kFadeTime);
    EXPECT_TRUE(battle().dungeonButton->isEnabled());
}

// The prize is the player's from the blow that fells the dungeon's last boss: it is saved at that frame, once, and
// neither the time running out nor the button while the boss reels and falls can lose the dungeon.
TEST_F(WaysOutTest, TheDungeonIsWonAndItsPrizeSavedAtTheBlowThatFellsItsLastBoss) {
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        startAfresh();
        startDungeonTrip(true);
        enterBattle();
        user().spendDungeonTime(kDungeonSeconds - 0.01f);
        fellTheLastBoss();
        const SaveRecord atTheBlow = savedRecord();
        EXPECT_EQ(atTheBlow.dungeonClearCount, 1);
        EXPECT_EQ(atTheBlow.orbs, 1'000'000);
        EXPECT_EQ(atTheBlow.warFunds, 20'000'000);
        EXPECT_EQ(std::ranges::count_if(atTheBlow.dragons, [](const DragonSlot& dragon) { return dragon.level == 1; }),
                  1);

        if (pressed)
            battle().bossExitCallback();
        run(3);
        ASSERT_NE(battle().currentPopup, nullptr);
        EXPECT_NE(findText(*battle().currentPopup, "+1M"), nullptr); // The box of the clear, not the wipe-out.
        EXPECT_EQ(user().dungeonClearCount, 1);
        EXPECT_EQ(savedRecord(), atTheBlow);
    }
}

// A way out taken while the dungeon's last boss reels from the blow that felled it settles the blow: the prize, won at
// the blow, stays the player's once, and the clear window, which only shows it and leads back, does not open on the
// screen being left.
TEST_F(WaysOutTest, LeavingInTheLastBossReelOpensNoClearWindowAndKeepsThePrize) {
    enum class Way { ToTheTitle, ByARebirth };
    const struct {
        Way way;
        int confirm;
        const char* nextScene;
    } ways[] = {{Way::ToTheTitle, text::kOk, "title"}, {Way::ByARebirth, text::kRebirth, "prologue"}};
    for (const auto& each : ways) {
        SCOPED_TRACE(each.nextScene);
        startAfresh();
        user().stage = 120; // Where a rebirth is offered.
        startDungeonTrip(true);
        enterBattle();
        if (each.way == Way::ToTheTitle) {
            pressBack();
        } else {
            press(battle().tabButtons[kCubeTab]);
            press(menu().crystalObj->upgradeButton);
        }
        run(kSlideTime);
        fellTheLastBoss();
        pressInPopup(each.confirm);
        EXPECT_EQ(battle().currentPopup, nullptr) << "a window on the screen being left";

        run(kFadeTime);
        EXPECT_EQ(scene().name, each.nextScene);
        EXPECT_FALSE(user().dungeonMode());
        EXPECT_EQ(user().dungeonClearCount, 1);
        EXPECT_EQ(savedRecord().dungeonClearCount, 1);
    }
}

TEST_F(WaysOutTest, NothingReplacesTheDungeonsFirstResult) {
    startDungeonTrip();
    enterBattle();
    battle().dragonDungeonResult(true);
    const PopupLayer* result = battle().currentPopup;
    ASSERT_NE(result, nullptr);

    battle().bossExitCallback();
    battle().showInfoPop(kSoldier);
    pressBack();
    EXPECT_EQ(battle().currentPopup, result);
}

// The fee buys one hour and at most one prize. The title leaves an undecided dungeon with the time its clock had left,
// and a won one is over, whenever the title is confirmed.
TEST_F(WaysOutTest, OneFeeGivesOneHourAndAtMostOnePrizeHoweverTheTitleIsUsed) {
    user().crystal = user().getDungeonCost() + 60;
    ASSERT_TRUE(user().enterDungeon());
    user().dungeonBossFelled();
    enterBattle();
    run(2);
    user().spendDungeonTime(3000);
    run(0.5f);
    const float left = battle().bossTimeLeft;
    EXPECT_LT(left, 600);
    goToTheTitleAndBack();
    EXPECT_TRUE(user().dungeonMode());
    EXPECT_EQ(battle().bossTimeLeft, left) << "the hour goes on from where it was";
    EXPECT_EQ(board().enemies.back()->kind, kMeteorDragon);

    fellTheLastBoss();
    runFrames(1);
    goToTheTitleAndBack(); // In the boss's reel, before the banner.
    EXPECT_FALSE(user().dungeonMode());
    EXPECT_NE(board().enemies.back()->kind, kMeteorDragon);
    EXPECT_EQ(user().dungeonClearCount, 1);
    EXPECT_EQ(user().orbs, 1'000'008) << "the prize, and the boss's orbs, which no one was left to pick up";
    EXPECT_EQ(user().crystal, 60);
    goToTheTitleAndBack();
    EXPECT_FALSE(user().dungeonMode());
    EXPECT_EQ(user().dungeonClearCount, 1);
}

} // namespace
} // namespace game
