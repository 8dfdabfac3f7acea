/*
 * Renders glyphs on demand and packs them into square pages, from left to right on shelves stacked
 * within a page. get looks a glyph up by everything that changes its picture and calls pack only
 * for a new one. Callers may keep the references it returns until editionFor reports another
 * edition, which empties the whole atlas.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr int kPageSide = 1024;

// Transparent pixels round every glyph, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;

// Spreads every pixel over its neighbours, which makes the bitmap one pixel larger on every side.
GlyphBitmap softened(const GlyphBitmap& sharp) {
    constexpr std::array<int, 3> kWeights{1, 4, 1};
    constexpr int kWeightSum = 36;
    GlyphBitmap soft{sharp.width + 2, sharp.height + 2, sharp.left - 1, sharp.top + 1};
    std::vector<int> sums(static_cast<std::size_t>(soft.width) * soft.height);
    for (int y = 0; y < sharp.height; ++y) {
        for (int x = 0; x < sharp.width; ++x) {
            for (int i = 0; i < 9; ++i) {
                // Here i / 3 is the row and i % 3 the column of the 3 by 3 neighbourhood, whose
                // centre is (x + 1, y + 1) in the larger bitmap. A lone pixel of 255 becomes 113,
                // with 28 at its sides and 7 at its corners.
                sums[(y + i / 3) * soft.width + x + i % 3] +=
                    sharp.coverage[y * sharp.width + x] * kWeights[i / 3] * kWeights[i % 3];
            }
        }
    }
    for (const int sum : sums)
        soft.coverage.push_back(static_cast<std::uint8_t>(sum / kWeightSum));
    return soft;
}

} // namespace

unsigned GlyphAtlas::editionFor(float pixelsPerPoint) {
    // The resolution starts at 0, so the first real one already gives edition 1, and 0 stays free
    // to mean "none yet". The shelves need no reset here, since pack starts them afresh when there
    // are no pages.
    if (std::exchange(resolution, pixelsPerPoint) != pixelsPerPoint) {
        glyphs.clear();
        pages.clear();
        ++edition;
    }
    return edition;
}

const AtlasGlyph& GlyphAtlas::get(Typeface& typeface, const GlyphRequest& request, bool blurred) {
    const GlyphKey key{request.id, request.size, request.outline, request.shift, blurred, &typeface};
    auto entry = glyphs.find(key);
    if (entry == glyphs.end()) {
        const GlyphBitmap bitmap = typeface.render(request);
        // A map's entries stay where they are when others are added, which lets labels hold
        // pointers to them.
        entry = glyphs.emplace(key, pack(blurred && !bitmap.coverage.empty() ? softened(bitmap) : bitmap)).first;
    }
    return entry->second;
}

AtlasGlyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kGutter;
    const int height = bitmap.height + 2 * kGutter;
    // Glyphs without ink, and those too large for a page, get no page and are not drawn.
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide)
        return {};

    // The shelf is changed before the page is checked, because that check needs the new shelfTop.
    // At 1000, a glyph 40 wide does not fit: with a shelf 30 high at the top, it goes to left 0,
    // top 30.
    if (shelfLeft + width > kPageSide) {
        shelfTop += std::exchange(shelfHeight, 0);
        shelfLeft = 0;
    }
    if (pages.empty() || shelfTop + height > kPageSide) {
        pages.push_back(make<Texture>(kPageSide, kPageSide));
        shelfLeft = shelfTop = shelfHeight = 0;
    }
    const int left = std::exchange(shelfLeft, shelfLeft + width);
    shelfHeight = std::max(shelfHeight, height);
    pages.back()->paintCoverage(left + kGutter, shelfTop + kGutter, bitmap.width, bitmap.coverage);

    const auto share = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
    // Area and bounds both include the gutter. A bitmap with top 10 and height 12 has a padded
    // height of 14, so its bounds start at 10 + 1 - 14 = -3.
    return {.page = pages.back(),
            .uv = {share(left), share(shelfTop), share(left + width), share(shelfTop + height)},
            .bounds = {{static_cast<float>(bitmap.left - kGutter), static_cast<float>(bitmap.top + kGutter - height)},
                       {static_cast<float>(width), static_cast<float>(height)}}};
}

} // namespace engine
