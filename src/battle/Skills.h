#pragma once

#include "state/Game.h"

#include <string>

namespace game {

enum class Skill {
    None = 0,
    Attack = 2001,
    Tap,
    CastOnly, // The animation of a cast without its effect.

    StunBolt = 2102,
    RapidVolley,
    Heal,
    PoisonBlade,
    GatherCoins,
    GatherOrbs,
    LoadBullet,
    Lightning,
    FireWall,
    LanceCharge,
    ThrowKnife,
    AttackPotion,
    HastePotion,
    MakeOrbs,
    DashStrikes,
    Bombardment,
    RaiseSkeleton,
    SpikeField,
    KnifeSpiral,
    GroupHeal,
    Protection,
    Berserk,
    Rally,
    WarCry,
    Guard,
    BattleMachine,
    CastleMachine,
    FrostCard,
    DragonCard,
    Leap,
    LightPillars,
    Whirlwind,
    FullHeal,
    Revival,
    Doubles,
    Earthquake,
    FirePillars,
    Meteors,
};

// A class skill or a magic, as against a plain blow.
constexpr bool isSpecial(Skill skill) {
    return skill >= Skill::StunBolt;
}

constexpr bool isGathering(Skill skill) {
    return skill == Skill::GatherCoins || skill == Skill::GatherOrbs;
}

// Ranges that stand for something other than a number of tiles.
inline constexpr float kOwnRange = -1;
inline constexpr float kOwnRangePlusTwo = -2;
inline constexpr float kWholeBoard = 3000;

struct SkillRecord {
    Skill skillId = Skill::None;
    int nameText = 0;
    int openLevel = 0;
    int coolTime = 0;
    float range = kOwnRange;
    bool needsEnemy = false; // A unit that aims at itself turns on the nearest enemy instead.
    bool noRecord = false;
};

// The record with its name in the current language.
struct SkillInfo : SkillRecord {
    std::string name;
};

// For the AI, which asks every frame and has no use for the name.
SkillRecord skillRecord(Skill skill);

// Whom a slot of a unit's macro aims at. The gathering skills look for their loot themselves.
enum class Condition {
    None,
    NearestEnemy,
    FarthestEnemy,
    Self,
    WeakestAlly,
    HurtAlly,
    DeadAlly,
    RandomAlly,
    NearestOrb,
    NearestCoin
};

inline constexpr int kMacroSlots = 5;

} // namespace game
