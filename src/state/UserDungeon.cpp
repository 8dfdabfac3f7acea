/*
 * Carries a dungeon run from the paid entry to its prize or loss, all in the shared dungeon state.
 * Entry replaces that state whole, so nothing of an earlier run remains. Entry and a first win
 * save the game, while a loss only marks the run.
 */
#include "engine/core/Random.h"
#include "state/UserData.h"

#include <algorithm>

namespace game {

namespace {

// The treasure grows with every win, up to this many.
constexpr int kMostCountedClears = 100;

// The last draw that wins each dragon.
constexpr std::array<int, kDragonCount> kLastDraws{2500, 2980, kCardDraws};

} // namespace

// Finds the first slot whose last draw is not below this one, so 2500 gives slot 0 and 2501 slot
// 1; kLastDraws must stay ascending.
int dragonSlotOfDraw(int draw) {
    return static_cast<int>(std::ranges::lower_bound(kLastDraws, draw) - kLastDraws.begin());
}

bool UserData::enterDungeon() {
    if (!canEnterDungeon())
        return false;
    addCrystal(-getDungeonCost());
    closeDungeonDoor();
    dungeon = {.on = true};
    saveGame();
    return true;
}

void UserData::dungeonBossFelled() {
    if (dungeon.on)
        dungeon.bossKind = kMeteorDragon;
}

// The treasure counts the wins before this one; the card's dragon comes at full health, new or a level stronger.
const DungeonPrize* UserData::winDungeon() {
    if (!dungeon.on || dungeon.outcome == DungeonTrip::Outcome::Lost)
        return nullptr;
    // Asked again after the win, it hands back the same prize and pays nothing twice.
    if (dungeon.outcome == DungeonTrip::Outcome::Won)
        return &dungeon.prize;

    DungeonPrize& prize = dungeon.prize;
    const int clears = std::clamp(dungeonClearCount, 0, kMostCountedClears);
    // Ten earlier wins give 1,000,000 + 1,200,000 = 2,200,000 orbs.
    prize.orbs = 1'000'000 + 120'000 * clears;
    prize.funds = (20'000'000 + 2'400'000 * clears) * fundsMultiplier;
    addOrbs(prize.orbs);
    addWarFunds(prize.funds);

    prize.slot = dragonSlotOfDraw(randomInt(1, kCardDraws));
    DragonSlot& dragon = dragons[prize.slot];
    dragon.level = dragon.level <= 0 ? 1 : saturatingAdd(dragon.level, 1);
    // getAirPlaneHP reads the dragon's level, so the level must rise first.
    dragon.hp = getAirPlaneHP(kFirstDragonFlyer + prize.slot);
    dragon.repairTimer = 0;
    dungeonClearCount = saturatingAdd(dungeonClearCount, 1);
    prize.dragonLevel = dragon.level;

    dungeon.outcome = DungeonTrip::Outcome::Won;
    saveGame();
    return &prize;
}

bool UserData::loseDungeon() {
    if (!dungeon.on || isDungeonDecided())
        return false;
    dungeon.outcome = DungeonTrip::Outcome::Lost;
    return true;
}

// The time left stands still once the run is decided, and can fall below zero before that.
float UserData::spendDungeonTime(float seconds) {
    if (dungeon.on && !isDungeonDecided())
        dungeon.secondsLeft -= seconds;
    return dungeon.secondsLeft;
}

void UserData::leaveDungeonBattle() {
    if (isDungeonDecided())
        endDungeon();
}

} // namespace game
