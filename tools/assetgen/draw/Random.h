#pragma once

#include "assetgen/draw/Vec.h"

#include <cstdint>

namespace assetgen {

/// The same seed gives the same numbers everywhere. C++ leaves the order of a call's arguments open, so draw at most
/// one number per call, or draw them inside braces.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 up to but not including 1.
    double unit();
    double range(double low, double high) { return mix(low, high, unit()); }
    int below(int limit) { return static_cast<int>(unit() * limit); }
    Vec inside(Box box) { return {range(box.left, box.right), range(box.bottom, box.top)}; }

private:
    std::uint64_t state;
};

/// Smooth noise from 0 to 1 with features one unit across. A period that is not 0 makes it repeat along that axis.
double noise(Vec at, int seed = 0, Size period = {});

/// Several octaves of `noise`, from 0 to 1.
double fractalNoise(Vec at, int octaves, int seed = 0, Size period = {});

} // namespace assetgen
