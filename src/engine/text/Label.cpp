/*
 * Turns a string into glyph pictures in two lazy steps. Setters only mark the work as stale;
 * getLayout places the glyphs in points when somebody asks, and draw cuts stamps in pixels when
 * the text or the atlas edition has changed. Stamps point into the shared atlas, so they are good
 * for one edition only.
 */
#include "engine/text/Label.h"

#include "engine/draw/DrawList.h"
#include "engine/text/FontCache.h"

#include <algorithm>

namespace engine {

namespace {

// Each glyph is cut for this many places within a pixel: enough for even spacing at small sizes.
constexpr float kShiftsPerPixel = 3;

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

Label::Label(std::string_view initialText, std::string_view font, float size) : fontFile(font), fontSize(size) {
    setString(initialText);
}

void Label::setFontFile(std::string_view font) {
    fontFile = font;
    textChanged();
}

void Label::setFontSize(float size) {
    fontSize = size;
    textChanged();
}

void Label::setBox(const TextBox& room) {
    box = room;
    textChanged();
}

void Label::setShadow(TextShadow textShadow) {
    shadow = textShadow;
    textChanged();
}

void Label::setOutline(float width) {
    outline = width;
    textChanged();
}

void Label::textChanged() {
    // Both steps are undone: the layout is made anew on the next getLayout, and edition 0, which
    // the atlas does not give out for a real resolution, makes the next draw cut new stamps.
    isLaidOut = false;
    stampEdition = 0;
}

bool Label::lacksGlyph() const {
    // By font convention, glyph 0 stands for a character that the font does not have.
    return std::ranges::count(getLayout().glyphs, 0U, &PlacedGlyph::id) > 0;
}

// Lines have air above and below their letters, so they may stand a little proud of their box.
bool Label::overflowsBox() const {
    // At size 20 the text may be 9 points taller than its box, but only one point wider.
    constexpr float kAirShare = 0.45f;
    const TextLayout& shown = getLayout();
    return shown.textBounds.size.height > shown.boxSize.height + fontSize * kAirShare ||
           shown.textBounds.size.width > shown.boxSize.width + 1;
}

const TextLayout& Label::getLayout() const {
    // The flag is set even when the font is missing, so the empty layout stays until something
    // calls textChanged.
    if (!std::exchange(isLaidOut, true)) {
        if (Typeface* typeface = fonts().get(fontFile))
            layOutText(getString(), *typeface, fontSize, box, layout);
        else
            layout = {};
    }
    return layout;
}

void Label::cutStamps(float pixelsPerPoint) {
    stamps.clear();
    stamps.reserve(layout.glyphs.size() * (outline > 0 ? 3 : 2));
    // The order is from back to front: shadow, outline, letters. draw relies on the letters being
    // the last run.
    if (shadow.offset != Vec2{})
        addStamps(pixelsPerPoint, outline, shadow.blur > 0, shadow.offset);
    if (outline > 0)
        addStamps(pixelsPerPoint, outline, false, {});
    addStamps(pixelsPerPoint, 0, false, {});
}

void Label::addStamps(float pixelsPerPoint, float rim, bool blurred, Vec2 offset) {
    // A font that getLayout found missing leaves no glyphs, and draw returns before it gets here.
    Typeface& typeface = *fonts().get(fontFile);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Vec2 pen = glyph.pen * pixelsPerPoint;
        const float column = std::floor(pen.x);
        // The whole pixel goes into the stamp's place and the fraction into the picture, in
        // thirds. A pen at 10.7 gives column 10 and a shift of 2/3. Height is simply rounded, so
        // lines sit on whole pixels.
        const GlyphRequest request{.id = glyph.id,
                                   .size = fontSize * pixelsPerPoint,
                                   .outline = rim * pixelsPerPoint,
                                   .shift = std::floor((pen.x - column) * kShiftsPerPixel) / kShiftsPerPixel};
        stamps.push_back({&glyphAtlas().get(typeface, request, blurred),
                          Vec2{column, std::round(pen.y)} + rounded(offset * pixelsPerPoint)});
    }
}

void Label::draw(DrawList& list, const Transform& nodeToScreen, Tint shown) {
    // The call also brings the layout up to date, which the direct uses of it below depend on.
    const Rect& lines = getLayout().textBounds;
    const float reach = fontSize / 2 + outline;
    const Rect inked{lines.origin - Vec2{reach, reach}, {lines.size.width + 2 * reach, lines.size.height + 2 * reach}};
    // Tested before any stamps are cut, so a label off the screen adds nothing to the atlas.
    if (layout.glyphs.empty() || !list.isOnScreen(nodeToScreen, inked))
        return;

    const float pixelsPerPoint = list.pixelsPerPoint();
    // Must come before any use of the stamps: a new resolution destroys the glyphs they point to,
    // and the changed edition then has them cut again.
    if (const unsigned edition = glyphAtlas().editionFor(pixelsPerPoint); edition != stampEdition) {
        cutStamps(pixelsPerPoint);
        stampEdition = edition;
    }

    // On whole pixels, text at its natural size is as sharp as it was cut.
    const Transform pixelsToScreen{nodeToScreen.xAxis / pixelsPerPoint, nodeToScreen.yAxis / pixelsPerPoint,
                                   rounded(nodeToScreen.origin * pixelsPerPoint) / pixelsPerPoint};
    const QuadColor black = QuadColor::of({kBlack, shown.opacity}, Blend::Normal);
    const QuadColor ink = QuadColor::of(shown, Blend::Normal);
    // Five glyphs with shadow and outline make 15 stamps: 0 to 9 are drawn black, 10 to 14 in the
    // label's colour.
    const std::size_t firstLetter = stamps.size() - layout.glyphs.size();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const AtlasGlyph& glyph = *stamps[i].glyph;
        // Spaces have a stamp but no page. They are skipped here and not when cutting, so that
        // every run is as long as the layout.
        if (glyph.page) {
            list.add(glyph.page, pixelsToScreen, {stamps[i].pen + glyph.bounds.origin, glyph.bounds.size}, glyph.uv,
                     i < firstLetter ? black : ink);
        }
    }
}

} // namespace engine
