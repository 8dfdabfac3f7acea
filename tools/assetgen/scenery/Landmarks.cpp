/*
 * Draws the landmarks as props that share one signature, so any of them can be set down by a
 * Motif. Each stands on or around the origin with y pointing up, and is built from back to front,
 * since later fills cover earlier ones. Most shades are derived from the colour passed in, while
 * parts such as bark, snow and lava keep colours of their own. Tree and cloud share the routine
 * for rounded masses; mountain and volcano share the one for peaks.
 */
#include "assetgen/scenery/Props.h"

namespace assetgen::props {
namespace {

// Trunk colour of tree and pine, which stays the same whatever colour the foliage is given.
constexpr Color kBark = rgb(0x7c5434);

// The radius is that of the coloured body; drawPuffs lays the outline outside it.
struct Puff {
    Vec at;
    double radius;
};

/// Overlapping rounds with one outline between them.
void drawPuffs(Canvas& canvas, const std::vector<Puff>& puffs, Color color, Color outline) {
    // Each pass covers all the puffs before the next begins. The bodies then hide every piece of
    // outline that falls inside a neighbour, and only the outer contour is left; finishing one
    // puff at a time would leave rings across the mass.
    for (const Puff& puff : puffs)
        canvas.fill(circle(puff.at, puff.radius + 0.7), outline);
    // This darker round remains visible as the shaded rim.
    for (const Puff& puff : puffs)
        canvas.fill(circle(puff.at, puff.radius), darker(color, 0.22));
    // The lit round is smaller and shifted up and to the left, so the shade shows mostly below and
    // to the right. For a radius of 5 it moves by {-0.5, 0.9} and has a radius of 4, which leaves
    // 1.9 of shade at the bottom and 0.1 at the top.
    for (const Puff& puff : puffs)
        canvas.fill(circle(puff.at + Vec{-0.1, 0.18} * puff.radius, puff.radius * 0.8), color);
}

/// A peak lit from the left, with a jagged cap of another colour above `capLine`.
void drawPeak(Canvas& canvas, const Path& outline, Color rock, Color cap, double capLine) {
    // Held in a variable so that the clip lasts until the function returns. The shapes below reach
    // well past the peak and rely on it to trim them.
    const auto inside = canvas.clip(outline);
    canvas.wash(rock);
    // The lower edge zigzags from 4 below capLine to 3 above it: with a capLine of 17, between 13
    // and 20.
    canvas.fill(polygon({{-12, 2}, {-6, -1}, {-4, 2}, {-1, -4}, {2, 1}, {5, -2}, {12, 3}, {0, 30}}).moved({0, capLine}),
                cap);
    // The left side of this shape is a crooked ridge line near the middle; the rest overshoots to
    // x = 24, past the foot of either peak.
    canvas.fill(polygon({{0, 28}, {2, 18}, {-0.5, 13}, {4, 6}, {2, -4}, {24, -4}, {24, 28}}),
                palette::kShadow.alpha(0.3));
    // The line is clear at the foot and dark from y = 8 up, so the peak merges with the ground.
    // The clip still holds, so only the inner half of its width shows.
    canvas.stroke(outline, vertical(0, rock.alpha(0), 8, darker(rock, 0.65)), 1.2);
}

} // namespace

// The trunk reaches up to y = 12 but is painted first, so the crown hides its top.
void tree(Canvas& canvas, Color color) {
    softShape(canvas, symmetric({{0, 12, kCorner}, {1.6, 11, kCorner}, {1.7, 3}, {3, 0, kCorner}}), kBark, 1);
    drawPuffs(canvas, {{{0, 19}, 6.5}, {{-5.5, 13.5}, 5.2}, {{5.5, 13.5}, 5.2}, {{0, 12}, 5}}, color,
              darker(color, 0.65));
    canvas.fill(ellipse({-2.4, 21.6}, 2.4, 1.5) + ellipse({-7, 15.6}, 1.7, 1.1), lighter(color, 0.35));
}

void pine(Canvas& canvas, Color color) {
    softShape(canvas, rectangle({-1.3, 0, 1.3, 6}), kBark, 0);
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 1.9 narrower on either side and 5.4 higher than the last: half widths of
        // 8.4, 6.5 and 4.6. A tier is about 12 tall, so each one covers the tip of the tier below.
        const double half = 8.4 - tier * 1.9;
        softShape(canvas,
                  symmetric({{0, 11.5, kCorner}, {half * 0.45, 5}, {half, 0.6, kCorner}, {0, -0.6}})
                      .moved({0, 4 + tier * 5.4}),
                  color);
    }
}

