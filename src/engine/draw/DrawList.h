#pragma once

#include "engine/draw/Quad.h"

#include <array>
#include <vector>

namespace engine {

class Texture;

// What a batch has to do with the clipping mask.
enum class Masking { None, Write, Inside, Outside };

// One draw call. Two textures let text share a batch with the sprites around it; picking among more costs a software
// renderer more than the calls it saves.
struct Batch {
    std::array<Texture*, 2> textures{};
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    Masking masking = Masking::None;
    float alphaThreshold = 0; // While the mask is written, pixels at or below this alpha stay out of it.
    bool clearsMask = false;
};

// One frame, as quads from back to front. It borrows its textures, so render it before the game runs on. Reusing a
// list keeps its memory.
class DrawList {
public:
    void begin(Size designSize, float screenPixelsPerPoint);

    // Skips a quad that is off screen.
    void add(Texture* texture, const Transform& toScreen, Rect area, TextureArea uv, QuadColor color);

    // Applies to the quads added from now on.
    void setMasking(Masking masking, float alphaThreshold = 0);

    bool isOnScreen(const Transform& toScreen, Rect area) const {
        return isOnScreen(toScreen.apply(area.origin), toScreen.xAxis * area.size.width,
                          toScreen.yAxis * area.size.height);
    }

    Size size() const { return screen; }
    float pixelsPerPoint() const { return pixelScale; }
    const std::vector<Quad>& quads() const { return allQuads; }
    const std::vector<Batch>& batches() const { return allBatches; }

private:
    bool isOnScreen(Vec2 corner, Vec2 across, Vec2 up) const {
        const Vec2 middle = corner + (across + up) * 0.5f - screen.centre();
        return 2 * std::abs(middle.x) < screen.width + std::abs(across.x) + std::abs(up.x) &&
               2 * std::abs(middle.y) < screen.height + std::abs(across.y) + std::abs(up.y);
    }
    std::uint32_t slotFor(Texture* texture);

    std::vector<Quad> allQuads;
    std::vector<Batch> allBatches;
    Batch nextBatch;
    bool batchOpen = false;
    Size screen;
    float pixelScale = 1;
};

} // namespace engine
