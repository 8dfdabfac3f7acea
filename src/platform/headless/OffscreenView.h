#pragma once

#include "platform/GlRenderer.h"
#include "platform/GlWindow.h"
#include "platform/headless/Snapshot.h"

namespace platform {

// Real OpenGL with no display, the size of the director's frame. There is one at a time.
class OffscreenView {
public:
    OffscreenView();

    // Returns when the drawing is done.
    void render(const engine::DrawList& list);

    // Draws the director's current frame and reads it back.
    Snapshot snapshot();

private:
    VideoSystem video{VideoSystem::Kind::Offscreen};
    GlWindow window;
    GlRenderer renderer;
};

} // namespace platform
