#pragma once

#include <cstdint>

namespace engine {

// The game's one source of chance, a Mersenne twister: the same seed gives the same game.
void seedRandom(std::uint32_t seed);

// Both bounds are included.
int randomInt(int lowest, int highest);

// The upper bound is left out.
float randomFloat(float lowest, float bound);

} // namespace engine
