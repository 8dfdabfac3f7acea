/*
 * Holds the goals and rewards of the achievements in one constant table and applies them to the
 * player's saved levels and values. A type picks the row and the level picks the column, so
 * raising a level moves both goal and reward on. Values are capped by the goal of the current
 * level whenever they are written here. Raising a level does not touch the value, and paying a
 * reward is left to the caller.
 */
#include "state/NativeUtils.h"
#include "state/UserData.h"

#include <algorithm>

namespace game {

namespace {

using ByLevel = std::array<int, kAchievementLevels>;

// The amounts are indexed by the level already reached: at level 0 the first one is due.
struct Reward {
    RewardKind kind;
    ByLevel amounts;
};

constexpr ByLevel kOneEach{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Reward kFunds{kRewardWarFunds,
                        {1000, 2500, 10000, 30000, 100000, 245000, 500000, 1200000, 7500000, 12500000}};
constexpr Reward kOrbs{kRewardOrbs, {350, 1550, 3250, 12500, 75000, 100000, 150000, 250000, 550000, 1000000}};
constexpr Reward kHammerTime{kRewardHammerTime, {180, 200, 230, 260, 300, 350, 400, 450, 500, 550}};
constexpr Reward kAirShipReward{kRewardAirPlanes, kOneEach};
constexpr Reward kVipDay{kRewardVipDays, kOneEach};

// The type repeats the row's position in the table, which lets the compiler check the order.
struct Achievement {
    int type;
    Reward reward;
    ByLevel goals;
};

// The goals for collecting war funds and orbs step down at level 6. That is meant.
constexpr Achievement kAchievements[] = {
    {kAchieveTaps, kFunds, {1000, 4000, 8000, 15000, 18000, 40000, 82500, 150000, 200000, 500000}},
    {kAchieveTapDamage,
     kFunds,
     {100000, 400000, 1600000, 3200000, 6250000, 15000000, 40000000, 100000000, 200000000, 400000000}},
    {kAchieveHeroesSent, kOrbs, {50, 100, 200, 600, 2000, 8000, 20000, 40000, 80000, 100000}},
    {kAchieveAlliesLost, kOrbs, {50, 100, 200, 600, 2000, 8000, 20000, 40000, 80000, 100000}},
    {kAchieveDamageDealt,
     kHammerTime,
     {400000, 1600000, 3200000, 6250000, 15000000, 40000000, 100000000, 200000000, 400000000, 800000000}},
    {kAchieveDamageTaken,
     kHammerTime,
     {10000, 40000, 80000, 160000, 280000, 400000, 625000, 1500000, 4000000, 10000000}},
    {kAchieveHammerLevel, kAirShipReward, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
    {kAchieveHeroLevel, kAirShipReward, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
    {kAchieveHeroLevelSum, kAirShipReward, {300, 600, 1000, 1500, 2000, 2500, 3200, 4000, 5000, 6500}},
    {kAchieveHeroesHired, kFunds, {5, 7, 9, 11, 13, 15, 18, 21, 23, 25}},
    {kAchieveEquipmentLevels, kFunds, {300, 600, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000}},
    {kAchieveMagicCast, kFunds, {30, 100, 250, 600, 2000, 5000, 12000, 36000, 95000, 250000}},
    {kAchieveMagicUnlocked, kFunds, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {kAchieveMonstersKilled, kFunds, {50, 200, 800, 2400, 6800, 15000, 24000, 48000, 72000, 250000}},
    {kAchieveBossesKilled, kFunds, {5, 20, 80, 240, 680, 1500, 2400, 4800, 7200, 25000}},
    {kAchieveBossTimeOuts, kOrbs, {10, 25, 35, 45, 60, 80, 100, 125, 485, 999}},
    {kAchieveFundsCollected,
     kAirShipReward,
     {10000, 150000, 850000, 14800000, 42800000, 124000000, 46250000, 125000000, 485000000, 1285000000}},
    {kAchieveOrbsCollected,
     kAirShipReward,
     {1000, 15000, 85000, 1480000, 4280000, 12400000, 4625000, 12500000, 48500000, 128500000}},
    {kAchieveStage, kOrbs, {10, 25, 35, 45, 60, 80, 100, 125, 485, 999}},
    {kAchieveFlyersSent, kFunds, {10, 25, 45, 65, 100, 150, 200, 325, 485, 695}},
    {kAchieveHammerTimeUsed,
     kVipDay,
     {100000, 400000, 800000, 1600000, 2800000, 4000000, 6250000, 15000000, 40000000, 100000000}},
    {kAchieveSealedFirst, kVipDay, {10, 50, 100, 150, 200, 400, 800, 1500, 2600, 4800}},
    {kAchieveSealedSecond, kVipDay, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {kAchieveHearts, kOrbs, {50, 200, 550, 1200, 2500, 6400, 13500, 40000, 250000, 600000}},
    {kAchieveBoxesOpened, kOrbs, {10, 50, 300, 2400, 5000, 26000, 70000, 380000, 900000, 10000000}},
};

// Stands in for a type outside the table: its goals are all 0 and its reward is 1 of the war funds
// kind.
constexpr Achievement kUnknown{-1, {kRewardWarFunds, kOneEach}, {}};

constexpr bool isKnown(int type) {
    return type >= 0 && type < kAchievementCount;
}

const Achievement& achievementOf(int type) {
    return isKnown(type) ? kAchievements[type] : kUnknown;
}

// achievementOf uses the type as an index, so a row out of place would silently give another
// achievement's goals. This stops the build if a row is misplaced, missing or surplus.
constexpr bool listedInOrder() {
    int type = 0;
    return std::ranges::all_of(kAchievements, [&](const Achievement& each) { return each.type == type++; }) &&
           type == kAchievementCount;
}
static_assert(listedInOrder());

// Levels can grow past the table, and then stay at its last column: level 12 reads index 9. A
// negative level reads index 0.
int atLevel(const ByLevel& values, int level) {
    return values[std::clamp(level, 0, kAchievementLevels - 1)];
}

} // namespace

void UserData::addAchieveLevel(int type, int levels) {
    achieve.at(type).level = saturatingAdd(gerAchieveLevel(type), levels);
}

int UserData::getAchieveGoalByLevel(int type, int level) {
    return atLevel(achievementOf(type).goals, level);
}

// For kAchieveTaps this is 1000 at level 0 and 4000 at level 1.
int UserData::getAchieveGoal(int type) const {
    return getAchieveGoalByLevel(type, gerAchieveLevel(type));
}

int UserData::addAchieveValue(int type, int amount) {
    return addAchieveValueTo(achieve.at(type), type, amount);
}

// The sum saturates before it is capped, so a huge amount cannot wrap round. Where the next goal
// is smaller, the cap also brings the value down: 124000000 funds collected at level 5 become
// 46250000 at the first addition at level 6.
int UserData::addAchieveValueTo(AchieveSlot& slot, int type, int amount) {
    return slot.value = std::min(saturatingAdd(slot.value, amount), getAchieveGoalByLevel(type, slot.level));
}

// The higher of the old and new values is taken first, then capped. For kAchieveHeroLevel at level
// 0, with 60 held, 40 leaves 60 and 130 gives 100.
int UserData::setAchieveValue(int type, int value) {
    return achieve.at(type).value = std::min(std::max(getAchieveValue(type), value), getAchieveGoal(type));
}

// The level is looked up only for a known type, since an unknown one has no slot to read. Such a
// type yields 1.
int UserData::getAchieveReward(int type) const {
    return atLevel(achievementOf(type).reward.amounts, isKnown(type) ? gerAchieveLevel(type) : 0);
}

RewardKind UserData::getAchieveRewardType(int type) {
    return achievementOf(type).reward.kind;
}

void UserData::sendAchievementData() const {
    // Summed in 64 bits, so that neither the total nor its hundredfold overflows before saturate
    // narrows it. With 7 levels in all, the two steps sent are 700 and 7.
    std::int64_t levels = 0;
    for (int type = 0; type < kAchievementCount; ++type)
        levels += gerAchieveLevel(type);
    NativeUtils::stepAchievement(online::kFirstAchievements, saturate(100 * levels));
    NativeUtils::stepAchievement(online::kAllAchievements, saturate(levels));
}

} // namespace game
