#include "assetgen/stages/Pace.h"

#include <algorithm>
#include <cmath>

namespace assetgen::stages {
namespace {

struct Knot {
    double stage;
    Strength strength;
};

// The pace of the whole game, measured by bench/pace.sh. Up to the first rebirth at stage 100 a monster lasts about
// seven seconds under steady tapping; the first kills pay for the tutorial's purchases. Hit points then rise gently, to
// reward that rebirth, and steeply only where cubes and dragons have to help. From stage 1000 on the game replays the
// table with 16,000,000 hit points, 365 attack and 28,000 funds added, so the last knot leads up to those.
// clang-format off
constexpr Knot kKnots[] = {
    // stage          hp  attack   funds  orbs
    {     1, {       100,      1,     12,    2}},
    {     2, {       330,      1,     45,    2}},
    {     5, {     1'600,      2,    250,    3}},
    {    10, {     6'500,      4,    800,    4}},
    {    25, {    29'000,      9,  2'500,    7}},
    {    55, {    82'000,     17,  5'500,   10}},
    {   100, {   320'000,     32, 10'000,   13}},
    {   200, {   580'000,     65, 15'000,   18}},
    {   350, { 1'200'000,    120, 19'000,   21}},
    {   600, { 4'000'000,    210, 23'500,   23}},
    {  1000, {16'000'000,    365, 28'000,   24}},
};
// clang-format on

constexpr double kStagesPerWave = 0.1;

// Most bosses fall within their 30 seconds. Every few stages a chief may take a second try.
constexpr int kBossRate = 3;
constexpr int kChiefRate = 4;
constexpr int kStagesPerChief = 5;

} // namespace

Strength strengthAt(int stage, int wave) {
    const double progress = stage + (wave - 1) * kStagesPerWave;
    const Knot* next = std::ranges::upper_bound(kKnots, progress, {}, &Knot::stage);
    const Knot* last = next - 1;

    // Prices grow as powers of the level, so between two knots each value grows as a power of the stage.
    const double share = std::log(progress / last->stage) / std::log(next->stage / last->stage);
    const auto between = [&](double Strength::*value) {
        return last->strength.*value * std::pow(next->strength.*value / last->strength.*value, share);
    };
    return {between(&Strength::hp), between(&Strength::attack), between(&Strength::fundsPerCoin),
            between(&Strength::orbsPerOrb)};
}

int bossRateAt(int stage) {
    return stage % kStagesPerChief == 0 ? kChiefRate : kBossRate;
}

} // namespace assetgen::stages
