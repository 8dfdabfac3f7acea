/*
 * Paints the dragon pictures: a head in profile, a frontal mask, the mask between wings, and a
 * gate that carries the mask as its keystone. The shapes are layered from back to front, and many
 * run on beneath the next one so that no gap shows at the joint; moving a shape or changing the
 * order can bare such a hidden end. Symmetrical parts are drawn for the right side and reflected
 * by `bothSides`.
 */
#include "assetgen/interface/Motifs.h"

namespace assetgen::ui::motif {
namespace {

// `root` is the middle of the fang's base. A positive `drop` points it down, a negative one up.
void fang(Canvas& canvas, Vec root, double drop) {
    canvas.shape(polygon({root - Vec{3.5, 0}, root + Vec{3.5, 0}, root - Vec{0, drop}}), kWhite,
                 {.depth = 0, .outline = inkWidth(canvas) * 0.5});
}

void slitEye(Canvas& canvas, const Path& eye, Color color) {
    flat(canvas, eye, color);
    const Box box = boundsOf(eye);
    canvas.fill(ellipse(box.centre(), 1.7, box.height() * 0.36), kInk);
}

void crestWing(Canvas& canvas) {
    // The skin, the ribs and the golden arm all meet at this point, so they move together when it
    // changes.
    const Vec wrist = {82, 40};
    solid(canvas,
          blob({{16, 4, kCorner},
                {wrist, kCorner},
                {122, 34},
                {160, 8, kCorner},
                {136, 4},
                {126, -20, kCorner},
                {102, -14},
                {84, -36, kCorner},
                {62, -22},
                {40, -36, kCorner},
                {16, -22, kCorner}}),
          kCrimson, 7);
    // These tips repeat three corners of the skin above and must match them. A rib bends through a
    // point just off its middle: for (126, -20) the midpoint (104, 10) becomes (109, 12).
    for (const Vec tip : {Vec{126, -20}, Vec{84, -36}, Vec{40, -36}})
        rod(canvas, curve({wrist, mix(wrist, tip, 0.5) + Vec{5, 2}, tip}), kBrass, 3);
    polished(canvas, taper({{16, 2}, {50, 16}, {wrist, kCorner}, {122, 34}, {160, 8}}, 13, 3), kGold);
}

} // namespace

void dragonProfile(Canvas& canvas) {
    solid(canvas, taper({{-2, 22}, {8, 38}, {24, 48}}, 11, 1), darker(kBone, 0.2), 2);
    solid(canvas, polygon({{24, 16}, {48, 14}, {38, 0}, {50, -10}, {40, -20}, {50, -34}, {30, -40}}), kOrange, 3);
    solid(canvas, blob({{2, -5}, {26, 14}, {39, -12}, {40, -46, kCorner}, {2, -46, kCorner}, {8, -26}}),
          darker(kRed, 0.12));
    solid(canvas, blob({{6, -18, kCorner}, {18, -26}, {17, -46, kCorner}, {2, -46, kCorner}}), kBrassLight, 2);
    flat(canvas, polygon({{-40, -2}, {10, -2}, {8, -16}, {-34, -23}}), rgb(0x5a1024));
    // The lower teeth follow the slope of the jaw: the roots lie at y = -23 for x = -29 and at
    // -19.7 for x = -18. The jaw is painted next and covers them, as the head later covers the
    // roots of the upper teeth.
    for (const double x : {-29, -18})
        fang(canvas, {x, -23 + (x + 29) * 0.3}, -9);
    solid(canvas, blob({{14, -6}, {-10, -15}, {-38, -23, kCorner}, {-33, -32}, {-8, -30}, {16, -19}}), kRed, 3);
    for (const double x : {-38, -25, -13})
        fang(canvas, {x, -3}, 11);
    solid(canvas,
          blob({{-48, 6},
                {-42, 17},
                {-32, 14},
                {-19, 18},
                {-5, 30},
                {15, 28},
                {28, 12},
                {22, -8},
                {6, -11, kCorner},
                {-14, -4},
                {-44, -4, kCorner}}),
          kRed);
    solid(canvas, taper({{14, 21}, {32, 30}, {47, 46}}, 13, 1), kBone, 3);
    slitEye(canvas, blob({{-15, 10, kCorner}, {8, 21, kCorner}, {2, 8}}), kYellow);
    canvas.fill(ellipse({-39, 8}, 3, 2.2), kInk);
}

void dragonMask(Canvas& canvas, Color hide, Color eyes) {
    // Horns, frill and fangs come before the face, which hides their inner ends; the eyes need a
    // second pass after it.
    bothSides(canvas, [=](Canvas& side) {
        solid(side, taper({{15, 18}, {33, 29}, {36, 49}}, 15, 1), kBone, 3);
        solid(side, polygon({{18, 20}, {46, 14}, {33, 4}, {43, -9}, {28, -9}, {31, -24}, {12, -16}}),
              darker(hide, 0.25), 3);
        fang(side, {10, -37}, 13);
    });
    solid(canvas, symmetric({{0, 31}, {17, 27}, {28, 10}, {24, -8}, {15, -20}, {17, -33}, {9, -41}, {0, -41}}), hide);
    solid(canvas, symmetric({{0, 42, kCorner}, {6, 24, kCorner}, {0, 10, kCorner}}), lighter(hide, 0.3), 2);
    bothSides(canvas, [=](Canvas& side) {
        slitEye(side, blob({{5, -2, kCorner}, {24, 13, kCorner}, {19, -2}}), eyes);
        side.fill(ellipse({7, -31}, 2.4, 3.6).turned(-25, {7, -31}), kInk);
    });
    canvas.stroke(curve({{-7, -15}, {0, -12}, {7, -15}}) + curve({{-7, -22}, {0, -19}, {7, -22}}), darker(hide), 1.8);
}

void dragonCrest(Canvas& canvas) {
    bothSides(canvas, crestWing);
    dragonMask(canvas, kRed, kYellow);
}

void dragonGate(Canvas& canvas, bool open) {
    const Path doorway = arc({0, -8}, 27, 0, 180).lineTo({-27, -42}).lineTo({27, -42}).close();
    const Path wall = arc({0, -6}, 44, 0, 180).lineTo({-44, -42}).lineTo({44, -42}).close();
    solid(canvas, wall, kStone, 4);
    Path joints = line({-44, -26}, {44, -26});
    // The joints fan out from the centre of the doorway's arch, and the doorway painted afterwards
    // hides their inner ends. The gap between 52 and 128 degrees is where the keystone goes.
    for (const double angle : {0, 26, 52, 128, 154, 180})
        joints += line({0, -8}, Vec{0, -8} + polar(44, angle));
    canvas.stroke(joints, darker(kStone, 0.6), 1.6);

    if (open) {
        flat(canvas, doorway, radial({0, -30}, 50, {{0, kLight}, {0.25, kYellow}, {0.55, kOrange}, {1, kCrimson}}));
        flame(canvas, {-14, -44}, 34, 8);
        flame(canvas, {14, -44}, 34, -8);
        flame(canvas, {0, -44}, 42);
    } else {
        flat(canvas, doorway, kSlateDeep);
        // The bars are drawn longer than the opening, to x = 28 where the doorway ends at 27, and
        // trimmed by this clip. It ends with the block, so the sill and the keystone are drawn
        // whole.
        const auto inside = canvas.clip(doorway);
        for (const double x : {-18, -6, 6, 18})
            rod(canvas, line({x, 22}, {x, -44}), kIron, 3.5);
        rod(canvas, line({-28, -14}, {28, -14}) + line({-28, -30}, {28, -30}), kIron, 3.5);
    }
    // Painted after both branches, the sill covers the feet of the flames or the lower edge of the
    // closed doorway.
    solid(canvas, roundedBox({-49, -49, 49, -40}, 3), darker(kStone, 0.15), 2);
    stamp(
        canvas, [=](Canvas& keystone) { dragonMask(keystone, kRed, open ? kYellow : kInk); }, {0, 21}, 58);
}

} // namespace assetgen::ui::motif
