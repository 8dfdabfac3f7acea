#pragma once

namespace assetgen::stages {

/// What one monster of an ordinary wave is worth. It drops ten coins and four orbs.
struct Strength {
    double hp;
    double attack;
    double fundsPerCoin;
    double orbsPerOrb;
};

Strength strengthAt(int stage, int wave);

/// A stage's boss has this many times the hit points and the drops.
int bossRateAt(int stage);

} // namespace assetgen::stages