void palm(Canvas& canvas, Color color) {
    // The trunk ends and all the fronds begin here, so moving this point keeps them joined.
    constexpr Vec kCrown = {3, 19};
    softShape(canvas, taper({{-1, 1}, {-0.5, 10}, kCrown}, 3.4, 2), palette::kWood, 0.8);
    // Tips are offsets from the crown: {-7, 6} ends at {-4, 25}. The middle of each frond is
    // raised by 2.6 to make it arch, and its width swells from 0.3 at the ends to 3.9 halfway.
    for (const Vec tip : {Vec{-7, 6}, Vec{7, 6}, Vec{-12, -1}, Vec{11, -1}, Vec{-7, -7}, Vec{7, -7}})
        softShape(canvas,
                  taper({kCrown, kCrown + tip * 0.55 + Vec{0, 2.6}, kCrown + tip},
                        [](double along) { return 0.3 + 3.6 * std::sin(kPi * along); }),
                  color, 0.8);
}

// Trunk, branches and roots are joined in one path and filled once, so a translucent colour does
// not build up where separate fills would overlap.
void deadTree(Canvas& canvas, Color color) {
    canvas.fill(taper({{0, 1}, {-1, 8}, {1.5, 15}, {-1, 25}}, 5, 0.6) + taper({{-1, 8}, {-7, 13}, {-9, 21}}, 2.6, 0.4) +
                    taper({{1, 12}, {7, 16}, {8, 23}}, 2.4, 0.4) + taper({{-6.5, 12.6}, {-12, 14}}, 1.4, 0.3) +
                    taper({{6, 15}, {12, 16}}, 1.4, 0.3) + taper({{1, 18}, {4, 23}}, 1.3, 0.3) +
                    taper({{0, 2}, {5, -1}}, 3, 0.5) + taper({{0, 2}, {-5, -1}}, 3, 0.5),
                color);
}

// The arms start on the trunk's centre line, and the trunk comes last to cover the joints.
void cactus(Canvas& canvas, Color color) {
    softShape(canvas, taper({{0, 8}, {-6, 10}, {-7, 17}}, 3.6, 3.6), color, 1);
    softShape(canvas, taper({{0, 11}, {6, 13}, {6.8, 19}}, 3.6, 3.6), color, 1);
    softShape(canvas, taper({{0, 2}, {0, 22}}, 5, 5.2), color, 1.2);
}

void hill(Canvas& canvas, Color color) {
    const Path mound = curve({{-22, 0}, {-12, 7}, {-1, 11}, {11, 7}, {22, 0}});
    canvas.fill(mound, linear({-6, 12}, {2, -1}, {{0, lighter(color, 0.22)}, {0.55, color}, {1, darker(color, 0.12)}}));
    // Clear at the foot and full at y = 7, so no hard line separates the hill from the ground.
    canvas.stroke(mound, vertical(0, color.alpha(0), 7, darker(color, 0.45)), 0.6);
}

void mountain(Canvas& canvas, Color color) {
    drawPeak(canvas, polygon({{-19, 0}, {-11, 12}, {-8, 13}, {0, 27}, {6, 18}, {9, 16}, {19, 0}, {3, -2.5}}), color,
             rgb(0xf4f8ff), 17);
}

