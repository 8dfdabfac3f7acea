/*
 * Paints the victory and defeat banners and adds them to the dragon sheet as two frames of equal
 * size. Both painters move the origin to the ribbon's centre, then work from back to front: light,
 * emblems, ribbon and lettering. The ribbon, its trim and the letters pass through the same bend,
 * so they stay parallel along the curve.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

namespace assetgen::ui {
namespace {

constexpr Size kBannerSize = {560, 160};
// Sits below the middle of the frame: local y runs from -62 to 98, which leaves the larger space
// for the emblems above the ribbon.
constexpr Vec kBannerCentre = {280, 62};

/// Bows a shape upward in the middle.
Path arched(const Path& path) {
    // The drop grows with the square of the distance from the centre: none at x 0, 3.3 at 100 and
    // 13.3 at 200. The path must therefore be centred on x 0 before it is bent.
    return path.mapped([](Vec p) { return p - Vec{0, p.x * p.x / 3000}; });
}

void ribbon(Canvas& canvas, Color cloth, Color trim, const Knots& tail) {
    bothSides(canvas, [&](Canvas& side) {
        solid(side, blob(tail), darker(cloth, 0.25), 3);
        // The shaded fold between tail and band. Its corner at {200, -45} meets the lower corner
        // of the band, which the bend takes from -32 to about -45.
        flat(side, polygon({{170, -40}, {200, -45}, {170, -56}}), darker(cloth, 0.65));
    });
    const auto edge = [](double y) {
        return Knots{{-200, y, kCorner}, {-100, y}, {0, y}, {100, y}, {200, y, kCorner}};
    };
    Knots outline = edge(-32);
    const Knots top = edge(36);
    // The upper edge is added backwards so that the outline runs round the band; added forwards,
    // it would cross itself.
    outline.insert(outline.end(), top.rbegin(), top.rend());
    flat(canvas, arched(blob(outline)),
         linear({-200, 0}, {200, 0}, {{0, darker(cloth, 0.3)}, {0.5, lighter(cloth, 0.12)}, {1, darker(cloth, 0.3)}}));
    for (const double y : {-31, 35})
        rod(canvas, arched(curve(edge(y))), trim, 4);
}

void headline(Canvas& canvas, const char* text, Color low, Color high) {
    const Path letters = arched(lettering(text, {0, -18}, {.size = 58, .spacing = 7}));
    // The strokes must go from wide to narrow. The face stroke of 2 thickens the letters and
    // leaves 2.5 of the 7 units of ink showing on each side.
    canvas.stroke(letters.moved({1, -3}), kInk.alpha(0.6), 8);
    canvas.stroke(letters, kInk, 7);
    const Paint face = vertical(-22, low, 18, high);
    canvas.stroke(letters, face, 2);
    canvas.fill(letters, face);
}

void victory(Canvas& canvas) {
    const auto centred = canvas.place({.at = kBannerCentre});
    {
        // The stretch turns the round burst into a wide one, about 250 units to each side. The
        // block ends it before the emblems, which would be distorted too.
        const auto widened = canvas.place({.at = {0, 20}, .stretch = {3.2, 1}});
        rays(canvas, {}, 78, 22, kYellow.alpha(0.8));
    }
    bothSides(canvas, [](Canvas& side) {
        stamp(
            side, [](Canvas& wing) { motif::featheredWing(wing, kLight); }, {28, 44}, 105, -22);
    });
    stamp(canvas, motif::crown, {0, 64}, 76);
    ribbon(canvas, rgb(0xe09a1e), kBrassLight,
           {{170, 8, kCorner},
            {220, 10},
            {272, 0, kCorner},
            {248, -26, kCorner},
            {268, -58, kCorner},
            {218, -52},
            {170, -56, kCorner}});
    headline(canvas, "VICTORY", kYellow, kWhite);
    for (const Vec at : {Vec{-172, -8}, Vec{172, -8}})
        polished(canvas, star(at, 5, 15, 7), kLight);
    for (const Vec at : {Vec{-150, 56}, Vec{162, 48}, Vec{-214, 30}, Vec{226, 34}})
        sparkle(canvas, at, 12, kYellow);
}

// Follows the same layers as victory(), with a dark glow in place of the rays and a ragged edge on
// the ribbon's tails.
void defeat(Canvas& canvas) {
    const auto centred = canvas.place({.at = kBannerCentre});
    {
        const auto widened = canvas.place({.at = {0, 16}, .stretch = {3.4, 1}});
        canvas.glow({}, 78, darker(kCrimson, 0.5));
    }
    bothSides(canvas, [](Canvas& side) { stamp(side, motif::sword, {36, 54}, 92, -16); });
    stamp(canvas, motif::skull, {0, 64}, 66);
    ribbon(canvas, rgb(0x7a1626), kIron,
           {{170, 8, kCorner},
            {220, 8},
            {268, -6, kCorner},
            {240, -14, kCorner},
            {260, -28, kCorner},
            {232, -32, kCorner},
            {252, -58, kCorner},
            {216, -48, kCorner},
            {206, -58, kCorner},
            {170, -56, kCorner}});
    headline(canvas, "DEFEAT", rgb(0xe8584e), kBone);
    // Three slits on each side of the word. The width follows a half sine, so each is 6 wide in
    // the middle and closes to a point at both ends.
    bothSides(canvas, [](Canvas& side) {
        for (const double x : {146, 160, 174})
            side.fill(
                arched(taper({{x + 8, 22}, {x + 2, 2}, {x - 8, -18}}, [](double t) { return 6 * std::sin(kPi * t); })),
                kInk);
    });
}

} // namespace

void addBanners(Catalog& catalog) {
    catalog.frame(kDragonSheet, "notice_clear.png", kBannerSize, victory);
    catalog.frame(kDragonSheet, "notice_wipeOut.png", kBannerSize, defeat);
}

} // namespace assetgen::ui
