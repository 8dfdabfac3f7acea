/*
 * Turns UTF-8 text into glyphs placed in a box measured upwards from its lower left corner. The
 * text is cut at newlines, each piece is shaped and then wrapped, and its glyphs first get pens
 * counted from the start of their own line. Alignment needs the widest line and the number of
 * lines, so a second pass over the recorded lines moves the glyphs to their final places.
 */
#include "engine/text/TextLayout.h"

#include "engine/host/Fonts.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <utf8cpp/utf8.h>

namespace engine {

namespace {

// A run of the layout's glyphs.
struct Line {
    // One past the line's last glyph in the layout, which holds no blanks, so it is no index into
    // the shaped glyphs.
    std::size_t end;
    float width;
};

// One shaped line of the text, before wrapping.
class Paragraph {
public:
    Paragraph(std::string_view utf8, Typeface& typeface, float fontSize) : text(utf8), size(fontSize) {
        glyphs.reserve(text.size());
        typeface.shape(text, glyphs);
    }

    // Appends its glyphs, placed from the start of their own lines, and those lines.
    void wrap(float room, std::vector<PlacedGlyph>& placed, std::vector<Line>& lines) const {
        std::size_t first = 0;
        // Runs once even with no glyphs, so an empty line still counts towards the height.
        do {
            const std::size_t end = room > 0 ? endOfLine(first, room) : glyphs.size();
            float pen = 0;
            float inkedWidth = 0;
            for (std::size_t i = first; i < end; ++i) {
                const bool blank = isBlank(characterAt(i));
                if (!blank)
                    placed.push_back({glyphs[i].id, Vec2{pen, 0} + glyphs[i].offset * size});
                pen += glyphs[i].advance * size;
                inkedWidth = blank ? inkedWidth : pen;
            }
            lines.push_back({placed.size(), room > 0 ? inkedWidth : pen});
            first = end;
        } while (first < glyphs.size());
    }

private:
    char32_t characterAt(std::size_t glyph) const { return utf8::unchecked::peek_next(&text[glyphs[glyph].cluster]); }

    // Takes the last fine break that fits, else the last possible one. With room for 10 and glyphs
    // 4 wide, the third brings the pen to 12, so the line ends at the latest break at or before
    // that glyph. With no break yet, the line overruns until one comes, so while glyphs are left
    // the result lies beyond `first` and wrap moves on.
    std::size_t endOfLine(std::size_t first, float room) const {
        std::size_t lastFine = first;
        std::size_t lastPossible = first;
        float pen = 0;
        for (std::size_t i = first; i < glyphs.size(); ++i) {
            // Glyphs of one cluster share their characters and must stay on one line.
            if (i > first && glyphs[i].cluster != glyphs[i - 1].cluster) {
                const LineBreak chance = lineBreakBetween(characterAt(i - 1), characterAt(i));
                lastFine = chance == LineBreak::Fine ? i : lastFine;
                lastPossible = chance != LineBreak::Never ? i : lastPossible;
            }
            pen += glyphs[i].advance * size;
            if (pen > room && !isBlank(characterAt(i)) && lastPossible > first)
                return lastFine > first ? lastFine : lastPossible;
        }
        return glyphs.size();
    }

    std::string_view text;
    float size;
    std::vector<ShapedGlyph> glyphs;
};

// How much of the spare room lies before the text.
float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
}

float shareBelow(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
}

} // namespace

void layOutText(std::string_view text, Typeface& typeface, float fontSize, const TextBox& box, TextLayout& layout) {
    // Owns the repaired bytes that `text` then views; characterAt decodes without checks, so it
    // needs valid UTF-8.
    std::string mended;
    if (!utf8::is_valid(text))
        text = mended = utf8::replace_invalid(text);

    layout.glyphs.clear();
    layout.glyphs.reserve(text.size());
    std::vector<Line> lines;
    for (std::size_t start = 0; start < text.size();) {
        // A closing newline adds no line: "ab\n" gives one, "a\n\nb" three.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        Paragraph(text.substr(start, end - start), typeface, fontSize).wrap(box.area.width, layout.glyphs, lines);
        start = end + 1;
    }

    const float lineHeight = (typeface.ascent() + typeface.descent()) * fontSize;
    const Size textSize{lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width,
                        lineHeight * static_cast<float>(lines.size())};
    layout.lineCount = static_cast<int>(lines.size());
    layout.boxSize = {box.area.width > 0 ? box.area.width : textSize.width,
                      box.area.height > 0 ? box.area.height : textSize.height};
    layout.textBounds = {{(layout.boxSize.width - textSize.width) * shareBefore(box.align),
                          (layout.boxSize.height - textSize.height) * shareBelow(box.verticalAlign)},
                         textSize};

    // With ascent 0.8, descent 0.2, size 10 and two lines from origin 0, the baselines are 12 and
    // 2.
    float baseline = layout.textBounds.origin.y + textSize.height - typeface.ascent() * fontSize;
    std::size_t next = 0;
    for (const Line& line : lines) {
        const Vec2 start{(layout.boxSize.width - line.width) * shareBefore(box.align), baseline};
        for (; next < line.end; ++next)
            layout.glyphs[next].pen += start;
        baseline -= lineHeight;
    }
}

} // namespace engine
