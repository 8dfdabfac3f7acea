/*
 * Draws a frame's quads with OpenGL ES 2, using three programs that share one vertex layout. The
 * constructor leaves a vertex and an index buffer bound, and the later calls rely on those
 * bindings. A frame uploads its whole list once, then goes through the batches in order, setting
 * textures, stencil and program before drawing each one's range of quads. The place where the
 * vertex pointers start is remembered between draws and forgotten at each upload. All of it needs
 * the context current.
 */
#include "platform/GlRenderer.h"

#include "engine/core/Saturate.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

using engine::Masking;

namespace {

// As many as 16-bit indices can reach. A longer list is drawn through a window that slides along it.
constexpr std::size_t kQuadsPerWindow = 65536 / 4;
constexpr std::size_t kIndicesPerQuad = 6;
constexpr std::size_t kNoWindow = SIZE_MAX;

// Serves both as the attribute's location and as the index of its name in kAttributeNames, so the
// two must keep the same order.
enum Attribute : GLuint { kPosition, kUv, kColor, kSlot, kAttributeCount };
constexpr std::array<const char*, kAttributeCount> kAttributeNames{"position", "uv", "color", "slot"};

constexpr const char* kVertexShader = R"(
    uniform vec2 pointsToClip;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    attribute float slot;
    varying vec2 at;
    varying vec4 tint;
    varying float which;
    void main() {
        gl_Position = vec4(position * pointsToClip - 1.0, 0.0, 1.0);
        at = uv;
        tint = color;
        which = slot;
    })";

// Goes in front of each fragment body. The four corners of a quad carry the same slot, so `which`
// does not vary across it, and 0.5 tells slot 0 from slot 1.
constexpr const char* kFragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D first;
    uniform sampler2D second;
    uniform float threshold;
    varying vec2 at;
    varying vec4 tint;
    varying float which;
    vec4 either() { return which < 0.5 ? texture2D(first, at) : texture2D(second, at); }
)";

// The compile status is not asked for here: a shader that failed to compile also fails the link,
// and there link throws.
GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// OpenGL takes offsets into a buffer as pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GlRenderer::Program GlRenderer::link(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program,
                   compile(GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + "void main() {" + fragmentBody + "}"));
    // Locations take effect at the next link, so they are bound before it. With the same numbers
    // in all three programs, drawQuads can set the pointers without regard to which one is in use.
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute)
        glBindAttribLocation(program, attribute, kAttributeNames[attribute]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        throw std::runtime_error("the OpenGL driver refused the game's shaders");
    // glUniform1i acts on the program in use. `first` keeps unit 0, where samplers start out. A
    // program that does not use `second` or `threshold` gets location -1, which OpenGL ignores
    // when it is set.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "second"), 1);
    return {program, glGetUniformLocation(program, "pointsToClip"), glGetUniformLocation(program, "threshold")};
}

GlRenderer::GlRenderer()
    : oneTexture(link("gl_FragColor = texture2D(first, at) * tint;")),
      twoTextures(link("gl_FragColor = either() * tint;")),
      maskWriter(link("if (either().a * tint.a <= threshold) discard; gl_FragColor = vec4(0.0);")) {
    // Corners 0 to 3 are bottom left, bottom right, top left and top right, in the order upload
    // pushes them, so 0 1 2 and 2 1 3 are the quad's halves. Quad 1 gets 4 5 6 6 5 7, and the last
    // one, 16383, ends at 65535, the largest 16-bit index.
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kQuadsPerWindow; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute)
        glEnableVertexAttribArray(attribute);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source is added whole, so textures and quad colours must come with their alpha already
    // multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlRenderer::render(const engine::DrawList& list, engine::Rect viewport) {
    textures.sweep();
    glViewport(engine::saturate(viewport.origin.x), engine::saturate(viewport.origin.y),
               engine::saturate(viewport.size.width), engine::saturate(viewport.size.height));
    // Clearing ignores the viewport, so any bars around it turn black as well.
    glClear(GL_COLOR_BUFFER_BIT);

    // From the exact scale and not the rounded viewport, so that text placed on whole pixels lands on them.
    for (const Program* program : {&oneTexture, &twoTextures, &maskWriter}) {
        // Uniforms belong to a program, so each needs its own copy. At 2 pixels per point and a
        // width of 1280 the factor is 4 / 1280; point 0 lands at -1 and point 640 at 1, the two
        // edges of clip space.
        glUseProgram(program->name);
        glUniform2f(program->pointsToClip, 2 * list.pixelsPerPoint() / viewport.size.width,
                    2 * list.pixelsPerPoint() / viewport.size.height);
    }
    upload(list.quads());
    for (const engine::Batch& batch : list.batches()) {
        prepare(batch);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
}

