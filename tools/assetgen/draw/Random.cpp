/*
 * Makes repeatable noise by hashing grid cells and blending between them. Each corner value comes
 * from the first draw of a generator seeded by cell and seed, so nothing is stored between calls.
 * Fractal noise sums finer, weaker layers of it.
 */
#include "assetgen/draw/Random.h"

namespace assetgen {
namespace {

// The remainder of a negative number is negative in C++, hence the second step: cell -1 with
// period 4 becomes 3. The 32-bit cast keeps a negative y from spilling into the half that holds x.
std::uint64_t wrapped(int cell, int period) {
    return static_cast<std::uint32_t>(period > 0 ? (cell % period + period) % period : cell);
}

double latticeValue(int x, int y, int seed, Size period) {
    constexpr std::uint64_t kSeedSpread = 0xd1342543de82ef95;
    const std::uint64_t cell = wrapped(x, period.width) << 32 | wrapped(y, period.height);
    return Random(cell ^ static_cast<std::uint64_t>(seed) * kSeedSpread).unit();
}

} // namespace

// This is SplitMix64.
double Random::unit() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
    // below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

double noise(Vec at, int seed, Size period) {
    // Rounds down rather than towards zero: -0.25 belongs to cell -1, at offset 0.75.
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    const double across = smoothstep(0, 1, at.x - x);
    const auto row = [&](int line) {
        return mix(latticeValue(x, line, seed, period), latticeValue(x + 1, line, seed, period), across);
    };
    return mix(row(y), row(y + 1), smoothstep(0, 1, at.y - y));
}

double fractalNoise(Vec at, int octaves, int seed, Size period) {
    double sum = 0;
    double weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        // The period grows with the coordinates, so each layer repeats over the same distance. The
        // changed seed keeps the layers from echoing one another.
        sum += noise(at * scale, seed + octave * 101, {period.width * scale, period.height * scale}) / scale;
        weights += 1.0 / scale;
    }
    // Brings the sum back to the range of a single layer; three octaves weigh 1.75. There must be
    // at least one.
    return sum / weights;
}

} // namespace assetgen
