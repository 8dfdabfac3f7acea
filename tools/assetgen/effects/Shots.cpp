/*
 * Draws the projectiles of a battle and registers them as frames of one sheet. The draw functions
 * paint from back to front in the units of their own small frame, so a later shape covers an
 * earlier one where they meet. Boulders and knives are closures that carry their own corners or
 * angle, because the catalog receives a drawing to run and not a finished picture.
 */
#include "assetgen/effects/Effects.h"

#include <fmt/format.h>

namespace assetgen {
namespace {
using namespace palette;

constexpr const char* kSheet = "ui/battle.plist";
constexpr Shading kTiny = {.depth = 1, .outline = 0.9};

void drawArrow(Canvas& canvas) {
    canvas.limb(line({3, 4}, {25, 4}), lighter(kWood), 1.4, 0.7);
    // The feathers cover the tail of the shaft, so the red stroke after them puts a band of shaft
    // back on top.
    canvas.shape(polygon({{0.8, 7.2}, {7, 7}, {10, 4}, {7, 1}, {0.8, 0.8}, {3.5, 4}}), kCloth, kTiny);
    canvas.stroke(line({4, 4}, {9, 4}), kRed, 1.2);
    canvas.shape(polygon({{23, 7.2}, {31.3, 4}, {23, 0.8}, {24.5, 4}}), kSilver, kTiny);
}

void drawBullet(Canvas& canvas) {
    // The gradient spans the whole 16 units, so the tail turns fully gold at x = 11.2.
    canvas.fill(taper({{0.5, 2}, {14, 2}}, 0.6, 4), linear({0, 0}, {16, 0}, {{0, kOrange.alpha(0.2)}, {0.7, kGold}}));
    canvas.fill(taper({{6, 2}, {14, 2}}, 0.4, 2.4), kWhite);
}

void drawBottle(Canvas& canvas) {
    // Cork, neck and bulb overlap and are painted in that order. The neck starts at 11 and the
    // bulb reaches 13.2, so the joint is hidden under the bulb.
    const Path bulb = circle({7, 9}, 6.2);
    canvas.shape(roundedBox({14, 7.2, 17.4, 10.8}, 1), kWood, kTiny);
    canvas.shape(roundedBox({11, 6.4, 15, 11.6}, 1), kIce, kTiny);
    canvas.shape(bulb, kIce, kTiny);
    // Smaller than the bulb and a little left of its centre, which leaves 1.8 of glass on the
    // right and 1 on the left.
    canvas.shape(circle({6.6, 8.8}, 4.8), rgb(0x58d848), {.depth = 1.4, .outline = 0});
    canvas.fill(ellipse({5, 11.6}, 1.6, 1.1), kWhite);
}

void drawCannonBall(Canvas& canvas) {
    canvas.shape(circle({8, 8}, 6.8), kDarkIron);
    canvas.glow({5.6, 10.6}, 3.6, kWhite.alpha(0.9));
}

void drawKnife(Canvas& canvas, double angle) {
    const auto spun = canvas.place({.at = {16, 16}, .angle = angle});
    // A trail for both ends of the knife, thin at 75 degrees and thickest at 8. It lies on the
    // side the end has just left when the knife turns clockwise, as the falling angles in addShots
    // make it do.
    for (const double end : {0.0, 180.0})
        canvas.fill(taper({polar(13, end + 75), polar(13.5, end + 40), polar(13, end + 8)}, 0.2, 3), kWhite.alpha(0.4));
    canvas.limb(line({-11, 0}, {-4, 0}), kLeather, 3, 0.9);
    canvas.shape(blob({{-3, 2.4, kCorner}, {5, 3.8}, {15, 0, kCorner}, {5, -3.8}, {-3, -2.4, kCorner}}), kSilver,
                 kTiny);
    canvas.stroke(line({-2, 0}, {11, 0}), kIron, 0.8);
    canvas.limb(line({-3.5, -4}, {-3.5, 4}), kGold, 1.6, 0.9);
    canvas.shape(circle({-12.4, 0}, 2.2), kGold, kTiny);
}

/// A boulder whose flat top is joined to its outline by facets.
Drawing boulder(const std::vector<Vec>& corners, Color color) {
    // Captures by value, since `corners` is a reference that may be gone when the drawing runs.
    return [=](Canvas& canvas) {
        // Pulls a corner 45% of the way to a point up and left of the middle: {42, 35} becomes
        // {32.55, 31.85}.
        const auto inner = [](Vec corner) { return mix(corner, Vec{21, 28}, 0.45); };
        const Path outline = polygon(corners);
        // The facets leave the middle uncovered, and this fill stays visible there as the flat
        // top.
        canvas.fill(outline, lighter(color, 0.15));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec from = corners[i];
            const Vec to = corners[(i + 1) % corners.size()];
            // 1 for an edge that faces the upper left, at 125 degrees, and -1 for the opposite
            // one. Halved and shifted, it runs from 0 to 1 and picks a tone between dark and
            // light.
            const double lit = std::cos(radians(angleOf(mix(from, to, 0.5) - Vec{24, 24}) - 125));
            canvas.fill(polygon({from, to, inner(to), inner(from)}),
                        mix(darker(color, 0.55), lighter(color), 0.5 + lit / 2));
        }
        canvas.stroke(polyline({corners[0], inner(corners[0]), {20, 25}, {24, 29}}), darker(color, 0.6), 1);
        canvas.stroke(outline, kInk, 1.6);
    };
}

} // namespace

void addShots(Catalog& catalog) {
    catalog.frame(kSheet, "arrowSpr.png", {32, 8}, drawArrow);
    catalog.frame(kSheet, "bulletSpr.png", {16, 4}, drawBullet);
    catalog.frame(kSheet, "bottle.png", {18, 18}, drawBottle);
    catalog.frame(kSheet, "slug.png", {16, 16}, drawCannonBall);
    // Quarter turns clockwise: 0, -90, -180 and -270. A fifth frame would repeat the first.
    for (int i = 0; i < 4; ++i)
        catalog.frame(kSheet, fmt::format("throwingKnifeSpr_{:02}.png", i + 1), {32, 32},
                      [i](Canvas& canvas) { drawKnife(canvas, -90 * i); });
    catalog.frame(kSheet, "rockSpr1.png", {48, 48},
                  boulder({{8, 10}, {3, 25}, {11, 40}, {28, 45}, {42, 35}, {45, 18}, {33, 5}, {19, 3}}, rgb(0x9a7c5c)));
    catalog.frame(kSheet, "rockSpr2.png", {48, 48},
                  boulder({{13, 6}, {3, 18}, {7, 35}, {22, 44}, {40, 41}, {45, 24}, {36, 7}}, rgb(0x8a8078)));
}

} // namespace assetgen
