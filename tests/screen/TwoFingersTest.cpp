/*
 * Checks touches that overlap or follow each other within a frame. Each test lays a resting finger
 * on a button, changes the screen by a tap, a key or a direct call, then lifts the finger and
 * checks that the late release does no harm. The hold must come before the change, because the
 * button's place is read at that moment.
 */
#include "ScreenTest.h"
#include "screen/panels/OptionLayer.h"

namespace game {
namespace {

// One finger rests on a button while the other changes the screen around it.
class TwoFingers : public ScreenTest {
protected:
    // Keeps the button's centre as it is now, so release ends the touch at the same point even if
    // the button has since moved or gone.
    void hold(const Node* button) {
        heldAt = button->centreOnScreen();
        events().touchBegan(kRestingFinger, heldAt);
    }

    void release() { events().touchEnded(kRestingFinger, heldAt); }

private:
    static constexpr int kRestingFinger = 1;
    Vec2 heldAt;
};

TEST_F(TwoFingers, ATapOnTheFieldNeverBuysFromARowScrolledOutOfSightThere) {
    // The funds are ample, so a level still at 1 cannot be put down to want of money.
    user().warFunds = 1e6;
    user().unitLevel[kTapHammerRow] = 50;
    enterBattle();
    menu().currentList->setPositionY(400);

    hold(row(kHeroTab, kSoldier).upgradeButton);
    tap({5, 300});
    release();
    EXPECT_EQ(user().unitLevel[heroRow(kSoldier)], 1);
}

TEST_F(TwoFingers, APauseCannotFreezeAClosingWindowOverThePauseButton) {
    enterBattle();
    hold(battle().pauseToggle);
    press(row(kHeroTab, kSoldier).infoButton);
    ASSERT_NE(battle().currentPopup, nullptr);
    pressBack();
    // No time runs between the back key and this release, so the window is still on its way out
    // when the finger lifts.
    release();
    EXPECT_FALSE(director().isPaused());

    // A notice covers nothing.
    run(kSlideTime);
    battle().showConnectFailed();
    press(battle().pauseToggle);
    EXPECT_TRUE(director().isPaused());
}

TEST_F(TwoFingers, TheWayToTheTitleCannotCarryOffTheTreasureAndLeaveTheDungeonOpen) {
    startDungeonTrip(true);
    enterBattle();
    battle().optionLayer->showOptionPop(true);
    battle().optionLayer->toTitleCallback();
    run(kSlideTime);

    hold(findText(*battle().optionLayer->currentPop, localText(text::kOk)));
    // The result arrives while the finger is on the question's OK button. Lifting it three seconds
    // later must not start the change to the title.
    battle().dragonDungeonResult(true);
    run(3);
    release();
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(TwoFingers, TwoTapsWithinOneFrameBuyAChargedShopItemOnce) {
    constexpr int kAirShipsItem = 6;
    user().orbs = 1e6;
    user().chargeCount[kAirShipsItem] = 3000;
    enterBattle();
    const Node* buy = reveal(kShopTab, kAirShipsItem).upgradeButton;

    // No frame runs between the two taps, so the second must be refused without waiting for the
    // screen to update.
    for (int taps = 0; taps < 2; ++taps) {
        hold(buy);
        release();
    }
    EXPECT_EQ(user().airPlaneCount, 3);
}

} // namespace
} // namespace game
