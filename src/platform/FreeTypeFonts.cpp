/*
 * Opens one font file's bytes in two libraries, one to choose and place glyphs and one to draw
 * them. Shaping gives glyph indices with positions in ems, so its results hold for any size; the
 * size comes in when a glyph is rendered to coverage. A face that either library could not set up,
 * or that has no scalable outlines, is never handed out, and the other methods rely on that.
 */
#include "platform/FreeTypeFonts.h"

#include "engine/core/Saturate.h"
#include "platform/Owned.h"

#include <ft2build.h>
#include <hb.h>
#include <utility>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace platform {

namespace {

// FreeType measures in 64ths of a pixel.
FT_F26Dot6 fixed(float pixels) {
    return engine::saturate<FT_F26Dot6>(pixels * 64 + 0.5f);
}

// shape reuses one buffer, and render changes the size and the loaded glyph of the shared face, so
// one object must not be used from two threads at once.
class FreeTypeFace : public engine::Typeface {
public:
    // Each early return leaves `font` null, which is how isUsable learns of the failure.
    explicit FreeTypeFace(std::string fontFile) : bytes(std::move(fontFile)) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0)
            return;
        library.reset(newLibrary);
        if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            return;

        // The font keeps its own references to the blob and the face, so these two owners may let
        // go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
        font.reset(hb_font_create(shapingFace.get()));
    }

    // `font` is set only after FreeType has opened the face, so testing it first keeps a null face
    // from being read.
    bool isUsable() const { return font && FT_IS_SCALABLE(face); }

    float ascent() const override { return ems(face->ascender); }
    // FreeType counts a descender below the baseline as negative: -200 in a face of 1000 units per
    // em gives 0.2 here.
    float descent() const override { return -ems(face->descender); }

    void shape(std::string_view line, std::vector<engine::ShapedGlyph>& glyphs) override {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
        // Clearing the buffer wipes these settings too, so they are made again for each line. A
        // fixed language keeps the user's locale out of the shaping.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
        // A line that opens with a Latin word would be taken for Latin, and its Thai marks would stack wrongly.
        if (hasThai(line))
            hb_buffer_set_script(buffer.get(), HB_SCRIPT_THAI);
        // Fills in what is still unset, which is the script of a line without Thai.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        glyphs.clear();
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph index and no longer a character, and
            // `cluster` is a byte offset into the line. No scale was set on the font, so the
            // positions are in font units, as ems expects.
            glyphs.push_back({infos[i].codepoint,
                              infos[i].cluster,
                              ems(places[i].x_advance),
                              {ems(places[i].x_offset), ems(places[i].y_offset)}});
        }
    }

    engine::GlyphBitmap render(const engine::GlyphRequest& request) override {
        // Setting a size makes the hinter start over, even when it is the size it had.
        if (std::exchange(currentSize, request.size) != request.size)
            FT_Set_Char_Size(face, 0, fixed(request.size), 72, 72);
        FT_Glyph glyph = nullptr;
        // Embedded bitmaps are refused because the stroker in grow needs an outline. FT_Get_Glyph
        // makes a copy apart from the face's own slot, and that copy has to be freed.
        if (FT_Load_Glyph(face, request.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face->glyph, &glyph) != 0)
            return {};
        if (request.outline > 0)
            grow(glyph, request.outline);
        FT_Vector shift{fixed(request.shift), 0};
        // On success the last argument frees the outline and puts the bitmap in its place; on
        // failure `glyph` is still the outline. The owner is therefore made after the call and
        // frees whichever is there.
        const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, 1) == 0;
        const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
        return drawn ? copied(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : engine::GlyphBitmap{};
    }

private:
    float ems(int units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    static bool hasThai(std::string_view utf8) {
        return utf8.find("\xe0\xb8") != std::string_view::npos || utf8.find("\xe0\xb9") != std::string_view::npos;
    }

    void grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library.get(), &stroker) != 0)
            return;
        FT_Stroker_Set(stroker, fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border and frees the glyph it replaces. If the stroking fails, the glyph
        // stays as it was and is drawn without growth.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }

    static engine::GlyphBitmap copied(const FT_BitmapGlyphRec& glyph) {
        const FT_Bitmap& source = glyph.bitmap;
        engine::GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left,
                                   glyph.top};
        // Source rows lie `pitch` bytes apart, which can be more than the width, while the
        // coverage is packed without gaps. A glyph without ink, such as a space, leaves it empty.
        for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
            const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
        }
        return bitmap;
    }

    // Neither library copies the font, so both read from here for as long as they live. Being
    // declared first, it is destroyed last.
    const std::string bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr; // The library owns it.
    Owned<hb_font_t, hb_font_destroy> font;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float currentSize = 0;
};

} // namespace

std::unique_ptr<engine::Typeface> FreeTypeFonts::load(std::string bytes) {
    auto typeface = std::make_unique<FreeTypeFace>(std::move(bytes));
    return typeface->isUsable() ? std::move(typeface) : nullptr;
}

} // namespace platform
