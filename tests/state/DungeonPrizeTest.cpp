/*
 * Checks the life of a dungeon trip in the user's data: paying the fee, spending the hour, winning
 * or losing, and leaving. A trip must be entered before it can be won, and it stays decided until
 * leaveDungeonBattle ends it. The treasure is checked with the dice seeded for a chosen card, and
 * the odds of the cards by going through every draw.
 */
#include "StateTest.h"
#include "engine/core/Random.h"

namespace game {
namespace {

using DungeonPrizes = StateTest;

// Seeds the dice so that the next prize is that dragon's card.
void drawCardOf(int slot) {
    // Tries seeds 1, 2, 3 and so on until the first draw gives the wanted slot. A slot that no
    // draw gives would keep this loop running forever.
    std::uint32_t seed = 0;
    do {
        seedRandom(++seed);
    } while (dragonSlotOfDraw(randomInt(1, kCardDraws)) != slot);
    // The trial used up the draw, so the seed is set again to make it come next. Nothing else may
    // draw between this call and the win.
    seedRandom(seed);
}

// The figures fit 120,000 more orbs for each earlier win, up to 100 wins, and funds of 20 times
// the orbs times the multiplier. With 10 wins and a multiplier of 3, that is 1,000,000 + 1,200,000
// = 2,200,000 orbs and 20 * 2,200,000 * 3 = 132,000,000 funds. With 150 wins the orbs stand at
// 13,000,000, as for 100.
TEST_F(DungeonPrizes, TheTreasureGrowsWithTheWinsBeforeAndTheCardGivesADragonOrALevelOfIt) {
    const struct {
        int clears;
        double multiplier;
        int slot;
        DragonSlot before;
        double orbs, funds;
        int level;
    } cases[] = {
        {0, 1, 1, {}, 1'000'000, 20'000'000, 1},
        {0, 1, 0, {.level = -1}, 1'000'000, 20'000'000, 1},
        {10, 3, 0, {.level = 7, .hp = 5, .repairTimer = 900}, 2'200'000, 132'000'000, 8},
        {150, 100, 2, {.level = 4, .hp = 0, .repairTimer = 500}, 13'000'000, 26'000'000'000, 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        user().resetData();
        user().dungeonClearCount = each.clears;
        user().fundsMultiplier = each.multiplier;
        user().dragons[each.slot] = each.before;
        user().crystal = user().getDungeonCost();
        ASSERT_TRUE(user().enterDungeon());
        drawCardOf(each.slot);

        const DungeonPrize prize = *user().winDungeon();
        EXPECT_EQ(prize.orbs, each.orbs);
        EXPECT_EQ(prize.funds, each.funds);
        EXPECT_EQ(prize.slot, each.slot);
        EXPECT_EQ(prize.dragonLevel, each.level);
        EXPECT_EQ(user().orbs, each.orbs);
        EXPECT_EQ(user().warFunds, each.funds);
        // The card also heals: a dragon at level 7 with 5 hp and a repair timer of 900 ends at
        // level 8, with the full hp of that level and no repair left.
        EXPECT_EQ(user().dragons[each.slot],
                  (DragonSlot{each.level, user().getAirPlaneHP(kFirstDragonFlyer + each.slot), 0}));
        EXPECT_EQ(user().dungeonClearCount, each.clears + 1);
    }
}

// The fee buys one hour and at most one prize, however often the win is asked for; a way out leaves an undecided trip
// with its time and ends a decided one.
TEST_F(DungeonPrizes, OneFeeBuysOneHourAndAtMostOnePrize) {
    const int cost = user().getDungeonCost();
    user().crystal = cost - 1;
    EXPECT_FALSE(user().enterDungeon());
    EXPECT_FALSE(user().dungeonMode());
    EXPECT_EQ(user().crystal, cost - 1);
    EXPECT_EQ(user().winDungeon(), nullptr);

    user().crystal = cost + 60;
    ASSERT_TRUE(user().enterDungeon());
    EXPECT_EQ(savedRecord()->crystal, 60) << "the entry is saved";
    // Puts the fee back in the purse, so that the refusal can only come from the trip already
    // under way.
    user().addCrystal(cost);
    EXPECT_FALSE(user().enterDungeon()) << "one trip at a time";
    EXPECT_EQ(user().crystal, cost + 60);
    user().addCrystal(-cost);
    EXPECT_EQ(user().dungeonBossKind(), kFrancia);
    // The call returns what is left of the hour: 3600 - 3000 = 600 seconds.
    EXPECT_EQ(user().spendDungeonTime(3000), 600);
    user().leaveDungeonBattle();
    EXPECT_TRUE(user().dungeonMode()) << "the title leaves the trip as it was";
    EXPECT_EQ(user().dungeonSecondsLeft(), 600);
    user().dungeonBossFelled();
    EXPECT_EQ(user().dungeonBossKind(), kMeteorDragon);

    const DungeonPrize* prize = user().winDungeon();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(savedRecord()->dungeonClearCount, 1) << "the win is saved";
    // Asking again hands back the same prize and pays nothing more, as the clear count and orbs
    // below confirm.
    EXPECT_EQ(user().winDungeon(), prize);
    EXPECT_FALSE(user().loseDungeon());
    EXPECT_EQ(user().spendDungeonTime(700), 600) << "the clock stops at the win";
    EXPECT_EQ(user().dungeonClearCount, 1);
    EXPECT_EQ(user().orbs, 1'000'000);
    user().leaveDungeonBattle();
    EXPECT_FALSE(user().dungeonMode());
    EXPECT_EQ(user().winDungeon(), nullptr);
    EXPECT_EQ(user().crystal, 60);

    user().crystal = user().getDungeonCost();
    ASSERT_TRUE(user().enterDungeon());
    EXPECT_EQ(user().dungeonSecondsLeft(), 3600) << "a new fee buys a new hour";
    // A loss decides the trip as a win does, so neither a win nor a second loss is accepted after
    // it.
    EXPECT_TRUE(user().loseDungeon());
    EXPECT_EQ(user().winDungeon(), nullptr);
    EXPECT_FALSE(user().loseDungeon());
    user().leaveDungeonBattle();
    EXPECT_FALSE(user().dungeonMode());
    EXPECT_EQ(user().dungeonClearCount, 1);
}

TEST(DragonCards, AreCommonRareAndVeryRare) {
    std::array<int, kDragonCount> chances{};
    for (int draw = 1; draw <= kCardDraws; ++draw)
        ++chances.at(dragonSlotOfDraw(draw));
    // The counts add up to 3000 draws, so the cards come in about 83, 16 and 0.7 percent of them.
    EXPECT_THAT(chances, testing::ElementsAre(2500, 480, 20));
}

} // namespace
} // namespace game
