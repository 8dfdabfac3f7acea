/*
 * Tests the panel at the bottom of the battle screen: its scrolling lists, its buttons, its slide
 * up and down and its message log. Touches are sent at screen positions, so they pass through the
 * same ordering of board, panel and tab bar as a player's. Results are read from the user data,
 * where a press that got through leaves a level, a spent purse or a counted tap.
 */
#include "ScreenTest.h"
#include "state/Sounds.h"

namespace game {
namespace {

class BottomMenuTest : public ScreenTest {
protected:
    // One finger, one move and no time in between; any scrolling that follows happens in run().
    void swipe(Vec2 from, Vec2 by) {
        events().touchBegan(0, from);
        events().touchMoved(0, from + by);
        events().touchEnded(0, from + by);
    }
};

TEST_F(BottomMenuTest, EveryListComesToRestWithItsEndsInView) {
    for (const Size size : {Size{640, 1136}, Size{640, 960}, Size{768, 1024}}) {
        setDesignSize(size);
        enterBattle();
        for (int tab = 0; tab < kTabCount; ++tab) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << " at height " << size.height);
            press(battle().tabButtons[tab]);
            const TapMenuList& list = *menu().currentList;
            swipe({100, 100}, {0, 300});
            run(4);
            // The last row must rest above 106 and below half the height less 48, which is 520 on
            // a screen of 1136 and 432 on one of 960.
            const float lastRowY = list.menuObjs.back()->menuBar->centreOnScreen().y;
            EXPECT_GT(lastRowY, 58 + 48);
            EXPECT_LT(lastRowY, size.height / 2 - 48);

            swipe({100, 400}, {0, -300});
            run(4);
            EXPECT_NEAR(list.getPositionY(), 0, 1.5f);
        }
    }
}

TEST_F(BottomMenuTest, ADragOfMoreThanFifteenPointsIsNoPress) {
    user().warFunds = 1e6;
    enterBattle();
    const Vec2 button = menu().hammerObj->upgradeButton->centreOnScreen();
    swipe(button, {15.1f, 0});
    swipe(button, {0, -15.1f});
    EXPECT_EQ(user().unitLevel[kTapHammerRow], 1);
    // The limit holds for each axis by itself and includes 15: this drag is about 21 points long
    // and still counts as a press.
    swipe(button, {-15, 15});
    EXPECT_EQ(user().unitLevel[kTapHammerRow], 2);
}

TEST_F(BottomMenuTest, ButtonsHiddenUnderTheBoardTheFixedRowOrTheTabBarTakeNoPress) {
    user().orbs = 1e9;
    user().crystal = 100;
    user().chargeCount.fill(3000);
    enterBattle();
    // Scrolls the list until the centre of the button lies at height y, then presses there. The
    // full purse means that a press that got through would show.
    const auto pressAtHeight = [this](Tab tab, int index, float y) {
        const Node* button = reveal(tab, index).upgradeButton;
        menu().currentList->shift(0, y - button->centreOnScreen().y);
        press(button);
    };
    pressAtHeight(kShopTab, 5, 30);
    pressAtHeight(kShopTab, 1, 700);
    pressAtHeight(kCubeTab, 1, 520);
    EXPECT_EQ(user().orbs, 1e9);
    EXPECT_EQ(user().crystal, 100);
    // Of the three presses, the one at 700 lands on the board and counts as a tap.
    EXPECT_EQ(user().getAchieveValue(kAchieveTaps), 1);
}

TEST_F(BottomMenuTest, TheLoweredPanelLeavesTheScreenToTheBoardUntilATabIsPressed) {
    enterBattle();
    tap({320, 300});
    EXPECT_EQ(user().getAchieveValue(kAchieveTaps), 0);

    press(menu().menuToggle);
    run(kSlideTime);
    tap({320, 300});
    EXPECT_EQ(user().getAchieveValue(kAchieveTaps), 1);

    // A slide that interrupts another still ends in its place.
    press(battle().tabButtons[kMagicTab]);
    press(menu().menuToggle);
    press(battle().tabButtons[kCubeTab]);
    run(kSlideTime);
    EXPECT_EQ(menu().getPosition(), (Vec2{320, 568}));
    EXPECT_EQ(menu().menuToggle->getSelectedIndex(), 0);
}

TEST_F(BottomMenuTest, ThePanelStaysUpDuringAPauseAndTheFirstStepsOfTheTutorial) {
    for (const int step : {kTutorialOver, kTutorialHammer, kTutorialLevelUp}) {
        user().tutorialStep = step;
        enterBattle();
        // The pause is tried with the tutorial over and the two tutorial steps without a pause, so
        // each reason has to hold the panel by itself.
        data().paused = step == kTutorialOver;
        menu().menuToggle->activate();
        run(kSlideTime);

        EXPECT_FALSE(menu().isMenuDown) << "step " << step;
        EXPECT_EQ(menu().menuToggle->getSelectedIndex(), 0) << "step " << step;
        EXPECT_EQ(menu().getPosition(), (Vec2{320, 568})) << "step " << step;
        data().paused = false;
    }
    EXPECT_EQ(machine.audio.timesPlayed(kMenuOpenSound), 0);
}

TEST_F(BottomMenuTest, TheDungeonsTimeRunningOutLosesItAndEndsTheCharging) {
    startDungeonTrip();
    enterBattle();
    const TapMenuObj& soldier = row(kHeroTab, kSoldier);
    // Leaves 0.15 seconds, which run out during the next half second.
    user().spendDungeonTime(kDungeonSeconds - 0.15f);
    run(0.5f);
    ASSERT_TRUE(battle().isBattleOver());
    EXPECT_NE(battle().currentPopup, nullptr);

    const int charge = soldier.cooltimeCount;
    run(1);
    EXPECT_EQ(soldier.cooltimeCount, charge);
    // Losing the dungeon to the clock is not counted as a boss's time-out.
    EXPECT_EQ(user().getAchieveValue(kAchieveBossTimeOuts), 0);
}

TEST_F(BottomMenuTest, TheLogKeepsFiveLinesAndTypesWholeCharacters) {
    enterBattle();
    for (const char* line : {"1", "2", "3", "4", "5", "a\U00020BB7b"})
        menu().updateMessageString(line);
    // Six lines went in, so "1" has dropped out and "2" is the oldest. New lines enter at the
    // front.
    EXPECT_EQ(menu().messageLabels.back()->getString(), "2");

    // Each interval types one more character. U+20BB7 takes four bytes in UTF-8 and must appear in
    // one step, and the fourth interval finds the line complete and changes nothing.
    for (const char* typed : {"a", "a\U00020BB7", "a\U00020BB7b", "a\U00020BB7b"}) {
        menu().messageInterval();
        EXPECT_EQ(menu().messageLabels.front()->getString(), typed);
    }
}

} // namespace
} // namespace game
