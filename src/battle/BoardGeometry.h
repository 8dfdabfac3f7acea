#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Saturate.h"
#include "state/Game.h"

#include <algorithm>
#include <array>
#include <span>

namespace game {

inline constexpr float kTile = 45;   // Ranges are counted in these.
inline constexpr float kStride = 90; // One step of a walk, a dash or a line of bursts.

inline constexpr Vec2 kFieldCentre{640, 1040};

// Places round a unit: an outer ring of eight, an inner one of four, and the centre.
inline constexpr auto kRingOfThirteen = std::to_array<Vec2>({{-40, 0},
                                                             {-28, 20},
                                                             {0, 30},
                                                             {28, 20},
                                                             {40, 0},
                                                             {28, -20},
                                                             {0, -30},
                                                             {-28, -20},
                                                             {-20, 0},
                                                             {0, 12},
                                                             {20, 0},
                                                             {0, -12},
                                                             {0, 0}});
inline constexpr std::span<const Vec2> kRingOfEight{kRingOfThirteen.data(), 8};
inline constexpr std::array kCrossPoints{kRingOfThirteen[0], kRingOfThirteen[2], kRingOfThirteen[4],
                                         kRingOfThirteen[6]};

// The distance of every range test. The ground is seen at a slant, so height counts double. It is never below 1, which
// makes it safe to divide by.
inline float reach(Vec2 a, Vec2 b) {
    return std::max(Vec2{a.x - b.x, 2 * (a.y - b.y)}.length(), 1.0f);
}

// The point that share of the way; a share may be negative or above 1.
constexpr Vec2 between(Vec2 from, Vec2 to, float share) {
    return from * (1 - share) + to * share;
}

// One stride toward a goal, or the goal itself when it is nearer than that.
inline Vec2 stepToward(Vec2 from, Vec2 goal) {
    return between(from, goal, std::min(1.0f, kStride / reach(from, goal)));
}

// That many whole strides along the line through `toward`, beyond it if need be.
inline Vec2 linePoint(Vec2 from, Vec2 toward, int strides) {
    return from + (toward - from) * (static_cast<float>(strides) * (kStride / reach(from, toward)));
}

// The draw order within a band: what stands lower on the screen is in front.
constexpr int depthAt(int band, float y) {
    return saturate(static_cast<float>(band) - y);
}

// Bands and fixed draw orders that several parts of the board share.
inline constexpr int kGroundOrder = 1;
inline constexpr int kHeroBand = 3000;
inline constexpr int kEnemyBand = 3050;
inline constexpr int kImpactBand = 3100;
inline constexpr int kFlyerBand = 4000;
inline constexpr int kTapOrder = 5000;
inline constexpr int kSkyBand = 10000;

} // namespace game
