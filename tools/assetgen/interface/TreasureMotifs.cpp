/*
 * Draws coins, gems, chests and other treasure in motif units centred on the origin with y upward.
 * Small helpers build the compound pieces: goldMound scatters lyingCoin over a heap, and both
 * chests share chestBase and lockPlate. coin, orb and heart are fixed cases of turnedCoin,
 * tintedOrb and quarteredHeart, so a change there shows in both. Painting runs from back to front,
 * and several feet and joints are hidden only by what is drawn after them.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/interface/Motifs.h"

namespace assetgen::ui::motif {
namespace {

constexpr Color kDeepGold = rgb(0xcf8616);
constexpr Color kHeartRed = rgb(0xf03048);
constexpr Color kChestWood = rgb(0xa2552c);

void lyingCoin(Canvas& canvas, Vec at, double radius, double angle = 0) {
    const auto placed = canvas.place({.at = at, .angle = angle});
    const double ink = inkWidth(canvas) * 0.7;
    const Path face = ellipse({}, radius, radius * 0.45);
    canvas.shape(face.moved({0, -radius * 0.25}), kDeepGold, {.depth = 0, .outline = ink, .ink = kLeather});
    canvas.shape(face, lighter(kGold, 0.2), {.depth = 0, .outline = ink, .ink = kLeather});
    canvas.fill(face.scaled(0.55), mix(kGold, kDeepGold, 0.45));
}

void goldMound(Canvas& canvas, Vec foot, double halfWidth, double height, double coinRadius) {
    solid(canvas, symmetric({{0, height}, {halfWidth * 0.5, height * 0.62}, {halfWidth, 0, kCorner}}).moved(foot),
          kGold, 3);
    // A fixed seed, so the scatter does not vary from call to call.
    Random random(5);
    // Rows run from the top down, so each lower row overlaps the one above. With height 56 and
    // coin radius 11, y takes 51.6, 42.8 and so on to 7.6, six rows.
    for (double y = height - coinRadius * 0.4; y > 0; y -= coinRadius * 0.8) {
        // Half the width of the row, narrowing toward the top. y stays below height, which keeps
        // the root real. In the same heap, with halfWidth 46, it is about 7 at the top and 35 at
        // the bottom.
        const double reach = (halfWidth - coinRadius * 0.6) * std::sqrt(1 - y / height) * (1 - 0.4 * y / height);
        // Rounds down, giving 0 gaps in that top row and 4, thus five coins, in the bottom one.
        const int gaps = static_cast<int>(2 * reach / (coinRadius * 1.4));
        for (int i = 0; i <= gaps; ++i) {
            // A row without gaps has a single coin in the middle, and the test also avoids
            // dividing by zero.
            const Vec at = {gaps == 0 ? 0 : mix(-reach, reach, 1.0 * i / gaps), y + random.range(-1.5, 1.5)};
            lyingCoin(canvas, foot + at, coinRadius, random.range(-25, 25));
        }
    }
}

void planks(Canvas& canvas, const Path& panel, Color wood, std::initializer_list<double> seams) {
    solid(canvas, panel, wood, 4);
    const auto inside = canvas.clip(panel);
    for (const double y : seams) {
        canvas.stroke(line({-50, y}, {50, y}), darker(wood, 0.55), 1.4);
        canvas.stroke(line({-50, y - 1.3}, {50, y - 1.3}), lighter(wood, 0.2), 0.9);
    }
}

void straps(Canvas& canvas, double bottom, double top) {
    for (const double x : {-29, 29}) {
        polished(canvas, roundedBox({x - 5.5, bottom, x + 5.5, top}, 2), kGold);
        for (const double share : {0.3, 0.7})
            canvas.fill(circle({x, mix(bottom, top, share)}, 1.6), kLeather);
    }
}

void chestBase(Canvas& canvas) {
    planks(canvas, polygon({{-43, -2}, {-40, -42}, {40, -42}, {43, -2}}), kChestWood, {-18, -29});
    straps(canvas, -42, -4);
    polished(canvas, roundedBox({-44, -45, 44, -37}, 3), kDeepGold);
    polished(canvas, roundedBox({-46, -8, 46, 0}, 3), kGold);
}

// top sets only the upper edge, so the plate can reach up over a closed lid or end at the rim of
// an open chest; the keyhole stays put.
void lockPlate(Canvas& canvas, double top) {
    polished(canvas, symmetric({{11, top, kCorner}, {11, -14}, {0, -25, kCorner}}), lighter(kGold, 0.2));
    canvas.fill(circle({0, -8}, 3.6) + polygon({{-2.6, -17}, {2.6, -17}, {0, -6}}), kInk);
}

} // namespace

void coin(Canvas& canvas) {
    turnedCoin(canvas, 0);
}

void turnedCoin(Canvas& canvas, double degrees) {
    constexpr double kRadius = 45;
    const double facing = std::cos(radians(degrees));
    // Never below 0.1, so a coin seen edge on keeps a sliver of face, 4.5 units to either side,
    // instead of vanishing.
    const double squeeze = std::max(std::abs(facing), 0.1);
    // How far the face slides off the middle, changing sides past 90 degrees: about 6.8 at 77
    // degrees and -6.8 at 103.
    const double shift = std::copysign(7 * std::sin(radians(degrees)), facing);
    const Path face = ellipse({}, kRadius * squeeze, kRadius);
    // The far face sits at -shift, and the rectangle fills the space between the two faces as the
    // coin's thickness.
    const Path edge = face.moved({-shift, 0}) + rectangle({-std::abs(shift), -kRadius, std::abs(shift), kRadius});
    canvas.stroke(edge, kInk, inkWidth(canvas));
    canvas.fill(edge, kDeepGold);

    // Gives the markings the face's squeeze and shift. squeeze is never negative, so the star is
    // not mirrored past 90 degrees.
    const auto onFace = [=](Vec p) { return Vec{p.x * squeeze + shift, p.y}; };
    polished(canvas, face.moved({shift, 0}), kGold);
    canvas.fill(circle({}, 32).mapped(onFace), vertical(-32, kGold, 32, kDeepGold));
    canvas.fill(star({2, -4}, 5, 26, 12).mapped(onFace), darker(kDeepGold, 0.25));
    canvas.fill(star({0, -1}, 5, 26, 12).mapped(onFace), lighter(kYellow, 0.4));
}

void coinHeap(Canvas& canvas) {
    for (int level = 0; level < 9; ++level)
        lyingCoin(canvas, {27 + level % 2, -18 + level * 6}, 14);
    // Drawn after the stack of nine coins, whose foot it hides.
    goldMound(canvas, {-3, -36}, 46, 56, 11);
    stamp(canvas, coin, {-22, 20}, 42, 14);
    sparkle(canvas, {6, 38}, 10);
    sparkle(canvas, {-40, -6}, 7);
}

void orb(Canvas& canvas) {
    tintedOrb(canvas, rgb(0xff7a1e));
}

void tintedOrb(Canvas& canvas, Color color) {
    canvas.fill(circle({}, 50), radial({}, 50, {{0.7, color.alpha(0.8)}, {1, color.alpha(0)}}));
    const Path globe = circle({}, 39);
    canvas.fill(globe,
                radial({5, -12}, 54,
                       {{0, kLight}, {0.25, mix(color, kYellow, 0.6)}, {0.6, color}, {1, mix(color, kCrimson, 0.85)}}));
    canvas.fill(taper({{-24, -8}, {-10, -26}, {16, -24}, {25, -2}, {10, 8}}, 2, 7), kLight.alpha(0.4));
    canvas.stroke(globe, darker(kCrimson, 0.4), inkWidth(canvas));
    canvas.fill(ellipse({-13, 20}, 14, 8).turned(32, {-13, 20}), kWhite.alpha(0.9));
}

void crystal(Canvas& canvas) {
    const Path outline = polygon({{0, 48}, {-31, 20}, {-31, -16}, {0, -48}, {31, -16}, {31, 20}});
    canvas.fill(outline, rgb(0x2a6fe0));
    canvas.fill(polygon({{0, 48}, {-31, 20}, {-31, -16}, {0, -48}}), rgb(0x4db8fa));
    canvas.fill(polygon({{0, 48}, {-31, 20}, {-13, 14}}), rgb(0xe4faff));
    canvas.fill(polygon({{0, 48}, {13, 14}, {31, 20}}), rgb(0x58b4f8));
    canvas.fill(polygon({{0, -48}, {31, -16}, {13, -12}}), rgb(0x2346b0));
    canvas.fill(polygon({{0, 48}, {-13, 14}, {-13, -12}, {0, -48}, {13, -12}, {13, 14}}),
                vertical(-40, rgb(0x3c9cf4), 30, rgb(0xb6f2ff)));
    canvas.stroke(outline, kInk, inkWidth(canvas));
    sparkle(canvas, {-17, 24}, 17);
}

void crown(Canvas& canvas) {
    solid(canvas, ellipse({0, -4}, 33, 22), kCrimson);
    polished(canvas, polygon({{-34, -28}, {34, -28}, {43, 20}, {20, -2}, {0, 32}, {-20, -2}, {-43, 20}}), kGold);
    polished(canvas, roundedBox({-38, -39, 38, -22}, 6), kGold);
    for (const Vec tip : {Vec{-42, 22}, Vec{0, 34}, Vec{42, 22}})
        flat(canvas, circle(tip, 7), kLight);
    gem(canvas, {0, -6}, 11, kRed);
    for (const double x : {-23, 0, 23})
        canvas.fill(circle({x, -30.5}, 4), kBlue);
}

void trophy(Canvas& canvas) {
    // The handles go first so that the bowl covers the ends where they join it.
    bothSides(canvas, [](Canvas& side) { rod(side, curve({{24, 32}, {40, 33}, {41, 16}, {18, 0}}), kGold, 5.5); });
    polished(canvas, symmetric({{6, -4, kCorner}, {6, -20}, {19, -31, kCorner}}), kDeepGold);
    polished(canvas, symmetric({{28, 40, kCorner}, {25, 10}, {13, -7}, {0, -11}}), kGold);
    polished(canvas, roundedBox({-32, 37, 32, 46}, 4), lighter(kGold, 0.2));
    canvas.fill(taper({{-19, 31}, {-17, 13}, {-10, 1}}, 5, 1), kWhite.alpha(0.7));
    canvas.fill(star({1, 17}, 5, 14, 6), darker(kDeepGold, 0.15));
    solid(canvas, roundedBox({-26, -47, 26, -30}, 3), kLeather, 3);
    canvas.fill(roundedBox({-14, -42, 14, -35}, 1), kBrassLight);
    sparkle(canvas, {25, 40}, 10);
}

void heart(Canvas& canvas) {
    quarteredHeart(canvas, 4);
}

void quarteredHeart(Canvas& canvas, int filledQuarters) {
    const Path outline =
        symmetric({{0, 24, kCorner}, {12, 38}, {30, 40}, {45, 24}, {40, -4}, {20, -26}, {0, -43, kCorner}});
    canvas.fill(outline, rgb(0x2a1826));
    canvas.stroke(outline.scaled(0.93), darker(kPink, 0.35), 5);
    if (filledQuarters > 0) {
        // A wedge from the top, counter-clockwise: one quarter runs from 90 to 180 degrees, the
        // upper left, and four go full circle. Radius 60 lies outside the heart, so only the
        // wedge's straight sides cut it. At 0 the wedge would be empty, hence the test.
        const auto filled = canvas.clip(arc({}, 60, 90, 90 + 90 * filledQuarters).lineTo({}).close());
        canvas.fill(outline, radial({-18, 20}, 72, {{0, lighter(kHeartRed, 0.35)}, {0.45, kHeartRed}, {1, kCrimson}}));
        canvas.fill(taper({{-35, 14}, {-32, 26}, {-21, 30}}, 4, 8), kWhite.alpha(0.85));
    }
    if (filledQuarters < 4) {
        const auto inside = canvas.clip(outline);
        canvas.stroke(line({0, 50}, {0, -50}) + line({-50, 0}, {50, 0}), darker(kPink, 0.55), 2);
    }
    canvas.stroke(outline, kInk, inkWidth(canvas));
}

void cube(Canvas& canvas, Color color) {
    const Path top = polygon({{0, 0}, polar(48, 30), polar(48, 90), polar(48, 150)});
    const Color faces[] = {lighter(color, 0.45), color, darker(color, 0.4)};
    double turn = 0;
    for (const Color face : faces) {
        const Path side = top.turned(turn);
        // Shrinks the face about its own centre, which lies half way along the 48 unit diagonal,
        // at 24, and turns with it.
        const Path panel = side.scaled(0.72, polar(24, 90 + turn));
        canvas.fill(side, face);
        canvas.fill(panel, radial({}, 46, {{0, lighter(face, 0.4)}, {1, darker(face, 0.25)}}));
        canvas.stroke(side, lighter(color, 0.75), 2);
        turn += 120;
    }
    // With equal radii the three-pointed star is a regular hexagon; 49.5 puts it just outside the
    // faces' corners at 48.
    canvas.stroke(star({}, 3, 49.5, 49.5), kInk, inkWidth(canvas));
}

void closedChest(Canvas& canvas) {
    const Path lid = symmetric({{0, 33}, {30, 32}, {41, 22}, {44, 2, kCorner}});
    planks(canvas, lid, lighter(kChestWood, 0.08), {15, 25});
    straps(canvas, 2, 34);
    chestBase(canvas);
    // Covers the joint between the lid, which ends at 2, and the base.
    polished(canvas, roundedBox({-46, 0, 46, 7}, 3), kGold);
    lockPlate(canvas, 9);
    gem(canvas, {0, 20}, 6, kRed);
}

void openChest(Canvas& canvas) {
    const Path lid = symmetric({{0, 46}, {32, 45}, {44, 36}, {39, 0, kCorner}});
    polished(canvas, lid, kDeepGold);
    flat(canvas, lid.scaled(0.85, {0, 14}),
         radial({0, 4}, 48, {{0, kYellow}, {0.45, kOrange}, {1, darker(kCrimson, 0.3)}}));
    rays(canvas, {0, 4}, 50, 14, kLight.alpha(0.75));
    // The heap stands behind the base, which is drawn later and hides its foot at -3.
    goldMound(canvas, {0, -3}, 41, 22, 7);
    gem(canvas, {-19, 9}, 6, kRed);
    gem(canvas, {20, 8}, 5.5, kCyan);
    chestBase(canvas);
    lockPlate(canvas, -1);
    sparkle(canvas, {-24, 30}, 9);
    sparkle(canvas, {14, 26}, 7);
    sparkle(canvas, {34, 38}, 8);
}

} // namespace assetgen::ui::motif
