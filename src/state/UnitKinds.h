#pragma once

#include "state/Game.h"

namespace game {

// The stage table, the save file and the names of pictures all use these numbers.
enum UnitKind : int {
    kSoldier = 1,
    kArcher,
    kScout,
    kThief,
    kHealer,
    kWarrior,
    kSniper,
    kSorcerer,
    kKnight,
    kNinja,
    kAlchemist,
    kTempleKnight,
    kCannoneer,
    kNecromancer,
    kNightmare,
    kAssassin,
    kCleric,
    kPaladin,
    kMeister,
    kSummoner,
    kHolyKnight,
    kShadowKnight,
    kPriest,
    kRoyalGuard,
    kWizard,

    kAirShipEntry = 26, // The air ship where it is listed after the heroes; in flight it is kAirShip.

    kBowSkeleton = 28,
    kBattleMachine,
    kCastleMachine,

    // The player's flyers.
    kAirShip = 31,
    kRedDragonFlyer,
    kEarthDragonFlyer,
    kMeteorDragonFlyer,

    kGoblin = 51,
    kGremlin,
    kBat,
    kSpider,
    kTurtle,
    kSkeleton,
    kArmorSkeleton,
    kBeezMan,
    kTentacles,
    kZombie,
    kLilith,
    kHarpy,
    kDevilMan,
    kCyclops,
    kMedusa,
    kWarLion,
    kWarWolf,
    kSnowMan,
    kBombMan,
    kBodach,
    kGargoyle,
    kHurricano,
    kVampire,
    kDruid,
    kScolpion,
    kKentauros,
    kManticore,
    kVolcano,
    kGladiator,
    kGigantes,
    kSalamander,
    kCockatrice,
    kBehemoth,
    kChimera,
    kRedDragon,
    kEarthDragon,

    // The bosses of the dragon dungeon.
    kFrancia = 201,
    kMeteorDragon,
};

inline constexpr int kHeroCount = kWizard;
inline constexpr int kFirstMonster = kGoblin;
inline constexpr int kLastMonster = kEarthDragon;
inline constexpr int kFirstDragonFlyer = kRedDragonFlyer;
inline constexpr int kDragonCount = 3;

constexpr bool isHeroKind(int kind) {
    return kind >= kSoldier && kind <= kWizard;
}

constexpr bool isMonsterKind(int kind) {
    return kind >= kFirstMonster && kind <= kLastMonster;
}

constexpr bool isDragonFlyerKind(int kind) {
    return kind >= kRedDragonFlyer && kind <= kMeteorDragonFlyer;
}

// Where a hero is in the player's levels and equipment.
constexpr int heroRow(int kind) {
    return kind - kSoldier;
}

// Where a flying dragon is among the player's dragons.
constexpr int dragonSlot(int kind) {
    return kind - kFirstDragonFlyer;
}

} // namespace game
