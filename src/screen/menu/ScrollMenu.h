#pragma once

#include "engine/menu/Menu.h"
#include "state/Game.h"

namespace game {

// The menu for buttons on a scrolling list. It lets the touch through, so that the list can follow the finger, and
// drops the press when the finger has dragged.
class ScrollMenu : public Menu {
public:
    ScrollMenu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // Where the list is out of view. Such a touch is not followed at all.
    std::function<bool(Vec2)> isHiddenAt;

private:
    Vec2 touchBeganPos;
};

} // namespace game
