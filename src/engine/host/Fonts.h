#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;      // 0 when the font lacks the character.
    std::uint32_t cluster = 0; // Byte offset in the text; a letter and its marks share one.
    float advance = 0;
    Vec2 offset;
};

// Lengths are in pixels.
struct GlyphRequest {
    std::uint32_t id = 0;
    float size = 0;
    float outline = 0; // How far to grow the shape on every side.
    float shift = 0;   // The fraction of a pixel that the pen stands to the right.
};

// Coverage from 0 to 255, top row first. `left` and `top` lead from the pen to the upper left corner.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Typeface {
public:
    virtual ~Typeface() = default;

    // In ems, both positive.
    virtual float ascent() const = 0;
    virtual float descent() const = 0;

    // Replaces `glyphs` with those of one line of UTF-8.
    virtual void shape(std::string_view line, std::vector<ShapedGlyph>& glyphs) = 0;
    virtual GlyphBitmap render(const GlyphRequest& request) = 0;
};

class FontLoader {
public:
    virtual ~FontLoader() = default;

    // Null when the bytes are no font.
    virtual std::unique_ptr<Typeface> load(std::string bytes) = 0;
};

} // namespace engine
