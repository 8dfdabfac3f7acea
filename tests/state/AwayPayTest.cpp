#include "state/AwayPay.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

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
