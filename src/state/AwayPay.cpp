/*
 * Adds pay for time away to a save record, and checks that a record holds no more than its seconds
 * could have earned. The two share awaySeconds, so pay and seconds must grow together.
 */
#include "state/AwayPay.h"

#include "engine/core/Saturate.h"

#include <algorithm>
#include <fmt/core.h>

namespace game {

namespace {

// An empty string means that the amount is within the limit.
std::string overpaid(std::string_view what, double amount, double perKill, int seconds) {
    const double most = mostAwayPay(perKill, seconds);
    if (amount <= most)
        return {};
    return fmt::format("{} {} wait for {} seconds away, which pay {} at most", amount, what, seconds, most);
}

} // namespace

void accrueAwayPay(SaveRecord& record, float seconds, const StageInfo& row) {
    // A party that needs more than a second for a monster earns that much less.
    const float slowness = std::max(static_cast<float>(row.hp) / static_cast<float>(record.dps), 1.0f);
    // With 100 seconds left below the cap, 250 seconds away pay for 100.
    const float paidFor = std::min(seconds, static_cast<float>(kMostAwaySeconds - record.awaySeconds));
    // 300 hp against 100 dps gives a slowness of 3, a third of the kills; 50 hp still counts as 1.
    const float kills = paidFor / kHour * kAwayKillsPerHour / slowness;
    record.awayFunds += static_cast<float>(row.rewardFunds) * kills;
    record.awayOrbs += static_cast<float>(row.rewardOrbs) * kills * kAwayOrbsPerKill;
    record.awaySeconds += saturate(paidFor);
}

std::string awayOverpaid(const SaveRecord& record) {
    std::string found = overpaid("war funds", record.awayFunds, kBestAwayFundsPerKill, record.awaySeconds);
    // Orbs are checked only if the funds pass, so one finding is reported at most.
    if (found.empty())
        found = overpaid("orbs", record.awayOrbs, kBestAwayOrbsPerKill, record.awaySeconds);
    return found;
}

} // namespace game
