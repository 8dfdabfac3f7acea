/*
 * Builds animations from named sheet frames or from the cells of a grid texture. Named frames come
 * from the shared cache, while cells get new frames on each call.
 */
#include "engine/assets/Animation.h"

#include "engine/assets/SpriteFrameCache.h"

#include <fmt/printf.h>

namespace engine {

Handle<Animation> Animation::fromFrames(std::string_view pattern, int first, int last, float delay) {
    std::vector<Handle<SpriteFrame>> frames;
    // Both ends count: "walk%02d" from 1 to 3 asks for walk01, walk02 and walk03. If `last` is
    // below `first`, the animation has no frames.
    for (int number = first; number <= last; ++number)
        frames.push_back(spriteFrames().get(fmt::sprintf(pattern, number)));
    return make<Animation>(std::move(frames), delay);
}

Handle<Animation> Animation::fromFrame(std::string_view name, float delay) {
    return make<Animation>(std::vector{spriteFrames().get(name)}, delay);
}

Handle<Animation> Animation::fromCells(const Handle<Texture>& texture, int cellSize, int cellsPerRow, int first,
                                       int last, float delay) {
    const auto side = static_cast<float>(cellSize);
    std::vector<Handle<SpriteFrame>> frames;
    for (int cell = first; cell <= last; ++cell) {
        // With 8 cells of 32 to a row, cell 10 is column 2 of row 1, so its corner is at (64, 32).
        // The row length must not be 0, as it divides here.
        const int column = cell % cellsPerRow;
        const int row = cell / cellsPerRow;
        const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} * side;
        frames.push_back(make<SpriteFrame>(std::string(), texture, Rect{corner, {side, side}}));
    }
    return make<Animation>(std::move(frames), delay);
}

} // namespace engine
