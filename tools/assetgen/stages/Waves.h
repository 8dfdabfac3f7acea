#pragma once

namespace assetgen::stages {

constexpr int kBossWave = 10;

/// Unit kinds. The second is 0 when the first comes alone.
struct Wave {
    int first;
    int second;
};

Wave monstersOf(int stage, int wave);

} // namespace assetgen::stages
