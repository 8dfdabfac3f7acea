#include "StateTest.h"
#include "engine/core/Random.h"

namespace game {
namespace {

using DungeonPrizes = StateTest;

// Seeds the dice so that the next prize is that dragon's card.
void drawCardOf(int slot) {
    std::uint32_t seed = 0;
    do {
        seedRandom(++seed);
    } while (UserData::dragonSlotOfDraw(randomInt(1, UserData::kCardDraws)) != slot);
    seedRandom(seed);
}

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
        drawCardOf(each.slot);

        const DungeonPrize prize = user().grantDungeonPrize();
        EXPECT_EQ(prize.orbs, each.orbs);
        EXPECT_EQ(prize.funds, each.funds);
        EXPECT_EQ(prize.slot, each.slot);
        EXPECT_EQ(prize.dragonLevel, each.level);
        EXPECT_EQ(user().orbs, each.orbs);
        EXPECT_EQ(user().warFunds, each.funds);
        EXPECT_EQ(user().dragons[each.slot],
                  (DragonSlot{each.level, user().getAirPlaneHP(kFirstDragonFlyer + each.slot), 0}));
        EXPECT_EQ(user().dungeonClearCount, each.clears + 1);
    }
}

TEST(DragonCards, AreCommonRareAndVeryRare) {
    std::array<int, kDragonCount> chances{};
    for (int draw = 1; draw <= UserData::kCardDraws; ++draw)
        ++chances.at(UserData::dragonSlotOfDraw(draw));
    EXPECT_THAT(chances, testing::ElementsAre(2500, 480, 20));
}

} // namespace
} // namespace game
