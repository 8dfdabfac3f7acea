#pragma once

#include "state/Game.h"

#include <string_view>

namespace game {

// What the windows need of the battle screen that opens them.
class PopupOwner {
public:
    // Slides the current window out and forgets it.
    virtual void removePop() = 0;

    virtual void showSimplePop(std::string_view text, float delay) = 0;

    // Enters the dungeon when the crystals pay for it: this battle is left, the fee paid and saved, and a new battle
    // scene fades in within a second. False, changing nothing, when they fall short.
    virtual bool enterDungeonScene() = 0;

    // Leaves the dungeon, saves, and returns to the normal battle.
    virtual void sceneEndProcess() = 0;

    // Whether a row acts by itself when it is charged. Both count from 1.
    virtual bool& heroAutoFlag(int heroKind) = 0;
    virtual bool& magicAutoFlag(int magicRow) = 0;

protected:
    ~PopupOwner() = default;
};

} // namespace game
