/*
 * Checks units on their own, without a battle: strength and prices, pictures and names, taking
 * damage, the order of skills, and facing. Most tests build a unit with makeUnit, change a field
 * or the user's upgrades and read the result. The loops over kinds and skills walk the whole range
 * of numbers, so a new kind or skill is covered, or breaks a count, without a test of its own. The
 * last test needs no unit and checks the angle used for arrows.
 */
#include "BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using UnitTest = support::GameTest;

// The caller's handle owns the unit. In a one-line use such as makeUnit(kScout, 1)->hireCost the
// unit lives to the end of the statement.
Handle<Unit> makeUnit(int kind, int level, bool simple = false) {
    return create<Unit>(kind, Side::Player, 50001, Vec2{}, level, simple);
}

TEST_F(UnitTest, StrengthGrowsWithLevelCubesAndEquipment) {
    const auto soldier = makeUnit(kSoldier, 100);
    EXPECT_EQ(soldier->attack, 188);
    EXPECT_EQ(soldier->maxHp, 515);

    user().cubes[kCubeHeroAttack].level = 3;
    user().cubes[kCubeHeroHp].level = 2;
    user().itemLevel[heroRow(kSoldier)] = {1, 10, 100};
    // Cubes multiply, then equipment is added: 188 becomes 244 with three levels of ten percent,
    // and 100 comes on top. HP goes from 515 to 618 with two levels, plus 21. As hp is read and
    // not maxHp, this also shows that the upgrade fills the unit up.
    soldier->setUnitLevelUpgrade();
    EXPECT_EQ(soldier->attack, 244 + 100);
    EXPECT_EQ(soldier->hp, 618 + 1 + 20);

    // The machine's level counts from its own base, not from a hero's.
    user().cubes = {};
    const auto machine = makeUnit(kCastleMachine, 10);
    EXPECT_EQ(machine->attack, 18 + 50);
    EXPECT_EQ(machine->maxHp, 47 + 1000);
}

TEST_F(UnitTest, PricesAndHeadCountFollowGradeAndLevel) {
    const auto recruit = makeUnit(kSoldier, 0);
    // Level 0 counts as level 1 for strength.
    EXPECT_EQ(recruit->maxHp, makeUnit(kSoldier, 1)->maxHp);
    EXPECT_EQ(recruit->joinCost, 2);
    EXPECT_EQ(recruit->hireCost, 150);
    EXPECT_EQ(makeUnit(kScout, 1)->hireCost, 1033);

    const auto wizard = makeUnit(kWizard, 100);
    EXPECT_EQ(wizard->hireCost, 1778353);
    EXPECT_EQ(wizard->joinCost, 16);
    EXPECT_EQ(wizard->chargeGoal, 300);

    // Three units to begin with and one more for each full 200 levels, at most ten: 1399 / 200 is
    // 6, giving 9, and 1400 gives 10.
    for (const auto& [level, count] : {std::pair{199, 3}, {200, 4}, {1399, 9}, {1400, 10}, {5000, 10}})
        EXPECT_EQ(makeUnit(kSoldier, level)->getMaxEntryCount(), count) << level;
}

