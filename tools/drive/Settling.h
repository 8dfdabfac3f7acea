#pragma once

#include "state/DungeonTrip.h"
#include "state/SaveRecord.h"

namespace game {
class BattleBoard;
}

namespace drive {

// The player's state as a way out of the battle leaves it once it has settled the enemies that reel from their death
// blow, by the board's own rules: each one's drop is in the purse and its kill is counted, the last of a wave wins the
// wave, and in the dungeon the first boss brings on the last. The last boss's fall adds nothing, since its blow won.
struct Settled {
    game::SaveRecord record;
    game::DungeonTrip trip;
    int felled = 0;
};

Settled settleFelled(const game::BattleBoard& board, const game::SaveRecord& record, const game::DungeonTrip& trip);

} // namespace drive
