#include "drive/autoplay/Hand.h"

#include "drive/Survey.h"
#include "engine/scene/Director.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"

namespace drive::autoplay {

namespace {

constexpr float kFieldHeight = 0.75f; // As a share of the screen's.
constexpr float kSteadyDistance = 12;

// A row takes presses between the tab bar and the fixed row.
constexpr float kLowestPress = 75;
constexpr float kFixedRowMargin = 110;
constexpr float kBareMargin = 15;

constexpr int kDragFrames = Hand::kLongestGesture - 1;
constexpr float kCoasting = 2.1f; // A list goes this many times as far as a finger that drags it in kDragFrames.

float panelTop() {
    return director().getDesignSize().height / 2;
}

} // namespace

void Hand::tapField() {
    const Size screen = director().getDesignSize();
    session.tap({screen.width / 2, screen.height * kFieldHeight});
}

bool Hand::isSteady(const MenuItem& button) {
    const Vec2 before = std::exchange(aim, button.centreOnScreen());
    return distance(before, aim) < kSteadyDistance;
}

bool Hand::press(const MenuItem& button) {
    if (!isSteady(button))
        return false;
    session.tap(aim);
    return true;
}

bool Hand::reach(const MenuItem& button, const BattleMenu& menu) {
    const bool hasFixedRow = menu.currentTab == kHeroTab || menu.currentTab == kCubeTab;
    const float highestPress = panelTop() - (hasFixedRow ? kFixedRowMargin : kBareMargin);
    const float y = button.centreOnScreen().y;
    if (!isInside(button, *menu.currentList) || (y >= kLowestPress && y <= highestPress))
        return press(button);
    if (!isSteady(button))
        return false;
    scrollBy((kLowestPress + highestPress) / 2 - y);
    return true;
}

void Hand::scrollBy(float way) {
    const float low = kLowestPress;
    const float high = panelTop() - kFixedRowMargin;
    const Vec2 from{director().getDesignSize().width / 2, way > 0 ? low : high};
    session.drag(from, {from.x, std::clamp(from.y + way / kCoasting, low, high)}, kDragFrames * kFrame);
}

} // namespace drive::autoplay
