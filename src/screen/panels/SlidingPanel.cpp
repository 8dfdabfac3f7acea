/*
 * Moves a box between its waiting place above the screen and the centre, along with the backdrop
 * that catches taps around it. Both directions go through slideBox(), which sets isShowPop, and
 * the callbacks wrapped by whileShown() obey that flag.
 */
#include "screen/panels/SlidingPanel.h"

#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "screen/Widgets.h"

namespace game {
namespace {

constexpr Vec2 kOvershoot{0, -50};
constexpr float kSlideSeconds = 0.4f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kEaseRate = 0.8f;
constexpr int kBackdropOpacity = 180;

} // namespace

MenuItem* addTouchBlocker(Node& layer, int opacity, MenuCallback callback) {
    return addButton(*addMenu(layer, {0, 0}, 2), {"blackBG.png"}, std::move(callback),
                     {.at = kParkedAbove, .scale = {10, 12}, .opacity = opacity});
}

SlidingPanel::SlidingPanel(BattleScene& scene) : battleScene(&scene) {
    spriteFrames().addSheet(kScreenSheet);
    box = addSprite(*this, "info_pop_box.png", {.at = waitingPlace(), .z = 5});
    boxMenu = addMenu(*box, box->getContentSize().centre(), 6);
    touchBlocker = addTouchBlocker(*this, 0, handler(this, &SlidingPanel::blankCallBack));
}

void SlidingPanel::slideBox(bool show) {
    isShowPop = show;
    boxMenu->setEnabled(show);
    // A slide may be reversed halfway. Without this, the old and new moves would both pull at the
    // box.
    box->stopAllActions();
    touchBlocker->stopAllActions();
    touchBlocker->setOpacity(0);
    // The backdrop jumps and does not slide, so taps reach the battle again as soon as the box
    // starts to leave.
    touchBlocker->setPosition(show ? Vec2{0, 0} : kParkedAbove);
    if (show) {
        // Down in 0.4 seconds to 50 below the centre, then back up to it in 0.1. Leaving plays
        // this in reverse.
        box->runAction(sequence(easeOut(moveTo(kSlideSeconds, kOvershoot), kEaseRate), moveTo(kBounceSeconds, {0, 0})));
        touchBlocker->runAction(fadeTo(kSlideSeconds, kBackdropOpacity));
    } else {
        box->runAction(
            sequence(easeOut(moveTo(kBounceSeconds, kOvershoot), kEaseRate), moveTo(kSlideSeconds, waitingPlace())));
    }
}

MenuCallback SlidingPanel::whileShown(MenuCallback callback) {
    // The flag is read at the press, not when the button is built.
    return [this, press = std::move(callback)](MenuItem* sender) {
        if (isShowPop)
            press(sender);
    };
}

} // namespace game
