#pragma once

#include "drive/Session.h"
#include "engine/menu/MenuItem.h"

namespace game {
class BattleMenu;
}

namespace drive::autoplay {

// The autoplayer's one finger. Each call makes at most one gesture.
class Hand {
public:
    static constexpr int kLongestGesture = 11; // In frames.

    explicit Hand(Session& game) : session(game) {}

    // Taps the monsters, where no button ever is.
    void tapField();

    // Both are false, and only take aim, unless the button is where it was at the last call: windows slide and lists
    // coast. reach() scrolls the menu's list instead when the button is a row's and out of view.
    bool press(const MenuItem& button);
    bool reach(const MenuItem& button, const BattleMenu& menu);

private:
    bool isSteady(const MenuItem& button);
    void scrollBy(float way);

    Session& session;
    Vec2 aim;
};

} // namespace drive::autoplay
