/*
 * Draws all its numbers from one generator that lasts until the program ends, so each draw moves
 * the sequence on for the later ones.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& twister() {
    // Until seedRandom is called, the default seed gives the same sequence on every run.
    static std::mt19937 generator;
    return generator;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    twister().seed(seed);
}

int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(twister());
}

float randomFloat(float lowest, float bound) {
    const float value = std::uniform_real_distribution<float>(lowest, bound)(twister());
    // Rounding can land on the bound itself.
    return value < bound ? value : lowest;
}

} // namespace engine
