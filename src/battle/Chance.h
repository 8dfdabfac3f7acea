#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "state/Game.h"

#include <array>

namespace game {

template <class T, std::size_t Count>
const T& oneOf(const std::array<T, Count>& choices) {
    return choices[randomInt(0, static_cast<int>(Count) - 1)];
}

// `least` and up to `steps` tenths more.
inline float randomTenths(float least, int steps) {
    return least + 0.1f * static_cast<float>(randomInt(0, steps));
}

// A point of whole coordinates in a box, its edges included.
inline Vec2 randomPoint(Vec2 lowest, Vec2 highest) {
    const int x = randomInt(saturate(lowest.x), saturate(highest.x));
    const int y = randomInt(saturate(lowest.y), saturate(highest.y));
    return {static_cast<float>(x), static_cast<float>(y)};
}

inline Vec2 scatter(float halfWidth, float halfHeight) {
    return randomPoint({-halfWidth, -halfHeight}, {halfWidth, halfHeight});
}

} // namespace game
