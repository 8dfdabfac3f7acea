#pragma once

#include <functional>

namespace engine {
class MenuItem;
}

// The way back to the battle from anywhere in the game, by touches alone, since not every device has a back key.
namespace drive {

class Session;

// The button that closes the topmost window or panel, or leaves the title. Null when there is none.
const engine::MenuItem* findWayOut();

// The battle is on screen and runs, with no window, panel or tutorial step over it.
bool isBattleInHand();

// Closes whatever is open, ends a pause and passes the title and the prologue. It takes nothing that is offered but
// the dungeon's reward. Throws std::runtime_error when that does not lead to the battle.
void returnToBattle(Session& session, const std::function<void()>& afterEachStep = {});

// As above, and then taps the monsters, to show that the battle gets on. Throws when it does not.
void recover(Session& session);

} // namespace drive
