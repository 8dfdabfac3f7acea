/*
 * Sends taps and raw touches through the dispatcher and reads back, as a short string, who
 * answered and in which order. Menu items append their letter when they fire and listeners append
 * a mark when a touch begins, so one string shows both the winner and whether the touch was
 * swallowed.
 */
#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Vec2 kSpot{100, 100};
constexpr Vec2 kElsewhere{400, 400};

// Capitals are items that fired, and '.' is a touch that reached the listener.
class Input : public support::EngineTest {
protected:
    MenuItem* addItem(char name, int menuOrder) {
        Menu* menu = addMenu(scene(), {}, menuOrder);
        MenuItem* item = addNode(*menu, make<MenuItem>([this, name](MenuItem*) { heard += name; }), {.at = kSpot});
        item->setContentSize({40, 40});
        return item;
    }

    std::string tapAt(Vec2 point) {
        tap(point);
        // Emptying the record here lets each tap be judged by itself.
        return std::exchange(heard, "");
    }

    std::string heard;
    Handle<InputListener> listener = events().addListener({.touchBegan = [this](const Touch&) { heard += '.'; }});
};

TEST_F(Input, TheTopmostUsableItemTakesTheTouchAndTheListenerGetsTheRest) {
    MenuItem* top = addItem('T', 2);
    MenuItem* under = addItem('U', 1);
    top->setOpacity(0);
    EXPECT_EQ(tapAt(kSpot), "T");
    // The item is 40 wide and centred on the spot, so it reaches 20 to the side and a point at 30
    // misses. At scale 2 it reaches 40 and the same point hits.
    EXPECT_EQ(tapAt(kSpot + Vec2{30, 0}), ".");
    top->setScale(2);
    EXPECT_EQ(tapAt(kSpot + Vec2{30, 0}), "T");

    top->setEnabled(false);
    EXPECT_EQ(tapAt(kSpot), "U");
    under->getParent()->asTouchLayer()->setSwallowsTouches(false);
    // The listener hears the touch begin, while the item fires only at the release, hence the dot
    // comes first.
    EXPECT_EQ(tapAt(kSpot), ".U");
    under->getParent()->setVisible(false);
    EXPECT_EQ(tapAt(kSpot), ".");
    EXPECT_EQ(tapAt({-1, 100}), "") << "the bars beside the design area take no touches";
}

TEST_F(Input, AnItemFiresOnlyWhenReleasedOverItWhileEnabled) {
    MenuItem* item = addItem('A', 1);
    const auto press = [&](const std::function<void()>& meanwhile, Vec2 release) {
        events().touchBegan(0, kSpot);
        meanwhile();
        events().touchEnded(0, release);
        EXPECT_FALSE(item->isSelected());
        return std::exchange(heard, "");
    };
    EXPECT_EQ(press([] { events().touchMoved(0, kElsewhere); }, kElsewhere), "");
    EXPECT_EQ(press([] { events().touchMoved(0, kElsewhere), events().touchMoved(0, kSpot); }, kSpot), "A");
    EXPECT_EQ(press([&] { item->setEnabled(false), item->setEnabled(true); }, kSpot), "A");
    // The menu is still following touch 0, so a second finger on the same item falls through to
    // the listener and does not disturb the first.
    EXPECT_EQ(press([] { events().touchBegan(1, kSpot), events().touchEnded(1, kSpot); }, kSpot), ".A");
    EXPECT_EQ(press([] { events().cancelTouches(); }, kSpot), "");
    EXPECT_EQ(press([&] { item->setEnabled(false); }, kSpot), "");
}

TEST_F(Input, AToggleFlipsBeforeItsCallbackAndMayRemoveItsOwnMenu) {
    spriteFrames().addSheet("ui/battle.plist");
    Menu* menu = addMenu(scene(), {}, 1);
    MenuItemToggle* toggle = addToggle(*menu, {"toggle_btn_on.png"}, {"toggle_btn_off.png"},
                                       [&](MenuItem* sender) {
                                           menu->removeFromParent();
                                           // The sender is read after its menu has left the scene,
                                           // so the item must outlive its own callback.
                                           heard += sender->imageName();
                                       },
                                       {.at = kSpot});
    // Index 1 is the "off" image. The tap flips the toggle to index 0 first, so the callback
    // already sees the "on" image.
    toggle->setSelectedIndex(1);
    EXPECT_EQ(tapAt(kSpot), "toggle_btn_on.png");
}

TEST_F(Input, ListenersAddedRightAfterRemovingAllSurviveTheDispatch) {
    addItem('O', 1);
    Handle<InputListener> fresh;
    const auto remover = events().addListener({.touchBegan = [&](const Touch&) {
        events().removeAllEventListeners();
        fresh = events().addListener({.touchBegan = [this](const Touch&) { heard += 'f'; }});
        addItem('N', 0);
    }});
    const auto late = events().addListener({.touchBegan = [this](const Touch&) { heard += '!'; }});

    // Neither the late listener, removed in mid-dispatch, nor the fresh one, added in
    // mid-dispatch, hears this touch.
    EXPECT_EQ(tapAt(kElsewhere), ".");
    EXPECT_EQ(tapAt(kElsewhere), "f");
    // Item O has the higher order yet stays silent, because removing all listeners took its menu
    // out of the dispatch too.
    EXPECT_EQ(tapAt(kSpot), "N");
}

} // namespace
} // namespace engine
