#pragma once

#include "state/LocalTime.h"
#include "state/SaveRecord.h"
#include "state/Tables.h"

#include <string>

namespace game {

// The reward for time away: what a stretch away pays, and the most that any stretches can have paid, which the loader
// holds every save to. They live together, so that a change to the pay moves its bound with it.

// It pays for two days at most, a kill every half minute for a party that needs no more than a second for a monster. A
// kill pays a coin of the stage's first wave, and four of its orbs.
inline constexpr int kMostAwaySeconds = 2 * kDay;
inline constexpr float kAwayKillsPerHour = 120;
inline constexpr float kAwayOrbsPerKill = 4;

// The most that a coin and an orb of a first wave are worth in the stage table, of which the reward reads only those
// rows; so they bound what a save can hold waiting. A test holds them to the table.
inline constexpr int kMostFirstWaveFunds = 27'990;
inline constexpr int kMostFirstWaveOrbs = 24;

// Each stretch away adds the worth of a kill times its kills, worked out in float from its seconds: four roundings,
// each off by one part in 2^24 at most. The double sum of the stretches, at most one for each second paid for, is off
// by far less. One part in a million covers them all.
inline constexpr double kAwayRoundingAllowance = 1e-6;

// The best worth of a kill away, in war funds and in orbs.
inline constexpr double kBestAwayFundsPerKill = kMostFirstWaveFunds;
inline constexpr double kBestAwayOrbsPerKill = kMostFirstWaveOrbs * kAwayOrbsPerKill;

// What play can have waiting for this many seconds away, at a rate of kills that no party beats and each kill paying
// this much.
constexpr double mostAwayPay(double perKill, int seconds) {
    return perKill * kAwayKillsPerHour * seconds / kHour * (1 + kAwayRoundingAllowance);
}

// Adds what `seconds` more away pay to what waits in `record`, for its party against the first wave of `row`; the
// seconds past the two days pay nothing.
void accrueAwayPay(SaveRecord& record, float seconds, const StageInfo& row);

// What waits in `record` beyond what its seconds away can pay, or empty.
std::string awayOverpaid(const SaveRecord& record);

} // namespace game
