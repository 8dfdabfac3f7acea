#pragma once

#include "engine/assets/SpriteFrame.h"

#include <string_view>
#include <vector>

namespace engine {

// Frames, and how long each shows. Play it with animate(); many sprites may share one.
class Animation : public Ref {
public:
    Animation(std::vector<Handle<SpriteFrame>> pictures, float frameDelay)
        : frames(std::move(pictures)), delay(frameDelay) {}

    // The sheet frames that a pattern with one "%d" or "%02d" names, from `first` to `last`.
    static Handle<Animation> fromFrames(std::string_view pattern, int first, int last, float delay);

    // One sheet frame, for swapping a sprite's picture as an action.
    static Handle<Animation> fromFrame(std::string_view name, float delay);

    // Square cells of a texture, counted from 0 in rows from its upper left corner.
    static Handle<Animation> fromCells(const Handle<Texture>& texture, int cellSize, int cellsPerRow, int first,
                                       int last, float delay);

    const std::vector<Handle<SpriteFrame>> frames;
    float delay;
};

} // namespace engine
