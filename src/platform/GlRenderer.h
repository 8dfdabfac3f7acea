#pragma once

#include "engine/draw/DrawList.h"
#include "platform/GlTextures.h"

#include <span>

namespace platform {

// Draws a draw list with OpenGL ES 2, one call to a batch. It needs a current context, and its objects go with that.
class GlRenderer {
public:
    GlRenderer();

    // Clears the whole frame to black and draws the list into the viewport, which is in pixels.
    void render(const engine::DrawList& list, engine::Rect viewport);

private:
    struct Program {
        unsigned name = 0;
        int pointsToClip = -1;
        int threshold = -1;
    };
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;
        engine::QuadColor color;
        float slot;
    };

    static Program link(const char* fragmentBody);
    void upload(std::span<const engine::Quad> quads);
    void prepare(const engine::Batch& batch);
    void drawQuads(std::size_t first, std::size_t count);

    Program oneTexture;
    Program twoTextures;
    Program maskWriter;
    GlTextures textures;
    std::vector<Vertex> vertices;
    std::size_t windowStart = 0; // The first quad that the indices reach.
};

} // namespace platform
