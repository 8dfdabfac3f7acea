/*
 * Turns a frame's drawing into quads and the batches that draw them. A frame starts with begin;
 * setMasking only closes the current batch, and the next quad that is on screen opens another.
 */
#include "engine/draw/DrawList.h"

namespace engine {

void DrawList::begin(Size designSize, float screenPixelsPerPoint) {
    screen = designSize;
    pixelScale = screenPixelsPerPoint;
    allQuads.clear();
    allBatches.clear();
    setMasking(Masking::None);
}

void DrawList::add(Texture* texture, const Transform& toScreen, Rect area, TextureArea uv, QuadColor color) {
    const Vec2 corner = toScreen.apply(area.origin);
    const Vec2 across = toScreen.xAxis * area.size.width;
    const Vec2 up = toScreen.yAxis * area.size.height;
    if (!isOnScreen(corner, across, up))
        return;
    // Must come before the quad is stored, as a new batch takes the current count as its first
    // quad.
    const std::uint32_t slot = slotFor(texture);
    allQuads.push_back({corner, across, up, uv, color, slot});
    ++allBatches.back().quadCount;
}

void DrawList::setMasking(Masking masking, float alphaThreshold) {
    // A stencil that lay wholly off screen wrote nothing, but the last mask must go all the same.
    const bool clearPending = nextBatch.clearsMask && masking != Masking::None;
    nextBatch = {
        .masking = masking, .alphaThreshold = alphaThreshold, .clearsMask = masking == Masking::Write || clearPending};
    batchOpen = false;
}

std::uint32_t DrawList::slotFor(Texture* texture) {
    // Textures A, B, A, C give slots 0, 1, 0, then a new batch with C in slot 0.
    if (batchOpen) {
        auto& textures = allBatches.back().textures;
        if (textures[0] == texture)
            return 0;
        if (!textures[1] || textures[1] == texture) {
            textures[1] = texture;
            return 1;
        }
    }
    nextBatch.textures = {texture, nullptr};
    nextBatch.firstQuad = allQuads.size();
    allBatches.push_back(nextBatch);
    // A batch split off by a third texture must not wipe the mask that is being written.
    nextBatch.clearsMask = false;
    batchOpen = true;
    return 0;
}

} // namespace engine
