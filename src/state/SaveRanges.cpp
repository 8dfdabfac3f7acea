#include "state/SaveRanges.h"

#include "state/Achievements.h"
#include "state/SaveRecord.h"
#include "state/Tables.h"
#include "state/TextIds.h"
#include "state/UnitKinds.h"
#include "state/UserData.h"

#include <algorithm>
#include <initializer_list>

namespace game {

namespace {

constexpr int kTop = std::numeric_limits<int>::max();

// Whatever a word can hold: times by the server's clock, and a flag that only a 1 sets.
constexpr WordRange kAnyWord{};
// What play only adds to, or pays from what there is. Levels, stages, currencies and stock grow without bound; the
// game's sums stop at the largest word.
constexpr WordRange kCount{0, kTop};
constexpr WordRange kBelowBillion{0, 999'999'999};

constexpr WordRange only(int value) {
    return {value, value};
}

// Where the parts of the record begin, and how far apart their entries are.
constexpr int kRowWords = 14;
constexpr int kRowStride = 5;
constexpr int kMagicWord = kRowWords + 1;
constexpr int kItemWord = kRowWords + 2;
constexpr int kChargeWords = 164;
constexpr int kAchieveWords = 214;
constexpr int kCubeWords = 318;
constexpr int kDragonWords = 340;

constexpr int kChargeCount = 50;
constexpr int kAchieveSlots = 50;
constexpr int kCubeSlots = 10;
constexpr int kDragonSlots = 10;
constexpr int kMagicCount = text::kMagicNames.count;

// `count` entries, `stride` words apart, from word `first`.
struct Row {
    int first;
    WordRange range;
    int count = 1;
    int stride = 1;
};

int rowWord(int row) {
    return kRowWords + kRowStride * row;
}

int highestGoal(int type) {
    int goal = 0;
    for (int level = 0; level < kAchievementLevels; ++level)
        goal = std::max(goal, UserData::getAchieveGoalByLevel(type, level));
    return goal;
}

void put(std::array<WordRange, kCheckedWords>& ranges, std::array<int, kCheckedWords>& times, const Row& row) {
    for (int entry = 0, word = row.first; entry < row.count; ++entry, word += row.stride) {
        ranges.at(word) = row.range;
        ++times.at(word);
    }
}

std::array<WordRange, kCheckedWords> buildRanges() {
    static_assert(kHeroCount + 1 == kTapHammerRow, "the air ship's row lies between the heroes and the hammer");
    constexpr int kUnusedRows = kRowCount - kHeroCount;
    constexpr int kRowsAfterHammer = kRowCount - kTapHammerRow - 1;
    const std::initializer_list<Row> rows{
        // War funds and orbs are whole and never below zero; each is kept as its billions and the rest.
        {0, kCount},
        {1, kBelowBillion},
        {2, kCount},
        {3, kBelowBillion},
        {4, kAnyWord}, // The last server time.
        {5, {0, kMaxHearts}},
        {6, kCount}, // Bless; the loader reads more than its most as its most.
        {7, kCount}, // Air ships.
        {8, kCount}, // Hammer time.
        {9, {1, kTop}},
        {10, {1, kBossWave}},
        {11, kAnyWord}, // The end of the VIP ticket.
        {12, kCount},   // VIP days to come.
        {13, kCount},   // The best damage per second.

        // The first hero and the hammer are there from the start. Another hero is locked, ready to hire (0) or hired;
        // upgrades and reward boxes raise them all. The rows after the heroes belong to nobody but the hammer.
        {rowWord(0), {1, kTop}},
        {rowWord(1), {kLockedLevel, kTop}, kHeroCount - 1, kRowStride},
        {rowWord(kHeroCount), only(kLockedLevel)},
        {rowWord(kTapHammerRow), {1, kTop}},
        {rowWord(kTapHammerRow + 1), only(kLockedLevel), kRowsAfterHammer, kRowStride},
        // A magic is locked, ready once its hero is hired (0), or bought (1).
        {kMagicWord, {kLockedLevel, 1}, kMagicCount, kRowStride},
        {kMagicWord + kRowStride * kMagicCount, only(kLockedLevel), kRowCount - kMagicCount, kRowStride},
        {kItemWord + kHeadSlot, kCount, kHeroCount, kRowStride},
        {kItemWord + kBodySlot, kCount, kHeroCount, kRowStride},
        {kItemWord + kWeaponSlot, kCount, kHeroCount, kRowStride},
        {kItemWord + kHeadSlot + kRowStride * kHeroCount, only(0), kUnusedRows, kRowStride},
        {kItemWord + kBodySlot + kRowStride * kHeroCount, only(0), kUnusedRows, kRowStride},
        {kItemWord + kWeaponSlot + kRowStride * kHeroCount, only(0), kUnusedRows, kRowStride},

        // The time away runs the first charges on without a limit; no row uses the others.
        {kChargeWords, kCount, kChargesKeptWhileAway},
        {kChargeWords + kChargesKeptWhileAway, only(0), kChargeCount - kChargesKeptWhileAway},
        // A claimed level passes the last goal once; the unused achievements stay as a new game has them.
        {kAchieveWords + 1, {0, kAchievementLevels}, kAchievementCount, 2},
        {kAchieveWords + 2 * kAchievementCount, only(0), 2 * (kAchieveSlots - kAchievementCount)},

        {314, kCount}, // Damage per second.
        {315, {0, kTutorialOver}},
        {316, kCount}, // The best stage: 0 in a new game.
        {317, kCount}, // Crystals.
        {kCubeWords, {0, kMaxCubeLevel}, kCubeCount, 2},
        {kCubeWords + 1, {0, 1}, kCubeCount, 2},
        {kCubeWords + 2 * kCubeCount, only(0), 2 * (kCubeSlots - kCubeCount)},
        {338, kCount},   // Rebirths.
        {339, kAnyWord}, // The unused flag.
        // Level, hit points and repair time of each dragon that a dungeon can give.
        {kDragonWords, kCount, 3 * kDragonCount},
        {kDragonWords + 3 * kDragonCount, only(0), 3 * (kDragonSlots - kDragonCount)},
        {370, kCount}, // Dungeons cleared.
    };

    // A word that the rows name twice, or not at all, refuses everything, so that a new game would not load.
    std::array<WordRange, kCheckedWords> ranges{};
    std::array<int, kCheckedWords> times{};
    for (const Row& row : rows)
        put(ranges, times, row);
    // An achievement's value stops at its goal.
    for (int type = 0; type < kAchievementCount; ++type)
        put(ranges, times, {kAchieveWords + 2 * type, {0, highestGoal(type)}});
    for (std::size_t word = 0; word < kCheckedWords; ++word) {
        if (times[word] != 1)
            ranges[word] = {kTop, 0};
    }
    return ranges;
}

} // namespace

const std::array<WordRange, kCheckedWords>& savedWordRanges() {
    static const std::array<WordRange, kCheckedWords> ranges = buildRanges();
    return ranges;
}

} // namespace game
