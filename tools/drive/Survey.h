#pragma once

#include "battle/BattleBoard.h"
#include "engine/menu/MenuItem.h"
#include "engine/text/TextNode.h"
#include "screen/BattleScene.h"

// What is in the latest scene, which during a fade is the incoming one.
namespace drive {

using namespace game;

enum class Hidden { LeftOut, Included };

// In the order they are drawn.
void forEachNode(Hidden hidden, const std::function<void(Node&)>& visit);

// Those that are not hidden, on screen or off it, in the order they are drawn.
template <class Kind>
std::vector<Kind*> shownNodes() {
    std::vector<Kind*> found;
    forEachNode(Hidden::LeftOut, [&](Node& node) {
        if (auto* match = dynamic_cast<Kind*>(&node))
            found.push_back(match);
    });
    return found;
}

// Null outside the battle.
BattleScene* findBattle();
BattleBoard* findBoard();

// The battle screen that the player's state tells, which it is from the start of its building until it is left. Null
// between two.
BattleScene* registeredBattle();

// Whether the battle is, or is to be, the dragon dungeon.
bool isInDungeon();

// The time left in the dungeon's hour, in seconds; 0 outside it.
float dungeonTimeLeft();

bool isOnScreen(const Node& node);
bool isInside(const Node& node, const Node& ancestor);
bool hasCaption(const MenuItem& item, std::string_view text);

// The dark button behind a window, a panel or a tutorial step.
bool isTouchBlocker(const MenuItem* item);

// The enabled ones, in the order they are drawn; and of those, the topmost touch blocker and what lies over it.
std::vector<MenuItem*> buttonsOnScreen();
std::vector<MenuItem*> exposedButtons();

// The enabled buttons on screen that show this picture, or carry a label that contains this text, from the top of the
// screen down and then from left to right.
std::vector<MenuItem*> findButtons(std::string_view imageOrCaption);

} // namespace drive
