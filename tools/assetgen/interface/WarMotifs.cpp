/*
 * Draws war motifs round the origin, with y pointing up, by layering simple shapes. Later calls
 * paint over earlier ones, so the order of statements is the stacking order from back to front. A
 * placement or clip lasts as long as the local that holds it, which is why results that look
 * unused have names. Both hammers share one drawing and differ in the colour of the head.
 */
#include "assetgen/interface/Motifs.h"

namespace assetgen::ui::motif {
namespace {

void warHammer(Canvas& canvas, Color head) {
    const auto tilted = canvas.place({.at = {-5, -4}, .angle = -38, .scale = 0.92});
    rod(canvas, line({0, -48}, {0, 20}), kWood, 10);
    rod(canvas, line({0, -46}, {0, -24}), kCrimson, 11);
    ball(canvas, {0, -52}, 7.5, kGold);
    polished(canvas, polygon({{-7, 38}, {7, 38}, {0, 53}}), kGold);
    polished(canvas, roundedBox({-28, 7, 28, 39}, 3), head);
    for (const double x : {-31, 31})
        polished(canvas, roundedBox({x - 7, 2, x + 7, 44}, 4), lighter(head, 0.2));
    polished(canvas, roundedBox({-10, 4, 10, 42}, 3), kGold);
    gem(canvas, {0, 23}, 7, kRed);
}

} // namespace

void sword(Canvas& canvas) {
    const auto tilted = canvas.place({.angle = -45});
    rod(canvas, line({0, -52}, {0, -26}), kLeather, 11);
    flat(canvas, polygon({{-13, -24}, {13, -24}, {13, 42}, {0, 64}, {-13, 42}}), kWhite);
    // Stops 2 units inside the white blade, at x 11 against 13, so a bright rim stays along the
    // right edge.
    canvas.fill(polygon({{0, -24}, {11, -24}, {11, 41}, {0, 60}}), kSteel);
    rod(canvas, line({-22, -26}, {22, -26}), kGold, 11);
    flat(canvas, circle({0, -54}, 9), kGold);
}

void shield(Canvas& canvas) {
    const Path outline =
        symmetric({{0, 48, kCorner}, {18, 39}, {40, 36, kCorner}, {36, -6}, {20, -33}, {0, -48, kCorner}});
    polished(canvas, outline, kGold);
    // Scaling about the origin leaves the gold as a rim: the corner at x 40 shrinks to 31.2.
    polished(canvas, outline.scaled(0.78), kBlue);
    flat(canvas, star({0, 2}, 4, 28, 9), kLight);
}

void hammer(Canvas& canvas) {
    warHammer(canvas, kSteel);
}

void blazingHammer(Canvas& canvas) {
    canvas.glow({6, 8}, 46, kOrange.alpha(0.7));
    flame(canvas, {-12, 4}, 46, 28);
    flame(canvas, {28, -18}, 52, -18);
    flame(canvas, {10, -12}, 64, -4);
    // Multiplies with the scale in warHammer, so the hammer ends at 0.9 * 0.92 = 0.828 of its
    // drawn size.
    const auto smaller = canvas.place({.at = {-1, -7}, .scale = 0.9});
    warHammer(canvas, kIron);
}

void airShip(Canvas& canvas) {
    bothSides(canvas, [](Canvas& side) { side.stroke(line({26, 4}, {20, -24}) + line({8, 0}, {7, -24}), kBone, 2.2); });
    solid(canvas, polygon({{24, 20}, {38, 42}, {49, 42}, {44, 20}, {49, -2}, {38, -2}}), kBlue, 3);
    const Path envelope = blob({{-48, 20}, {-32, 39}, {0, 43}, {28, 35}, {43, 20}, {28, 4}, {0, -4}, {-32, 1}});
    solid(canvas, envelope, kBone, 6);
    {
        const auto inside = canvas.clip(envelope);
        for (const double y : {8, 31})
            canvas.fill(taper({{-48, 20}, {-28, mix(20, y, 0.8)}, {-2, y}, {24, mix(20, y, 0.75)}, {43, 20}},
                              [](double t) { return 12 * std::sin(kPi * t); }),
                        vertical(0, kCrimson, 20, kRed));
        canvas.fill(taper({{-36, 28}, {-20, 35}, {6, 36}}, 5, 2), kWhite.alpha(0.55));
    }
    // Inked after the bands, which would otherwise cover the inner half of this stroke.
    canvas.stroke(envelope, kInk, inkWidth(canvas));
    rod(canvas, line({-20, -21}, {-39, -15}), kIron, 8);
    rod(canvas, line({24, -29}, {38, -29}), kBrass, 3);
    flat(canvas, ellipse({39, -29}, 3.5, 14), kSilver);
    solid(canvas, blob({{-32, -22, kCorner}, {29, -20, kCorner}, {23, -38}, {0, -43}, {-20, -38}}), kWood, 4);
    rod(canvas, line({-31, -22}, {28, -20}), kGold, 3.5);
    for (const double x : {-12, 1, 14})
        canvas.fill(circle({x, -32}, 3.2), kYellow);
}

void featheredWing(Canvas& canvas, Color color) {
    constexpr int kFeathers = 5;
    for (int i = 0; i < kFeathers; ++i) {
        // The tips fan out from 50 units at -18 degrees to 94 units at 46 degrees.
        const Vec tip = polar(50 + 11 * i, -18 + 16 * i);
        const Path feather = taper({{0, 0}, tip * 0.5 + Vec{3, -4}, tip},
                                   [](double t) { return 3 + 19 * std::sin(kPi * t * t * 0.97); });
        // The first feather is darkest, at 0.05 * 4 = 0.2, and the last keeps the plain colour, so
        // overlapping feathers stay distinct.
        solid(canvas, feather, darker(color, 0.05 * (kFeathers - 1 - i)), 3);
    }
    solid(canvas, blob({{-4, -4}, {18, -6}, {30, 10}, {30, 32, kCorner}, {8, 18}}), color, 3);
}

} // namespace assetgen::ui::motif
