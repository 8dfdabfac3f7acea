#pragma once

#include "engine/assets/Texture.h"
#include "engine/draw/Quad.h"
#include "engine/host/Fonts.h"

#include <map>
#include <tuple>

namespace engine {

struct AtlasGlyph {
    Texture* page = nullptr; // Null for a glyph without ink.
    TextureArea uv;
    Rect bounds; // In pixels from the pen.
};

// Every glyph drawn so far, packed into a few shared textures.
class GlyphAtlas {
public:
    // Glyphs are cut for one resolution, so a change of it starts a new edition, and the old glyphs are gone.
    unsigned editionFor(float pixelsPerPoint);

    const AtlasGlyph& get(Typeface& typeface, const GlyphRequest& request, bool blurred);

private:
    using GlyphKey = std::tuple<std::uint32_t, float, float, float, bool, const Typeface*>;

    AtlasGlyph pack(const GlyphBitmap& bitmap);

    std::map<GlyphKey, AtlasGlyph> glyphs;
    std::vector<Handle<Texture>> pages;
    int shelfLeft = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    float resolution = 0;
    unsigned edition = 0;
};

GlyphAtlas& glyphAtlas();

} // namespace engine
