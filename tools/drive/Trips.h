#pragma once

#include "drive/Settling.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace game {
class BattleScene;
}

namespace drive {

class Session;

// Holds each trip out of the battle and back to what its way out gives. While a battle screen is registered it keeps
// the player's state as a save would write it and as the way out would find it, once the enemies that reel from their
// death blow are settled, and the next battle screen must open on that, but for what a new battle screen and that way
// out give: to the title and back, nothing, and in the dungeon the same trip with the same time left; into the dungeon,
// its fee, a new trip and the door closed; back from it, nothing more; a rebirth, the crystals that its window shows
// and what it resets. Any new battle screen may mark a finished tutorial over, count its stage as reached and count the
// dragons it sends out. A way out that saves must leave the same in the save file, and a won dungeon must be there
// before the way out. The dungeon's door stays as it was, open or shut, but where entering pays for its opening.
class TripCheck {
public:
    explicit TripCheck(const Session& game) : session(game) {}

    // While it watches, the session looks before and after each frame. Stopping forgets the last battle screen.
    void watch(bool on);
    bool isWatching() const { return watching; }

    // Before each gesture and frame. Throws std::runtime_error, naming the field, its value before and after and the
    // way out, when a new battle screen opens on what the trip does not give.
    void look();

    // For a new process, whose first battle screen is no trip.
    void forget() { last.reset(); }

    struct Count {
        int checked = 0;
        int inReel = 0; // Of those, the ones taken while an enemy reeled, whose drop and wave the way out settled.
    };
    Count count() const { return trips; }

private:
    // The last battle screen, as it stood.
    struct Sight {
        engine::Weak<game::BattleScene> screen;
        game::SaveRecord record;
        Settled settled;
        int dungeonCost = 0;
        int rebirthCrystals = 0; // As the rebirth's window shows them, and its press pays.
        bool isDoorOpen = false;
        int doorCountdown = 0;
        bool canSave = true;                   // The disk is not full.
        std::optional<game::SaveRecord> saved; // The save file, once the dungeon is won.
        std::string wayOut;                    // The first scene after it that is not a battle, if any.
    };

    void check(const game::BattleScene& battle) const;

    const Session& session;
    bool watching = false;
    std::optional<Sight> last;
    Count trips;
};

} // namespace drive
