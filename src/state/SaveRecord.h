#pragma once

#include "state/Game.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Heroes come first among the rows; see heroRow().
inline constexpr int kRowCount = 30;
inline constexpr int kTapHammerRow = 26;
inline constexpr int kLockedLevel = -1; // A hero not hired, or a magic not bought.

inline constexpr int kMaxHearts = 4;
inline constexpr int kMaxBlessTime = 60;
inline constexpr int kMaxCubeLevel = 10;

// The first charges, which go on while the game is closed.
inline constexpr int kChargesKeptWhileAway = 9;

// The values of `tutorialStep`. A new game has 0.
enum TutorialStep : int {
    kTutorialTap = 1,
    kTutorialHammer,
    kTutorialLevelUp,
    kTutorialSummon,
    kTutorialEquip,
    kTutorialHire,
    kTutorialOver = 10
};

enum ItemSlot : int { kHeadSlot, kBodySlot, kWeaponSlot, kItemSlotCount };

// Indices into `cubes`, named for what each cube raises. The menu numbers them from 1.
enum CubeKind : int {
    kCubeBossTime,
    kCubeAirShip,
    kCubeTapDamage,
    kCubeHeroAttack,
    kCubeHeroHp,
    kCubeWarFunds,
    kCubeOrbs,
    kCubeBoxChance,
    kCubeCount
};

struct AchieveSlot {
    int value = 0;
    int level = 0;

    bool operator==(const AchieveSlot&) const = default;
};

// A dragon that falls is repaired for six hours, in tenths of a second.
inline constexpr int kDragonRepairTime = 6 * 60 * 60 * 10;

struct DragonSlot {
    int level = 0; // 0 while not owned.
    int hp = 0;
    int repairTimer = 0; // In tenths of a second; kDragonRepairTime when it falls.

    bool operator==(const DragonSlot&) const = default;
};

struct CubeSlot {
    int level = 0;
    int upgraded = 0; // 1 once upgraded since the last rebirth.

    bool operator==(const CubeSlot&) const = default;
};

constexpr std::array<int, kRowCount> lockedRows() {
    std::array<int, kRowCount> levels{};
    levels.fill(kLockedLevel);
    return levels;
}

constexpr std::array<int, kRowCount> startingUnitLevels() {
    std::array<int, kRowCount> levels = lockedRows();
    levels.front() = 1;
    levels[kTapHammerRow] = 1;
    return levels;
}

// The part of the player's state that the save file holds, with the values of a new game.
struct SaveRecord {
    double warFunds = 0;
    double orbs = 0;
    int crystal = 0;
    int airPlaneCount = 0;
    int hearts = 0;
    int blessTime = 0;  // In seconds.
    int hammerTime = 0; // In seconds.

    int stage = 1;
    int wave = 1;
    int bestStage = 0;
    int dps = 0;
    int maxDPS = 0;
    int tutorialStep = 0;
    int rebirthCount = 0;
    int dungeonClearCount = 0;

    // The reward for time away that waits to be collected, and the seconds away that it pays for.
    double awayFunds = 0;
    double awayOrbs = 0;
    int awaySeconds = 0;

    int lastServerTime = 0;   // Seconds since kServerTimeBase; below 1 while no time is known.
    int ticketExpireDate = 0; // Seconds since kTicketTimeBase; 0 without a VIP ticket.
    int vipDays = 0;          // Those on the ticket whose gifts are still to come.
    bool removeAds = false;   // Only carried along.

    std::array<int, kRowCount> unitLevel = startingUnitLevels();
    std::array<int, kRowCount> magicLevel = lockedRows();
    std::array<std::array<int, kItemSlotCount>, kRowCount> itemLevel{};
    std::array<int, 50> chargeCount{}; // In tenths of a second, by shop item.
    std::array<AchieveSlot, 50> achieve{};
    std::array<DragonSlot, 10> dragons{};
    std::array<CubeSlot, 10> cubes{};

    bool operator==(const SaveRecord&) const = default;
};

// The 472 little-endian words of the save file, before they are enciphered.
std::string encodeRecord(const SaveRecord& record);

// Nothing when the bytes are too few, or hold values that the game cannot have written.
std::optional<SaveRecord> decodeRecord(std::string_view bytes);

// The same for the enciphered bytes of a file.
std::optional<SaveRecord> decodeSaveFile(std::string_view bytes, std::string_view keyText);

// For a report of a file that does not load: the first word outside what play can write, or the value that no play
// reaches beside another; or empty.
std::string saveFileFault(std::string_view bytes, std::string_view keyText);

// The same for a record before it is saved: why the game would refuse to load it, or empty when it would load it.
std::string recordFault(const SaveRecord& record);

} // namespace game
