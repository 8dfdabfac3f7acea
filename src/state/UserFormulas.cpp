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

constexpr float kHammerPriceFactor = 7.25f;
constexpr float kHammerPriceExponent = 1.65f;

// Adds (level * factor) ^ exponent for each of the next `count` levels. The level counts up in float, as the price
// always has, so that past 2^24 it no longer moves; a sum carried on from where it stopped keeps that too.
void addPrices(PriceSum& sum, int count, float factor, float exponent) {
    for (int i = 0; i < count; ++i) {
        sum.reached += 1;
        sum.price += std::pow(sum.reached * factor, exponent);
    }
}

double priceOfLevels(int level, int count, float factor, float exponent) {
    PriceSum sum{.reached = static_cast<float>(level)};
    addPrices(sum, count, factor, exponent);
    return sum.price;
}

} // namespace

float UserData::cubeFactor(CubeKind cube) const {
    return 1 + 0.1f * static_cast<float>(cubes[cube].level);
}

double UserData::getUpgradeTapHammerCostAtFirst(int level, int count) {
    return priceOfLevels(level, count, kHammerPriceFactor, kHammerPriceExponent);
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

// The crystal bar asks all the time and the sum has a term for every level, so each row's sum is remembered, and a
// level that rises adds only its new levels. One that falls, as at a rebirth, is summed again from level 1.
double UserData::fundsSpentOn(int row) const {
    Spending& known = spending[row];
    const int level = unitLevel[row];
    if (level < known.level)
        known = {};
    if (level > known.level) {
        const int count = level - known.level;
        if (row == kTapHammerRow)
            addPrices(known.sum, count, kHammerPriceFactor, kHammerPriceExponent);
        else
            known.sum.price = addLevelUpCost(known.sum.price, known.level, getUnitRatio(kSoldier + row), count);
        known.level = level;
    }
    return known.sum.price;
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
    resetForRebirth(*this);
    DataManager::getInstance()->upgradeStep = 1;
}

void UserData::resetForRebirth(SaveRecord& record) {
    for (CubeSlot& cube : record.cubes)
        cube.upgraded = 0;
    record.unitLevel = startingUnitLevels();
    record.magicLevel = lockedRows();
    record.chargeCount = {};
    record.achieve = {};
    record.stage = 1;
    record.wave = 1;
    record.rebirthCount = saturatingAdd(record.rebirthCount, 1);
}

} // namespace game