// The fixture fails on any frame that is missing.
TEST_F(UnitTest, EveryKindFindsItsPictures) {
    int kinds = 0;
    for (int kind = 1; kind <= kMeteorDragon; ++kind) {
        if (unitClass(kind).assetKey.empty())
            continue;
        ++kinds;
        EXPECT_FALSE(makeUnit(kind, 1)->displayName.empty()) << kind;
        if (isHeroKind(kind)) {
            // A unit made as simple goes without the view from behind.
            EXPECT_FALSE(makeUnit(kind, 1, true)->animations->idleUp) << kind;
        }
    }
    // The loop skips kinds without an asset key, so the total makes sure that none drops out
    // unnoticed.
    EXPECT_EQ(kinds, 25 + 3 + 36 + 2);

    // Each skill pose, seen from the front: its first frame and how many it has. The soldier has none.
    const struct {
        // Poses may share a strip of pictures: the holy knight's first takes 09 and 10, the fall
        // 11, and the rush starts at 12.
        int kind;
        SkillPose pose;
        std::string_view first;
        std::size_t frames;
    } poses[] = {
        {kScout, kPoseSkill, "unit_scout_skl0_09.png", 8},
        {kKnight, kPoseFall, "unit_knight_skl1_09.png", 8},
        {kKnight, kPoseRush, "unit_knight_skl2_09.png", 4},
        {kKnight, kPoseComeback, "unit_knight_skl2_13.png", 4},
        {kHolyKnight, kPoseSkill, "unit_holyKnight_skl0_09.png", 2},
        {kHolyKnight, kPoseFall, "unit_holyKnight_skl0_11.png", 1},
        {kHolyKnight, kPoseRush, "unit_holyKnight_skl0_12.png", 5},
        {kHolyKnight, kPoseComeback, "unit_holyKnight_skl1_09.png", 8},
        {kMedusa, kPoseSkill, "monster_medusa_skl0_09.png", 8},
    };
    for (const auto& pose : poses) {
        const auto unit = makeUnit(pose.kind, 1);
        const Handle<Animation>& down = unit->animations->skillAnim.at(pose.pose).down;
        ASSERT_TRUE(down) << pose.first;
        EXPECT_EQ(down->frames.front()->name, pose.first);
        EXPECT_EQ(down->frames.size(), pose.frames) << pose.first;
    }
    EXPECT_TRUE(std::ranges::none_of(makeUnit(kSoldier, 1)->animations->skillAnim,
                                     [](const AnimationPair& pair) { return pair.down || pair.up; }));
}

TEST_F(UnitTest, KindsOutsideTheListsHaveFallbackNames) {
    // The two names are looked up apart: the bow skeleton has a class name but only the general
    // info name. The fallbacks are an empty class name and "Unit".
    const struct {
        int kind;
        std::string_view className;
        std::string_view infoName;
    } cases[] = {
        {kWizard, "wizard", "Wizard"},
        {kAirShipEntry, "airPlane", "Airship"},
        {27, "", "Unit"},
        {kBowSkeleton, "bowSkeleton", "Unit"},
        {kBattleMachine, "", "Unit"},
        {kCastleMachine, "", "Unit"},
        {kGoblin, "goblin", "Goblin"},
        {kEarthDragon, "earthDragon", "Earth Dragon"},
        {kFrancia, "", "Unit"},
        {kMeteorDragon, "", "Unit"},
    };
    for (const auto& names : cases) {
        EXPECT_EQ(Unit::getUnitClassName(names.kind), names.className) << names.kind;
        EXPECT_EQ(Unit::getUnitInfoName(names.kind), names.infoName) << names.kind;
    }
}

TEST_F(UnitTest, OnlyAPlacedUnitOfAKindAndATagTakesPart) {
    const auto unit = makeUnit(kSoldier, 1);
    EXPECT_FALSE(unit->isExistUnit());
    // Existence, a tag from the lowest unit tag up and a kind other than 0 are all needed; each
    // check breaks one of them while the others hold.
    unit->exists = true;
    EXPECT_TRUE(unit->isExistUnit());
    unit->tag = kLowestUnitTag - 1;
    EXPECT_FALSE(unit->isExistUnit());
    unit->tag = kLowestUnitTag;
    unit->kind = 0;
    EXPECT_FALSE(unit->isExistUnit());
}

TEST_F(UnitTest, AHealStopsAtTheMaximumAndAHitToZeroKills) {
    const auto unit = makeUnit(kSoldier, 1);
    unit->setDamage(10);
    // Negative damage heals. Giving back 1000 after a loss of 10 ends at the maximum.
    unit->setDamage(-1000);
    EXPECT_EQ(unit->hp, unit->maxHp);
    EXPECT_TRUE(unit->alive);
    // Exactly the remaining HP is enough to kill, and it starts the countdown of dying ticks.
    unit->setDamage(static_cast<int>(unit->maxHp));
    EXPECT_EQ(unit->hp, 0);
    EXPECT_FALSE(unit->alive);
    EXPECT_EQ(unit->dyingTicks, 40);
}

