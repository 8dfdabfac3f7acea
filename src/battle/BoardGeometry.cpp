/*
 * Picks points with whole coordinates from a rectangle, both corners included, and turns a height
 * on the board into a draw order.
 */
#include "battle/BoardGeometry.h"

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

namespace game {

Vec2 randomPoint(Vec2 lowest, Vec2 highest) {
    const int x = randomInt(saturate(lowest.x), saturate(highest.x));
    const int y = randomInt(saturate(lowest.y), saturate(highest.y));
    return {static_cast<float>(x), static_cast<float>(y)};
}

int depthAt(int band, float y) {
    return saturate(static_cast<float>(band) - y);
}

} // namespace game
