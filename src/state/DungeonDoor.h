#pragma once

namespace game {

// The dragon dungeon opens at 02:00 and every three hours after.
inline constexpr int kDungeonPeriodHours = 3;

// The dungeon's door. An opening is the player's until its fee is paid: it stays open on every battle screen of the
// run, and a start in the twenty minutes after its hour finds it again, since only a paid opening is noted.
struct DungeonDoor {
    int countdown = 0; // Seconds until the next opening; at 0, one is due.
    bool isOpen = false;
    int openingHour = 0; // The hour of day of the opening plus one, as the setting notes a paid one.
};

} // namespace game
