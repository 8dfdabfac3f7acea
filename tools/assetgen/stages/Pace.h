#pragma once

namespace assetgen::stages {

/// What one monster of an ordinary wave is worth. It drops ten coins and four orbs.
struct Strength {
    double hp;
    double attack;
    double fundsPerCoin;
    double orbsPerOrb;
    /// A boss has this many times the hit points and the drops.
    double bossRate;
};

Strength strengthAt(int stage, int wave);

} // namespace assetgen::stages
