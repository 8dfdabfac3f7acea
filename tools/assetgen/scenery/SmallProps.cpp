/*
 * Draws the small props that are strewn over the grounds, all with the same signature so that
 * scatter can take any of them. Each is drawn around the origin with y pointing up, and its parts
 * go from back to front, beginning with the contact shadow or glow where there is one. Leaning or
 * flattened parts are drawn upright under a temporary placement, which lasts as long as the
 * variable that holds it. Solid forms are shaded without an outline, unlike the landmarks.
 */
#include "assetgen/scenery/Props.h"

namespace assetgen::props {
namespace {

// Stem colour of flower and heather, independent of the colour of the blossom.
constexpr Color kStem = rgb(0x3c6838);

// A flat oval, 0.35 as high as it is wide and shifted slightly to the right. It has to be called
// before the prop is drawn, or it would darken the prop's foot.
void contactShadow(Canvas& canvas, double radius) {
    canvas.fill(ellipse({0.8, -0.2}, radius, radius * 0.35), palette::kShadow.alpha(0.25));
}

} // namespace

void speck(Canvas& canvas, Color color) {
    canvas.fill(ellipse({}, 1.2, 0.7), color);
}

// The three blades form one path with a single fill, so a translucent colour stays even where
// their roots meet. The tuft also serves as the foot of the reeds.
void tuft(Canvas& canvas, Color color) {
    canvas.fill(taper({{-1.5, 0}, {-2.4, 2.6}, {-4.2, 4.2}}, 1.4, 0.3) +
                    taper({{0, 0}, {0, 3.5}, {0.8, 6.5}}, 1.5, 0.3) +
                    taper({{1.6, 0}, {2.6, 2.2}, {4.4, 3.4}}, 1.4, 0.3),
                color);
}

void flower(Canvas& canvas, Color color) {
    canvas.stroke(line({0, 0}, {0, 3}), kStem, 0.8);
    // Five petals, 72 degrees apart, around {0, 4}. Starting at 90 degrees puts the first one
    // straight up, at {0, 5.4}.
    for (int petal = 0; petal < 5; ++petal)
        canvas.fill(circle(Vec{0, 4} + polar(1.4, 90 + 72 * petal), 1), color);
    // Comes last to cover the inner ends of the petals.
    canvas.fill(circle({0, 4}, 0.8), palette::kGold);
}

void heather(Canvas& canvas, Color color) {
    contactShadow(canvas, 6);
    // The widest leaning sprigs come first and the upright one last, so the middle stands in
    // front. The slightly unequal angles keep the plant from looking mirrored.
    for (const double lean : {42.0, -40.0, 20.0, -18.0, 0.0}) {
        // A stronger lean moves the root further out and shortens the sprig: at 42 degrees it sits
        // at x = -2.6 and is scaled to about 0.74. The placement ends with each pass, so the leans
        // do not add up.
        const auto sprig = canvas.place({.at = {-lean / 16, 0}, .angle = lean, .scale = 1 - std::abs(lean) / 160});
        canvas.stroke(line({0, 0}, {0, 5}), kStem, 0.9);
        canvas.fill(taper({{0, 4}, {0, 9}}, 2.8, 1), darker(color, 0.15));
        canvas.fill(circle({-0.4, 5}, 0.8) + circle({0.2, 7.4}, 0.7), lighter(color, 0.3));
    }
}

void fern(Canvas& canvas, Color color) {
    contactShadow(canvas, 7);
    // Outer fronds first, as in heather, but here they all grow from the origin.
    for (const double lean : {72.0, -70.0, 36.0, -34.0, 0.0}) {
        const auto frond = canvas.place({.angle = lean});
        // The further a frond leans, the darker it is: 0.18 at 72 degrees and nothing for the
        // upright one, which sets the front frond off from those behind.
        canvas.fill(symmetric({{0, 0, kCorner}, {2, 6}, {0, 11, kCorner}}), darker(color, std::abs(lean) / 400));
        canvas.stroke(line({0, 1}, {0, 9}), darker(color, 0.35), 0.5);
    }
}

void leaf(Canvas& canvas, Color color) {
    canvas.fill(blob({{-4, -1, kCorner}, {-1, 2}, {4.5, 1.6, kCorner}, {1, -1.6}}), color);
    // The vein starts at x = -5.2, beyond the blade's corner at -4, and so forms the stalk as
    // well.
    canvas.stroke(line({-5.2, -1.4}, {2.5, 1}), darker(color, 0.3), 0.6);
}

void twig(Canvas& canvas, Color color) {
    canvas.stroke(curve({{-7, -1}, {-1, 0}, {7, 2}}) + line({0, 0.2}, {3, 4}) + line({-3, -0.4}, {0, -2.5}), color,
                  1.1);
}

void reeds(Canvas& canvas, Color color) {
    for (const Vec tip : {Vec{-3, 10}, Vec{0.5, 13}, Vec{4, 8.5}}) {
        // The foot stands at 0.3 of the tip's x, so the stems fan out from a narrow base.
        canvas.stroke(line({tip.x * 0.3, 0}, tip), color, 0.9);
        // The head covers the stretch from 72% to 92% of the way from the origin to the tip. That
        // line is not quite the stem's own, but they differ by at most about 0.34, well within the
        // head's half width of 1.
        canvas.stroke(line(tip * 0.72, tip * 0.92), palette::kLeather, 2);
    }
    // Drawn last to hide the feet of the stems.
    tuft(canvas, color);
}

void lilyPad(Canvas& canvas, Color color) {
    // Flattens the round pad so that it seems to lie on the water.
    const auto flat = canvas.place({.stretch = {1, 0.55}});
    // The arc stops at 315 degrees and returns to the centre, leaving the notch of 45 degrees.
    canvas.fill(arc({}, 4.5, 0, 315).lineTo({}).close(), color);
}

void wheat(Canvas& canvas, Color color) {
    canvas.stroke(curve({{0, 0}, {0.4, 4}, {1.6, 8}}), darker(color, 0.25), 0.7);
    for (int grain = 0; grain < 4; ++grain) {
        // The grains climb with the bend of the stalk, from {0.8, 5.5} to {2.15, 10}; the last two
        // sit above the stalk's end at y = 8 and form the tip of the ear.
        const Vec root = {0.8 + grain * 0.45, 5.5 + grain * 1.5};
        canvas.stroke(polyline({root + Vec{-0.8, 1.5}, root, root + Vec{1.4, 0.9}}), color, 1);
    }
}

void mushroom(Canvas& canvas, Color color) {
    contactShadow(canvas, 4);
    const Color pale = lighter(color, 0.7);
    // The stalk rises to y = 5, and the cap, which starts at 4, is painted over its end.
    canvas.fill(taper({{0, 1}, {0, 5}}, 3, 2), pale);
    canvas.shape(symmetric({{0, 9.5}, {3.6, 8}, {5.2, 4.6, kCorner}, {0, 4}}), color, {.depth = 0.8, .outline = 0});
    canvas.fill(circle({-2, 6.8}, 0.9) + circle({1, 8}, 0.7) + circle({2.6, 6}, 0.7), pale);
}

void thorns(Canvas& canvas, Color color) {
    canvas.fill(taper({{-5, 0}, {-4, 6}, {1, 9}, {5, 6}, {3, 3.5}}, 2.2, 0.5) +
                    taper({{-4.6, 3.5}, {-8, 5.5}}, 1.6, 0.1) + taper({{-2, 8}, {-3.4, 11.4}}, 1.5, 0.1) +
                    taper({{3.4, 8}, {6, 10.4}}, 1.3, 0.1) + taper({{-3, 0}, {2, 1.6}, {8, 1}}, 1.6, 0.2),
                color);
}

void pebble(Canvas& canvas, Color color) {
    contactShadow(canvas, 4.6);
    canvas.shape(blob({{-4, 0.6}, {-2.4, 3.6}, {1.4, 4}, {4, 1.4}, {1.6, -0.6}}), color, {.depth = 0.9, .outline = 0});
}

void stalagmites(Canvas& canvas, Color color) {
    contactShadow(canvas, 7);
    // The tallest comes first, so the two short ones stand in front of it. All have the same base
    // width, which makes the short ones look stubby.
    for (const Vec tip : {Vec{-0.5, 13}, Vec{4, 7}, Vec{-4.4, 5}})
        canvas.shape(
            symmetric({{0, tip.y, kCorner}, {1.3, tip.y * 0.5}, {2.8, 0, kCorner}, {0, -0.8}}).moved({tip.x, 0}), color,
            {.depth = 1, .outline = 0});
}

void crystals(Canvas& canvas, Color color) {
    canvas.glow({0, 4}, 13, color.alpha(0.35));
    for (const double lean : {36.0, -30.0, 3.0}) {
        // Shards that lean more are shorter: at 36 degrees the scale is 0.64, at 3 degrees 0.97.
        const auto shard = canvas.place({.at = {-lean / 20, 0}, .angle = lean, .scale = 1 - std::abs(lean) / 100});
        // The whole shard is filled dark; the next fill lightens the part left of the line from
        // the tip to {0.2, 0}, leaving the right facet in shade.
        canvas.fill(polygon({{-1.4, 0}, {-2.3, 8.5}, {0, 12}, {2.3, 8.5}, {1.4, 0}}), darker(color, 0.25));
        canvas.fill(polygon({{-1.4, 0}, {-2.3, 8.5}, {0, 12}, {0.2, 0}}), lighter(color, 0.25));
    }
}

void headstone(Canvas& canvas, Color color) {
    canvas.fill(ellipse({0, -1.5}, 6, 3), palette::kInk.alpha(0.3));
    // Tilts only what follows. The shadow is already drawn and stays level on the ground.
    const auto sunken = canvas.place({.angle = -5});
    canvas.shape(symmetric({{0, 11.5}, {3, 10.3}, {4, 7}, {4, 0, kCorner}}), color, {.depth = 1, .outline = 0});
    canvas.stroke(line({0, 3}, {0, 8.6}) + line({-1.8, 6.8}, {1.8, 6.8}), darker(color, 0.5), 0.9);
}

void bone(Canvas& canvas, Color color) {
    const auto lying = canvas.place({.angle = 16});
    canvas.stroke(line({-3.5, 0}, {3.5, 0}), color, 1.3);
    for (const double end : {-4.0, 4.0})
        canvas.fill(circle({end, 0.8}, 1.1) + circle({end, -0.8}, 1.1), color);
}

void shell(Canvas& canvas, Color color) {
    contactShadow(canvas, 3.5);
    canvas.fill(arc({}, 5, 35, 145).lineTo({0, -0.6}).close(), color);
    // The ribs stop at 4.6, short of the rim at 5, and keep within the fan's span of 35 to 145
    // degrees.
    for (const double rib : {65.0, 90.0, 115.0})
        canvas.stroke(line(polar(1, rib), polar(4.6, rib)), darker(color, 0.25), 0.5);
}

void starfish(Canvas& canvas, Color color) {
    const auto flat = canvas.place({.stretch = {1, 0.7}});
    // The star is turned as a path, before the placement flattens it, so it looks like a turned
    // star lying on the ground.
    const Path body = star({}, 5, 4.2, 1.5).turned(14);
    canvas.fill(body, color);
    // A stroke in the body's own colour thickens the thin arms by 0.45 on each side.
    canvas.stroke(body, color, 0.9);
}

void glimmer(Canvas& canvas, Color color) {
    canvas.glow({}, 5, color.alpha(0.4));
    canvas.fill(star({}, 4, 2.4, 0.7), color);
}

void wavelet(Canvas& canvas, Color color) {
    canvas.stroke(curve({{-7, 0.6}, {-3.5, -0.4}, {0, 1.4, kCorner}, {3.5, -0.4}, {7, 0.6}}), color, 0.9);
}

} // namespace assetgen::props
