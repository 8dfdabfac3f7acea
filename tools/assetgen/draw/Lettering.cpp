/*
 * Turns text into one filled outline by loading each character's glyph from a font file,
 * converting its contours to a Path and setting it at a running pen position. Glyphs stay in font
 * units until they are scaled to the text size. Alignment comes last, since it needs the total
 * width.
 */
#include "assetgen/draw/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <utf8.h>

#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {

Vec pointOf(const FT_Vector* point) {
    return {point->x, point->y};
}

/// In font units.
Path outlineOf(FT_Outline& outline) {
    FT_Outline_Funcs pen{};
    pen.move_to = [](const FT_Vector* to, void* user) {
        // FreeType does not report the end of a contour, so each new one closes the one before,
        // and the last is closed after the decomposition.
        Path& path = *static_cast<Path*>(user);
        (path.steps().empty() ? path : path.close()).moveTo(pointOf(to));
        return 0;
    };
    pen.line_to = [](const FT_Vector* to, void* user) {
        static_cast<Path*>(user)->lineTo(pointOf(to));
        return 0;
    };
    pen.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
        Path& path = *static_cast<Path*>(user);
        // Raises a quadratic curve to the same cubic: each handle lies two thirds of the way from
        // its end to the single control point. Ends at 0 and 6 with control 3 give handles at 2
        // and 4.
        path.curveTo(mix(path.steps().back().to, pointOf(control), 2.0 / 3),
                     mix(pointOf(to), pointOf(control), 2.0 / 3), pointOf(to));
        return 0;
    };
    pen.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        static_cast<Path*>(user)->curveTo(pointOf(first), pointOf(second), pointOf(to));
        return 0;
    };
    Path path;
    FT_Outline_Decompose(&outline, &pen, &path);
    // A blank glyph such as a space has no contour to close.
    return path.steps().empty() ? path : path.close();
}

} // namespace

Path lettering(const std::string& text, Vec at, const TextStyle& style) {
    // FreeType objects may not be shared between threads, so each call opens its own. The library owns the face.
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Held from here on so that the throws below also release the library.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, style.font.file, style.font.face, &face) != 0)
        throw std::runtime_error(std::string("cannot open the font ") + style.font.file);

    const double scale = style.size / face->units_per_EM;
    Path path;
    double pen = 0;
    for (const char32_t character : utf8::utf8to32(text)) {
        // Without scaling, outlines and advances both arrive in font units and no pixel size need
        // be set.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error("cannot letter " + text);
        path += outlineOf(face->glyph->outline).scaled(scale).moved({pen, 0});
        pen += static_cast<double>(face->glyph->advance.x) * scale + style.spacing;
    }
    // Relies on the order of Align: Left, Centre and Right give 0, 0.5 and 1.
    const double shareBeforeAnchor = static_cast<int>(style.align) / 2.0;
    // The loop adds spacing after the last letter too, so it is taken off the width here.
    return path.moved(at - Vec{(pen - style.spacing) * shareBeforeAnchor, 0});
}

} // namespace assetgen
