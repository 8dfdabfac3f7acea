#pragma once

namespace game {

// What a won dungeon gives: its treasure, and the dragon of a card at the level that it now has, 1 for one new to the
// player.
struct DungeonPrize {
    double orbs = 0;
    double funds = 0;
    int slot = 0;
    int dragonLevel = 0;
};

// The card is a draw from 1 to kCardDraws, and each dragon has a share of them.
inline constexpr int kCardDraws = 3000;
int dragonSlotOfDraw(int draw);

} // namespace game
