/*
 * Keeps one table of what the kinds of unit start from and answers questions about a kind by its
 * number. `unitClass` searches the table, which is built on the first call and then shared, and
 * returns a reference to the row. A number without a row gets a default class instead of an error.
 * The enemy tests do not read the table but go by the number alone, so a new enemy needs a row
 * here and must be known to one of those tests as well.
 */
#include "battle/UnitClasses.h"

#include "state/UnitKinds.h"

#include <algorithm>

namespace game {

namespace {

// Fields not named here keep the defaults of UnitClass: hp 0, attack 1, speed 8, crit 0, range 1,
// no equipment, no skills and not flying. The class keeps views of the two texts, not copies, so
// they must outlive the table; the literals passed below do.
UnitClass walker(int kind, std::string_view assetKey, std::string_view name) {
    return {.kind = kind, .assetKey = assetKey, .name = name};
}

UnitClass flyer(int kind, std::string_view assetKey, std::string_view name) {
    return {.kind = kind, .assetKey = assetKey, .name = name, .flying = true};
}

// A static inside the function is built once, on the first call, even if several threads arrive
// together, and lasts until the program ends. As the vector is const, its rows never move, so
// references to them can be handed out.
const std::vector<UnitClass>& unitClasses() {
    // Rows in braces are matched to the members of UnitClass by position, so a member added in the
    // middle would shift the values after it. A short row leaves the rest at their defaults:
    // kBowSkeleton stops after its range of 3 and so has no weapon, armour, skills or conditions.
    // Empty braces hold the place of the skills where only conditions follow, as for kArcher,
    // which asks for kSoldier at level 5.
    static const std::vector<UnitClass> classes{
        // Kind, asset key, name, HP, attack, speed, crit, range, weapon, armour; skills; unlock conditions.
        // clang-format off
        {kSoldier,      "soldier",      "",   38,     1,  5,  1, 1, kSword, kArmour},
        {kArcher,       "archer",       "",   24,     1,  4,  1, 3, kBow, kArmour,
            {}, {{kSoldier, 5}}},
        {kScout,        "scout",        "",   64,     3,  4,  1, 4, kCrossbow, kArmour,
            {Skill::StunBolt, Skill::RapidVolley}, {{kArcher, 5}}},
        {kThief,        "thief",        "",   68,     4,  9,  5, 1, kSword, kArmour,
            {}, {{kSoldier, 10}}},
        {kHealer,       "healer",       "",   70,     2,  7,  1, 1, kStaff, kRobe,
            {Skill::Heal}, {{kThief, 8}, {kArcher, 8}}},
        {kWarrior,      "warrior",      "",   82,    16,  6,  1, 1, kSword, kArmour,
            {Skill::WarCry}, {{kSoldier, 50}}},
        {kSniper,       "sniper",       "",   75,    12,  3,  1, 4, kRifle, kArmour,
            {Skill::LoadBullet}, {{kArcher, 80}, {kScout, 60}}},
        {kSorcerer,     "sorcerer",     "",   74,    13,  4,  1, 3, kStaff, kRobe,
            {}, {{kHealer, 80}}},
        {kKnight,       "knight",       "",  120,    72,  6,  1, 2, kLance, kArmour,
            {Skill::Guard, Skill::LanceCharge}, {{kSoldier, 250}, {kWarrior, 140}}},
        {kNinja,        "ninja",        "",   95,    68, 10, 10, 1, kSword, kArmour,
            {Skill::PoisonBlade}, {{kThief, 150}}},
        {kAlchemist,    "alchemist",    "",   85,    52,  7,  1, 3, kSword, kRobe,
            {Skill::AttackPotion, Skill::HastePotion}, {{kHealer, 250}, {kSorcerer, 180}}},
        {kTempleKnight, "templeKnight", "",  200,   286,  5,  3, 1, kTwoHandedSword, kArmour,
            {Skill::DashStrikes}, {{kSoldier, 500}, {kWarrior, 380}, {kKnight, 265}}},
        {kCannoneer,    "cannoneer",    "",  165,   226,  2,  4, 6, kCannon, kArmour,
            {Skill::Bombardment}, {{kArcher, 500}, {kScout, 385}, {kSniper, 270}}},
        {kNecromancer,  "necromancer",  "",  172,   256,  6,  1, 1, kStaff, kRobe,
            {Skill::RaiseSkeleton}, {{kSorcerer, 400}}},
        {kNightmare,    "nightmare",    "",  386,   820,  6,  4, 3, kSword, kArmour,
            {Skill::SpikeField}, {{kKnight, 560}, {kNecromancer, 460}}},
        {kAssassin,     "assassin",     "",  352,   932, 10, 15, 1, kSword, kArmour,
            {Skill::KnifeSpiral}, {{kThief, 720}, {kScout, 660}, {kNinja, 550}}},
        {kCleric,       "cleric",       "",  322,   780,  7,  1, 1, kStaff, kRobe,
            {Skill::GroupHeal}, {{kHealer, 1200}, {kAlchemist, 835}}},
        {kPaladin,      "paladin",      "",  618,  2465,  7,  3, 1, kSword, kArmour,
            {Skill::Rally}, {{kTempleKnight, 935}, {kCleric, 745}}},
        {kMeister,      "meister",      "",  515,  2288,  5,  1, 1, kSword, kArmour,
            {Skill::BattleMachine, Skill::CastleMachine}, {{kArcher, 1350}, {kScout, 1200}, {kSniper, 1000},
            {kCannoneer, 900}}},
        {kSummoner,     "summoner",     "",  520,  1986,  4,  1, 1, kStaff, kRobe,
            {}, {{kSorcerer, 1500}, {kAlchemist, 900}}},
        {kHolyKnight,   "holyKnight",   "", 1220,  4872,  8,  1, 2, kSpear, kArmour,
            {Skill::Leap, Skill::LightPillars}, {{kPaladin, 1500}, {kCleric, 950}}},
        {kShadowKnight, "shadowKnight", "", 1200,  5065,  8, 20, 2, kSword, kArmour,
            {Skill::Leap, Skill::Whirlwind}, {{kNightmare, 1750}}},
        {kPriest,       "priest",       "", 1080,  4655,  6,  1, 1, kStaff, kRobe,
            {}, {{kHealer, 2500}, {kAlchemist, 2000}, {kCleric, 1750}}},
        {kRoyalGuard,   "royalGuard",   "", 3000, 16500,  8, 10, 2, kTwoHandedSword, kArmour,
            {Skill::Doubles}, {{kSoldier, 3000}, {kWarrior, 2500}, {kKnight, 1500}, {kTempleKnight, 1500},
            {kNightmare, 1500}, {kPaladin, 1500}, {kShadowKnight, 1000}, {kHolyKnight, 1000}}},
        {kWizard,       "wizard",       "", 2500, 15320,  5,  1, 3, kStaff, kArmour,
            {}, {{kHealer, 3000}, {kSorcerer, 2500}, {kAlchemist, 2000}, {kCleric, 1750}, {kNecromancer, 1500},
            {kSummoner, 1200}, {kPriest, 1000}}},
        // clang-format on

        {kBowSkeleton, "bowSkeleton", "Bow Skeleton", 12, 1, 8, 1, 3},
        {kBattleMachine, "battleMachine", "Battle Machine", 38, 1, 7, 1, 1},
        {kCastleMachine, "castleMachine", "Castle Machine", 1000, 50, 5, 1, 1},

        walker(kGoblin, "goblin", "Goblin"),
        walker(kGremlin, "gremlin", "Gremlin"),
        flyer(kBat, "bat", "Bat"),
        walker(kSpider, "spider", "Spider"),
        walker(kTurtle, "turtle", "Turtle"),
        walker(kSkeleton, "skeleton", "Skeleton"),
        walker(kArmorSkeleton, "armorSkeleton", "Armor Skeleton"),
        flyer(kBeezMan, "beezMan", "Beez Man"),
        walker(kTentacles, "tentacles", "Tentacles"),
        walker(kZombie, "zombie", "Zombie"),
        flyer(kLilith, "lilith", "Lilith"),
        flyer(kHarpy, "harpy", "Harpy"),
        flyer(kDevilMan, "devilMan", "Devil Man"),
        walker(kCyclops, "cyclops", "Cyclops"),
        walker(kMedusa, "medusa", "Medusa"),
        walker(kWarLion, "warLion", "War Lion"),
        walker(kWarWolf, "warWolf", "War Wolf"),
        walker(kSnowMan, "snowMan", "Snow Man"),
        walker(kBombMan, "bombMan", "Bombman"),
        walker(kBodach, "bodach", "Bodach"),
        flyer(kGargoyle, "gargoyle", "Gargoyle"),
        walker(kHurricano, "hurricano", "Hurricano"),
        walker(kVampire, "vampire", "Vampire"),
        walker(kDruid, "druid", "Druid"),
        walker(kScolpion, "scolpion", "Scolpion"),
        walker(kKentauros, "kentauros", "Kentauros"),
        walker(kManticore, "manticore", "Manticore"),
        walker(kVolcano, "volcano", "Volcano"),
        walker(kGladiator, "gladiator", "Gladiator"),
        walker(kGigantes, "gigantes", "Gigantes"),
        walker(kSalamander, "salamander", "Salamander"),
        walker(kCockatrice, "cockatrice", "Cockatrice"),
        walker(kBehemoth, "behemoth", "Behemoth"),
        walker(kChimera, "chimera", "Chimera"),
        flyer(kRedDragon, "redDragon", "Red Dragon"),
        flyer(kEarthDragon, "earthDragon", "Earth Dragon"),
        walker(kFrancia, "francia", "Francia"),
        walker(kMeteorDragon, "meteorDragon", "Meteor Dragon"),
    };
    // Returned by reference, so that the calls in `unitClass` give iterators of the same vector;
    // those of two copies could not be compared.
    return classes;
}

} // namespace

// Searches from the top and takes the first match, so a second row for the same kind would never
// be found.
const UnitClass& unitClass(int kind) {
    static const UnitClass unknown;
    const auto found = std::ranges::find(unitClasses(), kind, &UnitClass::kind);
    // Both branches are lvalues of the same const type, so the result is the row itself; differing
    // types would make a temporary and leave the caller a dangling reference.
    return found == unitClasses().end() ? unknown : *found;
}

// The answer picks the sheet prefix, "monster" or "unit", and decides which actions, shadow and
// ice sprite a unit gets. It also exempts enemies from the tint that `setOriginalColor` gives to
// turncoat heroes.
bool isEnemyKind(int kind) {
    return isMonsterKind(kind) || isDungeonBossKind(kind);
}

// Bosses are listed by hand. One that neither this list nor `isMonsterKind` knows would be treated
// as a hero, with a sheet name that begins with "unit" and a hero's shadow.
bool isDungeonBossKind(int kind) {
    return kind == kFrancia || kind == kMeteorDragon;
}

} // namespace game