TEST_F(UnitTest, MacrosListSkillsBeforeTheBasicAttack) {
    const auto scout = makeUnit(kScout, 1);
    scout->setBestMacro();
    EXPECT_THAT(scout->macroSkill,
                ElementsAre(Skill::RapidVolley, Skill::StunBolt, Skill::Attack, Skill::None, Skill::None));
    // Runs parallel to macroSkill: the third entry belongs to the basic attack, and empty slots
    // have 0.
    EXPECT_THAT(scout->skillCooldownMax, ElementsAre(3590, 1143.75f, 500, 0, 0));

    for (int id = 2102; id <= 2139; ++id) {
        const SkillInfo info = Unit::getSkillInfo(static_cast<Skill>(id));
        EXPECT_EQ(static_cast<int>(info.skillId), id);
        // Compares two truths, so Berserk must lack a name and all other skills in the range must
        // have one.
        EXPECT_EQ(info.name.empty(), info.skillId == Skill::Berserk) << id;
    }
}

TEST_F(UnitTest, FacesAPointUnlessLevelWithIt) {
    const auto unit = makeUnit(kSoldier, 1);
    // The rows build on each other. A point straight above or beside the unit changes nothing, so
    // the first leaves the facing unset and the last keeps RightUp from the row before, although
    // the point lies to the left.
    const std::pair<Vec2, Facing> turns[] = {{{0, 9}, Facing::Unset},   {{-1, -1}, Facing::LeftDown},
                                             {{-1, 1}, Facing::LeftUp}, {{1, -1}, Facing::RightDown},
                                             {{1, 1}, Facing::RightUp}, {{-9, 0}, Facing::RightUp}};
    for (const auto& [point, facing] : turns) {
        unit->playStartAni(point);
        EXPECT_EQ(unit->facing, facing);
        EXPECT_EQ(unit->bodySprite->isFlippedX(), facesRight(facing));
    }
}

TEST_F(UnitTest, FlyersTurnToTheirGoal) {
    // Headings to the right reuse pictures of the left side, mirrored: 2 and 6 both start at frame
    // 017. Dragons number their headings differently from the airship.
    const struct {
        int kind;
        Vec2 goal;
        int heading;
        std::string_view frame;
        bool mirrored;
    } cases[] = {
        {kAirShip, {-20, -30}, 0, "airPlane_001.png", false},
        {kAirShip, {-100, -20}, 1, "airPlane_009.png", false},
        {kAirShip, {-100, 20}, 2, "airPlane_017.png", false},
        {kAirShip, {20, 100}, 4, "airPlane_033.png", false},
        {kAirShip, {100, 20}, 5, "airPlane_025.png", true},
        {kAirShip, {100, -20}, 6, "airPlane_017.png", true},
        {kRedDragonFlyer, {0, 100}, 0, "monster_giantRedDragon_mov_09.png", false},
        {kEarthDragonFlyer, {100, 100}, 2, "monster_giantEarthDragon_mov_25.png", true},
    };
    for (const auto& flight : cases) {
        AirPlane* flyer = scene().addChild(create<AirPlane>(flight.kind, 1, 1, Vec2{}));
        flyer->setMovePlane(flight.goal);
        runFrames(2);
        EXPECT_EQ(flyer->flyAni, flight.heading);
        EXPECT_EQ(flyer->bodySprite->getSpriteFrame()->name, flight.frame);
        EXPECT_EQ(flyer->bodySprite->isFlippedX(), flight.mirrored);
    }
}

TEST(ArrowAngleTest, TurnsClockwiseFromTheRight) {
    // With y pointing up, a target above is at 270 and one to the lower right at 45. Straight
    // right gives 360 and not 0, and so does a target at the same point.
    const std::pair<Vec2, float> cases[] = {{{10, 0}, 360},    {{10, 10}, 315}, {{-10, 10}, 225}, {{10, -10}, 45},
                                            {{-10, -10}, 135}, {{0, 10}, 270},  {{0, 0}, 360}};
    for (const auto& [to, angle] : cases)
        EXPECT_NEAR(BattleBoard::getArrowAngle({}, to), angle, 0.001f) << to.x << ", " << to.y;
}

} // namespace
} // namespace game
