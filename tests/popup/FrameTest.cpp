/*
 * Checks what the windows have in common: how they block touches, when they become ready, what
 * closes them and how they leave. A button spanning the screen lies beneath them, and pressesBelow
 * counts the touches that got through. Timing matters throughout, because a closed window stays in
 * the tree until it has slid out and must be inert by then.
 */
#include "PopupTest.h"
#include "engine/assets/SpriteFrameCache.h"
#include "state/Sounds.h"

namespace game {
namespace {

class PopupFrame : public PopupTest {
protected:
    // A button under all windows that covers the whole screen.
    PopupFrame() {
        spriteFrames().addSheet("ui/battle.plist");
        addButton(*addMenu(scene(), {0, 0}, -1), {"blackBG.png"}, counting(pressesBelow), {.scale = {40, 40}});
    }

    // "No" closes the window through its owner. "Yes" only counts, so the window stays open after
    // it.
    Handle<PopupLayer> question() {
        return PopupLayer::showPopLayer(
            "Sure?", "No", "Yes", [this](MenuItem*) { screen.removePop(); }, counting(agreements), true, true);
    }

    int pressesBelow = 0;
    int agreements = 0;
};

TEST_F(PopupFrame, ANoticeLetsTouchesPassAndLeavesWithAClick) {
    screen.addChild(PopupLayer::showPopLayer("Hello", 1.0f, kWhite))->setPosition({320, 568});
    // A delay of 1 second still leaves the notice standing at 1.4. It starts to go at about 1.5,
    // which is when the click sounds.
    run(1.4f);
    tapOn(label("Hello"));
    EXPECT_EQ(pressesBelow, 1);
    EXPECT_EQ(machine.audio.timesPlayed(kClickSound), 0);

    run(0.1f + kSlide);
    EXPECT_EQ(machine.audio.timesPlayed(kClickSound), 1);
    EXPECT_EQ(screen.getChildCount(), 0U);
}

TEST_F(PopupFrame, EachWindowBlocksTheScreenAndOnlySomeYieldToTheBackKeyOrATapBeside) {
    data().selectedUnit = kSoldier;
    // The two ready columns are read 0.4 and 0.55 seconds after opening. The upgrade window is not
    // ready at either time and still closes on a tap beside it, so the columns are independent.
    const struct {
        Handle<PopupLayer> window;
        bool readyAtOnce, readyOnceIn, closesOnATapBeside;
    } cases[] = {
        {PopupLayer::showPopLayer("Hello", "OK", nullptr, true), false, true, false},
        {question(), false, true, false},
        {PopupLayer::showChangeLocal(nullptr, nullptr), false, true, false},
        {PopupLayer::showInfo(kScout, false, &screen), true, true, true},
        {PopupLayer::showItemUpgrade({10, 12, 1}, 1, nullptr), false, false, true},
        {PopupLayer::showRebirthPop(0, nullptr), false, false, false},
        {PopupLayer::showEnterDungeonPop(), false, false, false},
        {PopupLayer::showDungeonClearPop({}), false, false, false},
        {PopupLayer::showDungeonLosePop(), false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        open(each.window);
        run(0.4f);
        EXPECT_EQ(each.window->isReady, each.readyAtOnce);
        run(0.15f);
        EXPECT_EQ(each.window->isReady, each.readyOnceIn);
        tap(kBesideTheWindow);
        EXPECT_EQ(screen.current == nullptr, each.closesOnATapBeside);

        // Does nothing for windows the tap has closed already.
        screen.removePop();
        run(kSlide);
        EXPECT_EQ(screen.getChildCount(), 0U);
    }
    EXPECT_EQ(pressesBelow, 0);
}

TEST_F(PopupFrame, AWindowThatIsSlidingOutTakesNoMorePresses) {
    openAndWait(question());
    tapOn(label("Yes"));
    EXPECT_EQ(agreements, 1);
    // This starts the slide out. The next tap still finds "Yes", and must neither count nor fall
    // through to the button below.
    tapOn(label("No"));
    tapOn(label("Yes"));
    EXPECT_EQ(agreements, 1);
    EXPECT_EQ(pressesBelow, 0);
}

TEST_F(PopupFrame, ATapBesideAClosingWindowDoesNotCloseItsSuccessor) {
    // The raised order keeps the closing window above its successor, so it meets the tap first.
    // Closing goes through the owner, which would remove whatever window is current by then.
    openAndWait(PopupLayer::showInfo(kScout, false, &screen)).setLocalZOrder(2000);
    open(question());
    tap(kBesideTheWindow);
    EXPECT_NE(screen.current, nullptr);
}

TEST_F(PopupFrame, AWindowClosedOnItsWayInNeverBecomesReady) {
    // The handle keeps the window alive after it has left the screen, so it can still be
    // questioned.
    const Handle<PopupLayer> window = &open(question());
    run(0.3f);
    screen.removePop();
    run(0.4f);
    EXPECT_FALSE(window->isReady);
    EXPECT_NE(window->getParent(), nullptr);
    run(0.15f);
    EXPECT_EQ(window->getParent(), nullptr);
}

} // namespace
} // namespace game
