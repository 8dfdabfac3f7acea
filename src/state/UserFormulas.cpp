#include "state/DataManager.h"
#include "state/LevelFormulas.h"
#include "state/UserData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Growth {
    std::int64_t perLevel;
    std::int64_t base;

    constexpr int at(int level) const { return saturate(perLevel * level + base); }
};

constexpr std::array<Growth, kDragonCount> kDragonAttack{{{2400, 15000}, {2800, 32500}, {3200, 57500}}};
constexpr std::array<Growth, kDragonCount> kDragonHp{{{40000, 500000}, {60000, 2000000}, {80000, 10000000}}};
constexpr Growth kDungeonCost{24, 200};

constexpr std::array<float, kItemSlotCount> kItemPriceFactors{2.75f, 4.75f, 5.75f};
constexpr std::array<int, kMaxCubeLevel> kCubePrices{8, 24, 52, 84, 132, 250, 320, 550, 840, 1245};

// The sum of (level * factor) ^ exponent over the next `count` levels.
double priceOfLevels(int level, int count, float factor, float exponent) {
    auto reached = static_cast<float>(level);
    double price = 0;
    for (int i = 0; i < count; ++i) {
        reached += 1;
        price += std::pow(reached * factor, exponent);
    }
    return price;
}

} // namespace

float UserData::cubeFactor(CubeKind cube) const {
    return 1 + 0.1f * static_cast<float>(cubes[cube].level);
}

double UserData::getUpgradeTapHammerCostAtFirst(int level, int count) {
    return priceOfLevels(level, count, 7.25f, 1.65f);
}

double UserData::getUpgradeTapHammerCost(int count) const {
    return getUpgradeTapHammerCostAtFirst(unitLevel[kTapHammerRow], count);
}

int UserData::getTapDamage() const {
    const double damage = std::pow(static_cast<double>(unitLevel[kTapHammerRow]), static_cast<double>(1.35f)) + 9;
    return saturate(static_cast<float>(damage) * cubeFactor(kCubeTapDamage));
}

int UserData::getAirCannonDagame(int kind) const {
    if (kind == kAirShip)
        return saturate(static_cast<float>(wave + std::int64_t{40} * stage) * cubeFactor(kCubeAirShip));
    return isDragonFlyerKind(kind) ? kDragonAttack[dragonSlot(kind)].at(dragons[dragonSlot(kind)].level) : 0;
}

int UserData::getAirPlaneHP(int kind) const {
    if (kind == kAirShip)
        return saturate(static_cast<float>(stage + std::int64_t{1000}) * cubeFactor(kCubeAirShip));
    return isDragonFlyerKind(kind) ? kDragonHp[dragonSlot(kind)].at(dragons[dragonSlot(kind)].level) : 0;
}

double UserData::getItemUpgadeCost(int heroKind, int slot, int count) const {
    return priceOfLevels(itemLevel.at(heroRow(heroKind)).at(slot), count, kItemPriceFactors.at(slot), 1.75f);
}

int UserData::getCubeConsumeCrystalValue(int level) {
    return kCubePrices[std::clamp(level, 0, kMaxCubeLevel - 1)];
}

int UserData::getDungeonCost() const {
    return kDungeonCost.at(dungeonClearCount);
}

bool UserData::getOpenDragon() const {
    return std::ranges::any_of(dragons, [](const DragonSlot& dragon) { return dragon.level > 0; });
}

// The crystal bar asks all the time and the sum has a term for every level, so each row's answer is remembered.
double UserData::fundsSpentOn(int row) const {
    Spending& known = spending[row];
    if (known.level != unitLevel[row]) {
        known.level = unitLevel[row];
        known.funds = row == kTapHammerRow ? getUpgradeTapHammerCostAtFirst(1, known.level - 1)
                                           : levelUpCost(1, getUnitRatio(kSoldier + row), known.level - 1);
    }
    return known.funds;
}

double UserData::getRewardCrystalSumValue() const {
    constexpr double kFundsPerCrystal = 50000000;
    constexpr double kBaseCrystals = 10;
    // The factor grows from 1 at the first stage of rebirth to 2 this many stages later.
    constexpr float kStagesToDouble = 1000;

    double spent = fundsSpentOn(kTapHammerRow);
    for (int row = 0; row < kHeroCount; ++row)
        spent += fundsSpentOn(row);

    const float progress = (static_cast<float>(stage) - kRebirthStage) / kStagesToDouble;
    const double factor = std::min(progress, 1.0f) + 1;
    return std::floor(static_cast<float>((spent / kFundsPerCrystal + kBaseCrystals) * factor));
}

void UserData::rebirthToResetGame() {
    for (CubeSlot& cube : cubes)
        cube.upgraded = 0;
    unitLevel = startingUnitLevels();
    magicLevel = lockedRows();
    chargeCount = {};
    achieve = {};
    stage = 1;
    wave = 1;
    rebirthCount = saturatingAdd(rebirthCount, 1);
    DataManager::getInstance()->upgradeStep = 1;
}

} // namespace game
