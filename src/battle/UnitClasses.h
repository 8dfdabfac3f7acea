#pragma once

#include "battle/Skills.h"

#include <string_view>
#include <vector>

namespace game {

// Kinds of equipment. The numbers are part of the names of their pictures.
enum EquipmentType : int {
    kNoEquipment,
    kSword,
    kStaff,
    kBow,
    kCrossbow,
    kRifle,
    kCannon,
    kSpear,
    kLance,
    kTwoHandedSword,
    kHeadgear,
    kRobe,
    kArmour
};

// A hero can be hired once each of these other heroes has reached its level.
struct UnlockCondition {
    int kind;
    int level;
};

// What a kind is before its level is counted in. A monster gets its strength from the stage instead.
struct UnitClass {
    int kind = 0;
    std::string_view assetKey;
    std::string_view name; // Empty for a hero, whose name is translated.
    int hp = 0;
    int attack = 1;
    int speed = 8;
    int crit = 0;
    int range = 1;
    int weaponType = kNoEquipment;
    int armourType = kNoEquipment;
    std::vector<Skill> skills;
    std::vector<UnlockCondition> unlockConditions;
    bool flying = false;
};

// A class with no asset key for a number that is no kind of unit.
const UnitClass& unitClass(int kind);

// Monsters and the dungeon's bosses.
bool isEnemyKind(int kind);
bool isDungeonBossKind(int kind);

} // namespace game
