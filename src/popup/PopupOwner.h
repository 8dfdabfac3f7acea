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

    // The entry is paid and saved and the dungeon's flags are set. Stops this battle, removes every listener and fades
    // into a new battle scene within a second.
    virtual void enterDungeonScene() = 0;

    // Leaves the dungeon, saves, and returns to the normal battle.
    virtual void sceneEndProcess() = 0;

    // Whether a row acts by itself when it is charged. Both count from 1.
    virtual bool& heroAutoFlag(int heroKind) = 0;
    virtual bool& magicAutoFlag(int magicRow) = 0;

protected:
    ~PopupOwner() = default;
};

} // namespace game
