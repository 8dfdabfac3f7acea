/*
 * Pins the game's formulas to exact figures: prices, damage, hp, achievement goals and rebirth
 * rewards. Most tests set levels or counts straight in the user's data, call one formula and
 * compare the result, often at a limit or with an id out of range. The last ones compare
 * remembered sums with sums made afresh, and a whole record before and after a rebirth.
 */
#include "StateTest.h"
#include "state/LevelFormulas.h"

#include <climits>
#include <functional>

namespace game {
namespace {

using Formulas = StateTest;

// Amounts round down, not toward zero: 99.9 becomes 99, and taking 0.5 from that leaves 98, while
// -12.5 orbs become -13. Bless time stops at 60, and crystals stay at INT_MAX instead of
// overflowing.
TEST_F(Formulas, CurrenciesAreWholeAndStocksHaveLimits) {
    user().addWarFunds(99.9);
    user().addWarFunds(-0.5);
    user().addOrbs(-12.5);
    user().addBlessTime(INT_MAX);
    user().addCrystal(INT_MAX);
    user().addCrystal(1);
    EXPECT_EQ(user().getWarFunds(), 98);
    EXPECT_EQ(user().getOrbs(), -13);
    EXPECT_EQ(user().getBlessTime(), 60);
    EXPECT_EQ(user().getCrystal(), INT_MAX);
}

// The doubles are compared exactly, so even a change in the order of the arithmetic or between
// float and double can fail here. A negative number of levels costs 0.
TEST_F(Formulas, PricesMatchToTheLastDigit) {
    EXPECT_EQ(levelUpCost(0, getUnitRatio(kSoldier), 1), 228);
    EXPECT_EQ(levelUpCost(0, getUnitRatio(kGoblin), 10), 20347);
    EXPECT_EQ(levelUpCost(99, getUnitRatio(kScout), 1), 137879);
    EXPECT_EQ(levelUpCost(5, 2, -1), 0);

    EXPECT_EQ(user().getUpgradeTapHammerCost(1), 82.46263122558594);
    EXPECT_EQ(UserData::getUpgradeTapHammerCostAtFirst(250, 100), 32370255.703125);

    user().itemLevel[heroRow(kArcher)] = {40, 40, 40};
    EXPECT_EQ(user().getItemUpgadeCost(kArcher, kHeadSlot, 10), 46933.900390625);
    EXPECT_EQ(user().getItemUpgadeCost(kArcher, kBodySlot, 10), 122142.904296875);
    EXPECT_EQ(user().getItemUpgadeCost(kArcher, kWeaponSlot, 10), 170636.9775390625);

    user().dungeonClearCount = 3;
    EXPECT_EQ(user().getDungeonCost(), 272);
    EXPECT_EQ(UserData::getCubeConsumeCrystalValue(0), 8);
    EXPECT_EQ(UserData::getCubeConsumeCrystalValue(12), 1245);
}

TEST_F(Formulas, TapsGrowWithTheHammerAndItsCube) {
    EXPECT_EQ(user().getTapDamage(), 10);
    user().unitLevel[kTapHammerRow] = 1000;
    user().cubes[kCubeTapDamage].level = 3;
    EXPECT_EQ(user().getTapDamage(), 14597);
    // At this level the damage would pass the range of int, and it must stop at INT_MAX, not wrap
    // round.
    user().unitLevel[kTapHammerRow] = 10'000'000;
    EXPECT_EQ(user().getTapDamage(), INT_MAX);
}

TEST_F(Formulas, TheAirShipGrowsWithTheStageAndDragonsWithTheirLevels) {
    EXPECT_FALSE(user().getOpenDragon());
    user().stage = 12;
    user().wave = 3;
    user().cubes[kCubeAirShip].level = 5;
    // A dragon at level 0 still has figures of its own, 15000 attack and 500000 hp. Kinds with no
    // such figures, like the castle machine, give 0 for both.
    user().dragons = {{{.level = 0}, {.level = 2}, {.level = 3}}};
    EXPECT_TRUE(user().getOpenDragon());

    const struct {
        int kind, attack, hp;
    } cases[] = {
        {kAirShip, 724, 1518},
        {kRedDragonFlyer, 15000, 500000},
        {kEarthDragonFlyer, 38100, 2120000},
        {kMeteorDragonFlyer, 67100, 10240000},
        {kCastleMachine, 0, 0},
        {35, 0, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(user().getAirCannonDagame(each.kind), each.attack) << each.kind;
        EXPECT_EQ(user().getAirPlaneHP(each.kind), each.hp) << each.kind;
    }
}

TEST_F(Formulas, AchievementValuesStopAtTheGoalOfTheirLevel) {
    EXPECT_EQ(user().addAchieveValue(kAchieveTaps, 999), 999);
    // Adding INT_MAX to 999 must give the goal of 1000, not an overflowed sum.
    EXPECT_EQ(user().addAchieveValue(kAchieveTaps, INT_MAX), 1000);
    user().addAchieveLevel(kAchieveTaps, 1);
    // Setting a lower value does not take progress away: 10 leaves the 1000 reached before. A
    // higher one is cut to the goal of the new level, so 9999 becomes 4000.
    EXPECT_EQ(user().setAchieveValue(kAchieveTaps, 10), 1000);
    EXPECT_EQ(user().setAchieveValue(kAchieveTaps, 9999), 4000);

    user().addAchieveLevel(kAchieveBoxesOpened, 15);
    EXPECT_EQ(user().getAchieveGoal(kAchieveBoxesOpened), 10'000'000);
    EXPECT_EQ(user().getAchieveReward(kAchieveBoxesOpened), 1'000'000);
    EXPECT_EQ(UserData::getAchieveGoalByLevel(kAchievementCount, 0), 0);
    EXPECT_EQ(user().getAchieveReward(-1), 1);

    std::string kinds;
    // One digit for each type, in order. The loop goes one past the last type on purpose, so the
    // final 0 is the answer for an id out of range.
    for (int type = 0; type <= kAchievementCount; ++type)
        kinds += std::to_string(UserData::getAchieveRewardType(type));
    EXPECT_EQ(kinds, "00115544400000014410777110");
}

TEST_F(Formulas, TheSumOfAchievementLevelsIsReportedOnline) {
    user().addAchieveLevel(kAchieveTaps, 4);
    user().addAchieveLevel(kAchieveBoxesOpened, 7);
    user().sendAchievementData();
    using Arguments = std::vector<JavaCall::Argument>;
    EXPECT_EQ(machine.java.calls.at(0).arguments, (Arguments{"XovDVs9Sx6FoQDPFBQ", 999}));
    // The levels of all achievements are added up: 4 + 7 = 11.
    EXPECT_EQ(machine.java.calls.at(1).arguments, (Arguments{"XovDVs9Sx6FoQDPFBg", 11}));
}

TEST_F(Formulas, RebirthCrystalsFollowWhatWasSpentAndTheStage) {
    EXPECT_EQ(user().getRewardCrystalSumValue(), 9);
    user().unitLevel[kTapHammerRow] = 1000;
    user().unitLevel[heroRow(kSoldier)] = 800;
    user().unitLevel[heroRow(kWizard)] = 500;
    // With the same levels bought, a higher stage raises the reward, but stage 5000 gives the same
    // 129 as stage 1100.
    for (const auto& [stage, crystals] : {std::pair{1, 58}, {100, 64}, {600, 97}, {1100, 129}, {5000, 129}}) {
        user().stage = stage;
        EXPECT_EQ(user().getRewardCrystalSumValue(), crystals) << stage;
    }
    // The rebirth takes back the levels and the stage, so the reward returns to the 9 of a new
    // player.
    user().rebirthToResetGame();
    EXPECT_EQ(user().getRewardCrystalSumValue(), 9);
}

// The estimate remembers each row's sum and adds only the levels that it has not seen, which must come to the very
// double that a sum from level 1 comes to.
TEST_F(Formulas, FundsSpentCarriedOnAreTheVeryDoubleOfASumFromTheFirstLevel) {
    const struct {
        int row;
        std::function<double(int level)> fromTheFirstLevel;
    } rows[] = {
        {kTapHammerRow, [](int level) { return UserData::getUpgradeTapHammerCostAtFirst(1, level - 1); }},
        {heroRow(kWizard), [](int level) { return levelUpCost(1, getUnitRatio(kWizard), level - 1); }},
    };
    for (const auto& [row, fromTheFirstLevel] : rows) {
        // The order matters: the level rises by one, leaps, then falls by one and falls far before
        // it leaps again. A sum remembered for a higher level must not be used for a lower one.
        for (const int level : {2, 3, 4000, 3999, 5, 60'000}) {
            user().unitLevel[row] = level;
            EXPECT_EQ(user().fundsSpentOn(row), fromTheFirstLevel(level)) << row << " at " << level;
        }
    }

    double spent = 0;
    // The sum is carried on in strides of 13 levels. At level 14 it holds the 13 steps from level
    // 1, and must equal levelUpCost from level 1 over 13 steps, to the last bit.
    for (int level = 1; level < 200; level += 13) {
        EXPECT_EQ(spent, levelUpCost(1, getUnitRatio(kWizard), level - 1)) << level;
        spent = addLevelUpCost(spent, level, getUnitRatio(kWizard), 13);
    }
}

TEST_F(Formulas, RebirthResetsTheJourneyAndKeepsTheRest) {
    // Holds what a rebirth must leave alone. Fields not named here keep their defaults, so
    // comparing the whole record at the end also proves that the journey's fields went back to
    // them.
    SaveRecord kept{.warFunds = 1,
                    .orbs = 2,
                    .crystal = 3,
                    .airPlaneCount = 4,
                    .hearts = 2,
                    .hammerTime = 5,
                    .bestStage = 120,
                    .dps = 6,
                    .tutorialStep = 10,
                    .dungeonClearCount = 7,
                    .vipDays = 8};
    kept.itemLevel[3] = {1, 2, 3};
    kept.cubes[9].level = 4;
    kept.dragons[1] = {1, 2, 3};

    record() = kept;
    // These changes come after the copy and are not in kept, so each must be undone by the
    // rebirth. The cube shows the split within one entry: its level of 4 stays, while its upgraded
    // mark is cleared.
    user().stage = 120;
    user().wave = 7;
    user().unitLevel.fill(50);
    user().magicLevel.fill(1);
    user().chargeCount.fill(9);
    user().achieve.fill({5, 2});
    user().cubes[9].upgraded = 1;
    data().upgradeStep = 100;
    user().rebirthToResetGame();

    // The count of rebirths is the one field that should differ from the record kept.
    kept.rebirthCount = 1;
    EXPECT_EQ(record(), kept);
    EXPECT_EQ(data().upgradeStep, 1);
}

} // namespace
} // namespace game
