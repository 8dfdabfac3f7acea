#include "assetgen/stages/Pace.h"

#include <algorithm>
#include <cmath>

namespace assetgen::stages {
namespace {

struct Knot {
    double stage;
    Strength strength;
};

// The pace of the whole game. The first kills pay for the tutorial's purchases. From stage 1000 on the game replays
// the table with 16,000,000 hit points, 365 attack and 28,000 funds added, so the last knot leads up to those.
// clang-format off
constexpr Knot kKnots[] = {
    // stage          hp  attack   funds  orbs  boss
    {     1, {        50,      1,      6,    2,    3}},
    {     2, {       130,      1,     14,    2,    3}},
    {     5, {       450,      2,     40,    3,    4}},
    {    10, {     1'100,      3,     90,    4,    5}},
    {    25, {     3'600,      7,    260,    8,    5}},
    {    50, {    10'000,     13,    600,   13,    5}},
    {   100, {    32'000,     26,  1'500,   20,    5}},
    {   250, {   260'000,     72,  5'000,   30,    4}},
    {   500, { 2'000'000,    165, 12'000,   36,    3}},
    {  1000, {16'000'000,    365, 28'000,   40,    2}},
};
// clang-format on

constexpr double kStagesPerWave = 0.1;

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
            between(&Strength::orbsPerOrb), between(&Strength::bossRate)};
}

} // namespace assetgen::stages
