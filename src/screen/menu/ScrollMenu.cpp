/*
 * Compares where a finger lands with where it lifts, and passes the base Menu either a finished
 * press or a cancelled one.
 */
#include "screen/menu/ScrollMenu.h"

namespace game {

namespace {

constexpr float kPressTolerance = 15;

} // namespace

ScrollMenu::ScrollMenu() {
    setSwallowsTouches(false);
}

bool ScrollMenu::onTouchBegan(const Touch& touch) {
    if ((isHiddenAt && isHiddenAt(touch.location)) || !Menu::onTouchBegan(touch))
        return false;
    touchBeganPos = touch.location;
    return true;
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    const Vec2 touchEndedPos = touch.location;
    const Vec2 travel = touchEndedPos - touchBeganPos;
    // Each axis is judged alone: a travel of (12, 14) is still a press, (16, 0) is not.
    if (std::abs(travel.x) > kPressTolerance || std::abs(travel.y) > kPressTolerance)
        onTouchCancelled(touch);
    else
        Menu::onTouchEnded(touch);
}

} // namespace game
