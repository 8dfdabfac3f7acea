#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Typeface;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

// The room a text has. With no area it is as large as the text; with one, the text wraps to its width and may be
// taller than it.
struct TextBox {
    Size area;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct PlacedGlyph {
    std::uint32_t id;
    Vec2 pen; // From the lower left corner of the box.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size boxSize;
    Rect textBounds; // What the lines take up, within the box or beyond it.
    int lineCount = 0;
};

void layOutText(std::string_view text, Typeface& typeface, float fontSize, const TextBox& box, TextLayout& layout);

} // namespace engine
