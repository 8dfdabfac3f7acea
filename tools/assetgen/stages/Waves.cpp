#include "assetgen/stages/Waves.h"

#include <algorithm>
#include <array>

namespace assetgen::stages {
namespace {

// clang-format off
enum Monster {
    kGoblin = 51, kGremlin, kBat, kSpider, kTurtle, kSkeleton, kArmorSkeleton, kBeezMan, kTentacles, kZombie, kLilith,
    kHarpy, kDevilMan, kCyclops, kMedusa, kWarLion, kWarWolf, kSnowMan, kBombMan, kBodach, kGargoyle, kHurricano,
    kVampire, kDruid, kScolpion, kKentauros, kManticore, kVolcano, kGladiator, kGigantes, kSalamander, kCockatrice,
    kBehemoth, kChimera, kRedDragon, kEarthDragon,
};

constexpr int kResidents = 5;

/// Who lives on each ground, weakest first. The stages pass through the grounds in this order, lap after lap.
constexpr std::array<Monster, kResidents> kGrounds[] = {
    {kGoblin,        kGremlin,       kBeezMan,   kKentauros,  kCockatrice},  // meadow
    {kGremlin,       kBat,           kSpider,    kWarWolf,    kBodach},      // heather moor
    {kSpider,        kGoblin,        kBeezMan,   kDruid,      kBehemoth},    // forest floor
    {kBat,           kTurtle,        kTentacles, kMedusa,     kCockatrice},  // marsh
    {kGremlin,       kTurtle,        kHarpy,     kKentauros,  kGigantes},    // river shore
    {kGoblin,        kBeezMan,       kBombMan,   kHurricano,  kCockatrice},  // wheat field
    {kGoblin,        kSkeleton,      kArmorSkeleton, kWarLion, kGladiator},  // old road
    {kBat,           kZombie,        kWarWolf,   kBodach,     kVampire},     // night moor
    {kSkeleton,      kZombie,        kLilith,    kGargoyle,   kVampire},     // graveyard
    {kBat,           kSpider,        kCyclops,   kGigantes,   kEarthDragon}, // cave
    {kSkeleton,      kArmorSkeleton, kMedusa,    kGargoyle,   kChimera},     // ruins
    {kBeezMan,       kWarWolf,       kDruid,     kKentauros,  kBehemoth},    // autumn wood
    {kSkeleton,      kWarLion,       kScolpion,  kHurricano,  kManticore},   // desert
    {kHarpy,         kBombMan,       kCyclops,   kManticore,  kEarthDragon}, // canyon
    {kTurtle,        kTentacles,     kHurricano, kMedusa,     kGigantes},    // beach
    {kSpider,        kBeezMan,       kWarLion,   kCockatrice, kChimera},     // jungle
    {kGremlin,       kTentacles,     kBodach,    kDruid,      kCockatrice},  // mushroom hollow
    {kHarpy,         kWarWolf,       kKentauros, kSnowMan,    kBehemoth},    // tundra
    {kArmorSkeleton, kWarWolf,       kSnowMan,   kHurricano,  kGigantes},    // snow
    {kHurricano,     kSnowMan,       kGargoyle,  kGigantes,   kBehemoth},    // glacier
    {kArmorSkeleton, kGargoyle,      kGladiator, kVampire,    kRedDragon},   // castle yard
    {kBombMan,       kScolpion,      kMedusa,    kBehemoth,   kEarthDragon}, // crystal cavern
    {kZombie,        kLilith,        kDevilMan,  kVampire,    kChimera},     // blighted land
    {kBombMan,       kDevilMan,      kSalamander, kVolcano,   kManticore},   // ash waste
    {kDevilMan,      kSalamander,    kVolcano,   kChimera,    kRedDragon},   // lava field
    {kHarpy,         kGladiator,     kManticore, kChimera,    kRedDragon},   // sky temple
};
// clang-format on

constexpr int kGroundCount = std::size(kGrounds);

/// Each lap meets one more of a ground's residents, until all are out. The newest is the boss.
constexpr int kResidentsOnFirstLap = 3;

/// The first stage has no pairs, so that the tutorial's player faces one thing at a time.
constexpr int kFirstStageWithPairs = 2;
constexpr int kWavesPerPair = 3;

} // namespace

Wave monstersOf(int stage, int wave) {
    const auto& residents = kGrounds[(stage - 1) % kGroundCount];
    const int lap = (stage - 1) / kGroundCount;
    const int met = std::min(kResidentsOnFirstLap + lap, kResidents);

    if (wave == kBossWave) {
        // On later laps the two strongest take turns.
        const int turn = (kResidentsOnFirstLap + lap - met) % 2;
        return {residents[met - 1 - turn], 0};
    }

    const int commoners = met - 1;
    const int leader = (wave - 1 + lap) % commoners;
    const bool pair = stage >= kFirstStageWithPairs && wave % kWavesPerPair == 0;
    return {residents[leader], pair ? residents[(leader + wave / kWavesPerPair) % commoners] : 0};
}

} // namespace assetgen::stages