void GlRenderer::upload(std::span<const engine::Quad> quads) {
    vertices.clear();
    for (const engine::Quad& quad : quads) {
        const auto slot = static_cast<float>(quad.slot);
        const engine::TextureArea& uv = quad.uv;
        vertices.push_back({quad.corner, {uv.left, uv.bottom}, quad.color, slot});
        vertices.push_back({quad.corner + quad.across, {uv.right, uv.bottom}, quad.color, slot});
        vertices.push_back({quad.corner + quad.up, {uv.left, uv.top}, quad.color, slot});
        vertices.push_back({quad.corner + quad.across + quad.up, {uv.right, uv.top}, quad.color, slot});
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // The next batches start from quad 0 again, and drawQuads tests just the far end of its
    // window. A window left at quad 20000 would make first - windowStart wrap below zero.
    windowStart = kNoWindow;
}

void GlRenderer::prepare(const engine::Batch& batch) {
    for (unsigned unit = 0; unit < batch.textures.size(); ++unit) {
        if (batch.textures[unit])
            textures.bind(unit, *batch.textures[unit]);
    }
    if (batch.clearsMask)
        glClear(GL_STENCIL_BUFFER_BIT);
    if (batch.masking == Masking::None)
        glDisable(GL_STENCIL_TEST);
    else
        glEnable(GL_STENCIL_TEST);

    if (batch.masking == Masking::Write) {
        // Fragments that pass the threshold set the stencil to 1, and discarded ones leave it
        // alone. The picture does not change: the shader puts out zeros, and blending then keeps
        // the old colour whole.
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glUseProgram(maskWriter.name);
        glUniform1f(maskWriter.threshold, batch.alphaThreshold);
    } else {
        // Inside draws where the mask was written, and the other case where it was not. For None
        // these settings have no effect, because the test is off.
        glStencilFunc(batch.masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glUseProgram(batch.textures[1] ? twoTextures.name : oneTexture.name);
    }
}

void GlRenderer::drawQuads(std::size_t first, std::size_t count) {
    while (count > 0) {
        // Indices count from the window's start, so a range that runs past its end moves the
        // window to the range's first quad. With the window at 0, quads 16000 to 16999 end beyond
        // 16384 and move it to 16000. A batch of 40000 goes out as 16384, 16384 and 7232 quads,
        // with a move before each later part.
        if (windowStart == kNoWindow || first + count > windowStart + kQuadsPerWindow) {
            windowStart = first;
            const auto member = [&](std::size_t offset) { return bufferOffset(first * 4 * sizeof(Vertex) + offset); };
            glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), member(offsetof(Vertex, position)));
            glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), member(offsetof(Vertex, uv)));
            // Colour bytes are normalised, so 255 reaches the shader as 1.0.
            glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                  member(offsetof(Vertex, color)));
            glVertexAttribPointer(kSlot, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), member(offsetof(Vertex, slot)));
        }
        const std::size_t part = std::min(count, kQuadsPerWindow);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       bufferOffset((first - windowStart) * kIndicesPerQuad * sizeof(GLushort)));
        first += part;
        count -= part;
    }
}

} // namespace platform