void volcano(Canvas& canvas, Color color) {
    // Painted first, so the glow stays behind the cone.
    canvas.glow({0, 22}, 16, palette::kOrange.alpha(0.8));
    drawPeak(
        canvas,
        blob(
            {{-20, 0, kCorner}, {-10, 9}, {-4.5, 21, kCorner}, {4.5, 21, kCorner}, {10, 9}, {20, 0, kCorner}, {0, -2}}),
        color, rgb(0xff6420), 17);
    // The flows start at y = 20, where the crater's rim, painted afterwards, covers their blunt
    // ends. The clip of drawPeak has ended by now, so the sparks can rise above the summit.
    const Path flows =
        taper({{-1.5, 20}, {-3, 13}, {-1.6, 8}, {-5, 1}}, 2, 0.6) + taper({{2.4, 20}, {4, 15}, {8, 9}}, 1.6, 0.4);
    canvas.fill(flows, vertical(2, rgb(0xf04818), 20, palette::kGold));
    canvas.fill(ellipse({0, 21}, 4.6, 1.4), rgb(0xff6420));
    canvas.fill(ellipse({0, 21}, 3.4, 0.8), palette::kYellow);
    // Each spark starts 55% of the way from {0, 20} to its tip and widens outwards: the first runs
    // from about {-2, 22.5} to {-3.6, 24.6}.
    for (const Vec spark : {Vec{-3.6, 24.6}, Vec{-0.6, 26}, Vec{3, 24}})
        canvas.fill(taper({mix(Vec{0, 20}, spark, 0.55), spark}, 0.2, 1), palette::kGold);
}

void mesa(Canvas& canvas, Color color) {
    const Path butte = polygon({{-14, 0}, {-9, 7}, {-8, 21}, {-5, 23}, {6, 23}, {8, 19}, {9, 7}, {14, 0}, {0, -1.5}});
    softShape(canvas, butte, color, 2.2);
    // Set only after the butte is drawn, so its outline keeps its full width, while the bands that
    // run out to x = 12 are cut off at the rock.
    const auto inside = canvas.clip(butte);
    for (const double y : {7.0, 13.0, 18.0})
        canvas.stroke(curve({{-12, y + 0.6}, {0, y - 0.6}, {12, y + 0.6}}), darker(color).alpha(0.5), 1);
}

void caveMouth(Canvas& canvas, Color color) {
    softShape(canvas, polygon({{-20, 0}, {-17, 14}, {-9, 24}, {3, 27}, {14, 21}, {20, 9}, {20, 0}}), color, 2);
    // The upper edge alternates between high and low points, which leaves fangs of rock hanging
    // into the dark.
    canvas.fill(
        polygon(
            {{-10, 0}, {-10, 10}, {-7, 16}, {-5, 11}, {-3, 18}, {0, 12}, {3, 18}, {5, 13}, {7, 16}, {10, 9}, {11, 0}}),
        rgb(0x140f1c));
    canvas.fill(ellipse({-2, 6}, 1.3, 0.8) + ellipse({3, 6}, 1.3, 0.8), palette::kYellow);
}

// The puffs differ in size, but their heights are chosen so that their undersides all lie near y =
// -1, giving the cloud a nearly level base.
void cloud(Canvas& canvas, Color color) {
    drawPuffs(canvas, {{{-10, 2}, 3}, {{10, 2}, 3.2}, {{-5, 3.6}, 4.6}, {{1, 5}, 5.8}, {{6, 3}, 4}}, color,
              darker(color, 0.25));
}

void sun(Canvas& canvas, Color color) {
    canvas.glow({}, 13, color.alpha(0.8));
    canvas.fill(circle({}, 4.4), lighter(color));
}

void moon(Canvas& canvas, Color color) {
    canvas.glow({}, 14, color.alpha(0.35));
    // Cuts a round bite out of the disc to leave a crescent. The glow is drawn before the clip is
    // set and so stays whole.
    const auto bitten = canvas.clipOutside(circle({3.2, 1.8}, 5.2));
    canvas.fill(circle({}, 6), color);
}

void winding(Canvas& canvas, Color color) {
    // The way narrows from 22 wide at the foot to 3 at y = 18, which makes it seem to recede.
    const Path way = blob(
        {{-13, 0, kCorner}, {-2, 7}, {-5, 13}, {3, 18, kCorner}, {6, 18, kCorner}, {2, 13}, {11, 7}, {9, 0, kCorner}});
    canvas.fill(way, color);
    canvas.stroke(way, lighter(color), 0.7);
}

// The outline reaches both above and below y = 0, so the water lies around the origin instead of
// standing on it.
void pool(Canvas& canvas, Color color) {
    const Path water = blob({{-17, 0}, {-9, 4}, {3, 3.6}, {15, 3}, {16, -2}, {4, -4.6}, {-8, -3.4}});
    canvas.fill(water, color);
    canvas.stroke(line({-9, 1}, {-2, 1}) + line({2, -1.6}, {9, -1.6}), lighter(color), 0.7);
}

} // namespace assetgen::props
