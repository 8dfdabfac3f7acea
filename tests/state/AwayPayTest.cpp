#include "state/AwayPay.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

// The best rate pays a kill each half minute, each worth a coin of the best first wave and four of its orbs, and stops
// at two days: the figures that the save format states for its bound.
TEST(AwayPay, OneStretchAtTheBestRatePaysUpToTheFiguresOfTwoDays) {
    const StageInfo best{.hp = 1, .rewardFunds = kMostFirstWaveFunds, .rewardOrbs = kMostFirstWaveOrbs};
    const struct {
        int seconds;
        double funds, orbs;
        int paidFor;
    } cases[] = {
        {30, 27'990, 96, 30},
        {kHour, 3'358'800, 11'520, kHour},
        {2 * kDay, 161'222'400, 552'960, 2 * kDay},
        {3 * kDay, 161'222'400, 552'960, 2 * kDay},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.seconds);
        SaveRecord record;
        record.dps = INT_MAX;
        accrueAwayPay(record, static_cast<float>(each.seconds), best);
        EXPECT_EQ(record.awayFunds, each.funds);
        EXPECT_EQ(record.awayOrbs, each.orbs);
        EXPECT_EQ(record.awaySeconds, each.paidFor);
        EXPECT_EQ(awayOverpaid(record), "");
    }
}

// The loader refuses more waiting than the bound, so no way of coming and going may pay more: here every length of
// stretch up to an hour, each repeated until two days are paid for, at the best first wave and by the strongest party.
TEST(AwayPay, NoStretchesAtTheBestRatePayMoreThanTheBound) {
    const StageInfo best{.hp = 1, .rewardFunds = kMostFirstWaveFunds, .rewardOrbs = kMostFirstWaveOrbs};
    const double exactFunds = kBestAwayFundsPerKill * kMostAwaySeconds / kHour * kAwayKillsPerHour;
    double worstOver = 0; // Over the exact pay for two days, as a share of it.
    int worstStretch = 0;
    for (int stretch = 1; stretch <= kHour; ++stretch) {
        SaveRecord record;
        record.dps = INT_MAX;
        while (record.awaySeconds < kMostAwaySeconds)
            accrueAwayPay(record, static_cast<float>(stretch), best);
        ASSERT_EQ(record.awaySeconds, kMostAwaySeconds);
        ASSERT_EQ(awayOverpaid(record), "") << "in stretches of " << stretch << " s";
        if (const double over = record.awayFunds / exactFunds - 1; over > worstOver) {
            worstOver = over;
            worstStretch = stretch;
        }
    }
    // The roundings do go over the exact pay, so the allowance is needed, and it is ample.
    EXPECT_GT(worstOver, 0) << "in stretches of " << worstStretch << " s";
    EXPECT_LT(worstOver, kAwayRoundingAllowance / 2) << "in stretches of " << worstStretch << " s";
}

} // namespace
} // namespace game
