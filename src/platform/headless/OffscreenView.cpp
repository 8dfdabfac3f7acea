/*
 * Draws into an offscreen window and reads the picture back, top row first. The window takes its
 * size from the director at construction, so the director must be ready by then.
 */
#include "platform/headless/OffscreenView.h"

#include "engine/core/Saturate.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace platform {

// Members are built in declaration order: video, window, then the renderer, which needs the
// window's context.
OffscreenView::OffscreenView() : window(video, "", engine::director().getFrameSize(), {.depth = 24, .stencil = 8}) {}

void OffscreenView::render(const engine::DrawList& list) {
    renderer.render(list, engine::director().viewport());
    glFinish();
}

Snapshot OffscreenView::snapshot() {
    engine::DrawList list;
    engine::director().draw(list);
    render(list);

    const engine::Size size = window.sizeInPixels();
    Snapshot shot{engine::saturate(size.width), engine::saturate(size.height)};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{shot.width} * 4;
    shot.pixels.resize(rowBytes * shot.height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());

    // OpenGL gives the bottom row first.
    const auto row = [&](int y) { return shot.pixels.begin() + y * rowBytes; };
    // With 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    return shot;
}

} // namespace platform
