/*
 * Draws helmets, and a machine's head, in head coordinates, again from back to front. Most of the
 * public functions share outlines and details from the unnamed namespace: a closed shell, an open
 * one, rivets and the plates on the neck. Crests, horns and flames that rise from behind go on
 * before the shell, and visors, slits and eyes after it. In the view from behind, the functions
 * with a face or visor leave out that front detail, often by returning through neckPlates.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

// Stands for the dark inside of a helmet, and also colours slits, teeth and some rivets, so a
// change here shows in all of them.
constexpr Color kVisorDark = rgb(0x1c1528);

Path skullcap() {
    return blob({{-13, 4, kCorner}, {-9.5, 12}, {0.5, 15}, {10, 12}, {13.6, 3.5, kCorner}, {0, 4.6}});
}

/// Covers the whole head.
Path closedHelm() {
    // Used by four helmets, and neckPlates and the visors are placed to fit it. Moving a knot
    // means checking each of them.
    return blob({{-12.8, 1},
                 {-9.5, 10.5},
                 {0, 13.5},
                 {10, 10.5},
                 {13.2, 0},
                 {11.5, -9, kCorner},
                 {-3, -11.8, kCorner},
                 {-11.5, -8, kCorner}});
}

void rivets(const Figure& f, const std::vector<Vec>& places, Color color) {
    for (const Vec place : places)
        f.fill(circle(place, 0.8), color);
}

// Two bands across the neck and a ridge down from the crown, for the back view. It paints no
// background, so the metal shell must be there already.
void neckPlates(const Figure& f) {
    f.stroke(curve({{-11.5, -2}, {2, -4}, {12.6, -2}}) + curve({{-11, -5.6}, {2, -7.6}, {12, -5.6}}),
             darker(f.colors.metal, 0.55), 0.8);
    f.stroke(curve({{1, 13}, {3.5, 6}, {3.5, -3.5}}), f.colors.trim, 1.6);
}

/// Leaves the face bare between two cheek plates.
void openHelm(const Figure& f) {
    if (f.away) {
        // From behind, an open helm looks closed, so the shared shell takes the place of the
        // outline with the cheek plates.
        f.shape(closedHelm(), f.colors.metal, 2);
        return neckPlates(f);
    }
    // One path runs over the crown and back along the edge of the face: up the right cheek plate,
    // across at about y 4 and down to {-13, -5}. The face is left out of the path, so no clip is
    // needed.
    f.shape(blob({{-13, -5, kCorner},
                  {-12.6, 6},
                  {-7, 13},
                  {1, 14.6},
                  {10, 11.5},
                  {13.8, 2},
                  {12.5, -8, kCorner},
                  {6.5, -8.5, kCorner},
                  {7, 3.5, kCorner},
                  {-2.4, 4},
                  {-10.8, 3.5, kCorner}}),
            f.colors.metal, 1.6);
}

void wing(const Figure& f, Vec root, bool flip) {
    // The root is the origin of the wing, so it beats by up to 2 degrees either way about the
    // place where it joins the helm. The flip makes the left wing from the same points.
    const auto side = f.canvas.place({.at = root, .angle = f.flutter(0.2) * 2, .flip = flip});
    f.shape(blob({{-1, -2},
                  {-1, 4},
                  {3, 10},
                  {9, 15, kCorner},
                  {7.5, 8.5, kCorner},
                  {10.5, 8.5, kCorner},
                  {7, 3.5, kCorner},
                  {9, 2.5, kCorner},
                  {4, -2}}),
            kWhite, 1);
}

} // namespace

void kettleHelm(const Figure& f) {
    f.shape(blob({{-11.5, 6, kCorner}, {-8, 14}, {0.5, 16.5}, {9, 14}, {12.5, 6, kCorner}}), f.colors.metal, 1.8);
    // The ridge bows left from the front and right from behind, as the head is turned away from
    // the viewer's middle.
    f.stroke(curve({{0, 16}, {f.away ? 2.5 : -2, 12}, {f.away ? 3 : -2.6, 7}}), darker(f.colors.metal, 0.3), 1.3);
    // The brim goes on last, to cover the lower edge of the crown and the foot of the ridge.
    f.shape(blob({{-16.5, 3.8, kCorner}, {-11.5, 8}, {0, 8.2}, {12.5, 7.6}, {17, 3, kCorner}, {0, 4}}), f.colors.metal,
            1);
}

void hornedHelm(const Figure& f) {
    for (const double side : {-1, 1})
        f.shape(taper({{side * 10, 8}, {side * 17, 11.5}, {side * 17, 20}}, 6, 0.8), kBone, 1);
    // Covers the roots of the horns, which start at y 8, inside the cap. Nothing here depends on
    // the view, so this helm looks the same from both sides.
    f.shape(skullcap(), f.colors.metal, 1.8);
    f.rod(curve({{-12.3, 4.8}, {0, 5.4}, {12.8, 4.4}}), kBronze, 2.6);
    rivets(f, {{-8, 5.2}, {-2.5, 5.4}, {3, 5.3}, {8.5, 4.9}}, kLight);
}

void plumedHelm(const Figure& f) {
    // The plume's tip moves by the whole of this and the two knots after it by half, so it bends
    // instead of sliding as one piece. The knots near the crown do not move.
    const Vec end = f.blown(0.2) * 0.6;
    f.shape(blob({{-2, 12, kCorner},
                  {-1.5, 19},
                  {6, 22.5},
                  {15, 18},
                  {Vec{20, 5} + end, kCorner},
                  {Vec{15.5, 9} + end * 0.5, kCorner},
                  {Vec{14, 4} + end * 0.5, kCorner},
                  {8, 11}}),
            f.colors.cloth);
    f.shape(closedHelm(), f.colors.metal, 2);
    if (f.away)
        return neckPlates(f);
    f.fill(roundedBox({-12, -1.5, 7, 4}, 2), kVisorDark);
    // A figure whose mood is Out shows an empty slot without eyes.
    if (f.pose.mood != Mood::Out)
        f.fill(ellipse({-6.8, 1.2}, 1.2, 1.6) + ellipse({1, 1.2}, 1.3, 1.6), kWhite);
    // The raised edge of the visor overlaps the bottom of the dark slot, so it has to come after
    // the slot and the eyes.
    f.shape(blob({{-16, -2.5, kCorner}, {-4, -1}, {9, 1.5, kCorner}, {6, -7}, {-4, -11.5, kCorner}, {-11.5, -8}}),
            lighter(f.colors.metal, 0.3));
    for (const double x : {-9, -6, -3, 0})
        f.stroke(line({x, -3.8}, {x + 0.3, -7}), kVisorDark, 1);
    f.rod(curve({{-12.6, 4.4}, {-3, 5.2}, {9, 3}}), f.colors.trim, 1.3);
    f.patch(circle({9, 1.8}, 2), f.colors.trim);
}

void greatHelm(const Figure& f) {
    // The crest is painted before the shell, which hides any part of its foot below the crown.
    f.patch(crossShape().scaled(4.4).moved({0, 18.5}), f.colors.trim);
    f.shape(blob({{-11, 12.5, kCorner},
                  {0, 14.5},
                  {11.5, 12.5, kCorner},
                  {13, 1},
                  {12.5, -9, kCorner},
                  {-2, -11.5},
                  {-12.3, -9, kCorner},
                  {-12.6, 1}}),
            f.colors.metal, 2);
    f.rod(curve({{-10.8, 11.4}, {-1, 10.2}, {11.3, 11.4}}), f.colors.trim, 1.6);
    if (f.away)
        return neckPlates(f);
    // A cross in one outline: the upright spans x -4.8 to -1, left of the middle like the face,
    // and the arms lie between about y -2.6 and 4.
    f.patch(polygon({{-4.8, 9.5},
                     {-1, 9.5},
                     {-1, 3.6},
                     {8.5, 4},
                     {8.5, -2.2},
                     {-1, -2.6},
                     {-1, -11.2},
                     {-4.8, -11.2},
                     {-4.8, -2.6},
                     {-12.5, -2.2},
                     {-12.5, 4},
                     {-4.8, 3.6}}),
            f.colors.trim);
    // The two eye slits stop short of the upright, at x -5.6 and -0.2, so it stays whole between
    // them.
    f.stroke(line({-10.6, 0.8}, {-5.6, 0.5}) + line({-0.2, 0.5}, {6.2, 0.9}), kVisorDark, 2.3);
    rivets(f, {{3, -5.5}, {6, -5.2}, {4.5, -7.8}, {-8.5, -5.5}}, kVisorDark);
}

/// A grinning skull in a horned helm, with its crown on fire.
void dreadHelm(const Figure& f) {
    for (const double side : {-1, 1})
        f.flame({side * 6, 8}, 13 + f.flutter(side / 4), f.colors.magic, f.flutter(0.3));
    f.flame({0, 7}, 18 + f.flutter(), f.colors.magic, f.flutter(0.1));
    for (const double side : {-1, 1})
        f.shape(taper({{side * 9, 4}, {side * 18, 7}, {side * 19.5, 15}, {side * 15, 22}}, 7, 0.6), kBone, 1.2);
    f.shape(closedHelm(), f.colors.metal, 2);
    if (f.away)
        return neckPlates(f);
    {
        // Moves the origin to the eye line, so that symmetric and mirrored work about the middle
        // of the face. The block ends this before glowingEyes, which then draws in plain head
        // coordinates.
        const auto mask = f.canvas.place({.at = {kEyeLine.x, 0}});
        f.shape(symmetric({{0, 4, kCorner}, {9.5, 8, kCorner}, {10, -3}, {6.5, -6, kCorner}, {5.5, -11.5}, {0, -12.5}}),
                kBone, 0.8);
        const Path socket = blob({{1, -1.2, kCorner}, {8.4, 3.6, kCorner}, {7.4, -3}, {3.5, -4}});
        f.fill(socket + socket.mirrored(), kVisorDark);
        f.stroke(polyline({{-5, -7.2}, {-3.3, -10}, {-1.7, -7.4}, {0, -10.4}, {1.7, -7.4}, {3.3, -10}, {5, -7.2}}),
                 kVisorDark, 1.1);
    }
    glowingEyes(f);
}

void wingedHelm(const Figure& f) {
    // The left wing goes behind the helm and the right one, at the end, in front of it, which
    // gives the head depth. Both are drawn in either view.
    wing(f, {-10.5, 6}, true);
    openHelm(f);
    if (!f.away) {
        f.shape(polygon({{-12.6, 7},
                         {-5.5, 7.5},
                         {-2.4, 15},
                         {1, 7.5},
                         {10, 7},
                         {10, 3.8},
                         {0, 3.8},
                         {-2.4, 1.2},
                         {-4.6, 3.8},
                         {-12.6, 3.8}}),
                f.colors.trim, 0.7);
        f.gem({-2.4, 6.8}, 1.9, kCyan);
    }
    wing(f, {10.5, 5}, false);
}

void haloedHelm(const Figure& f) {
    openHelm(f);
    if (!f.away) {
        f.rod(curve({{-12, 4.4}, {-2, 4.6}, {8, 4}}), f.colors.trim, 1.5);
        f.patch(crossShape().scaled(5).moved({-2.4, 8}), f.colors.trim);
        f.gem({9.6, 3}, 2.2, f.colors.magic);
    }
    // The ring floats up and down between y 18.9 and 20.1.
    const Path ring = ellipse({0.5, 19.5 + 0.6 * f.flutter(0.3)}, 9, 2.6);
    // The three strokes follow the same ring from wide to narrow: a faint glow, a dark rim and a
    // bright core. In any other order a wider stroke would cover a narrower one.
    f.stroke(ring, kYellow.alpha(0.3), 5);
    f.stroke(ring, darker(kGold, 0.25), 2.8);
    f.stroke(ring, lighter(kYellow, 0.5), 1.6);
}

/// A tourney helm whose plume is a trail of smoke.
void duskHelm(const Figure& f) {
    // The last two knots sway with lags of 0.2 and 0.4, so the end follows late and a wave seems
    // to run along the smoke. The width starts at about 4.4, peaks at 7.5 and closes to nothing.
    // It takes the hair colour.
    f.shape(
        taper(
            {{0, 12}, {4, 19.5}, {13, 18 + f.flutter()}, Vec{19, 11} + f.blown(0.2) * 0.5, Vec{26, 13} + f.blown(0.4)},
            [](double t) { return 7.5 * std::sin(kPi * (0.2 + 0.8 * t)); }),
        f.colors.hair);
    f.shape(closedHelm(), f.colors.metal, 2);
    if (f.away)
        return neckPlates(f);
    f.fill(polygon({{-12.3, 3.4}, {-2.5, 1.4}, {8.5, 3.6}, {7, -4}, {-11.5, -4}}), kVisorDark);
    f.shape(polygon({{-15, -3}, {-3, -3.8}, {9.5, -1.5}, {5, -9}, {-4, -13}, {-11, -8.5}}),
            lighter(f.colors.metal, 0.28), 1);
    for (const double x : {-8.5, -5.5, -2.5, 0.5})
        f.stroke(line({x, -5.6}, {x + 0.3, -8.4}), kVisorDark, 1);
    f.rod(polyline({{-12.6, 4.2}, {-2.5, 2.4}, {9, 4.4}}), f.colors.trim, 1);
    f.fill(symmetric({{0, 5, kCorner}, {3.8, 7.4}, {3, 11.8, kCorner}, {2, 8.6}, {0, 7.6}}).moved({-2.2, 0}),
           f.colors.trim);
    glowingEyes(f);
}

void boilerHead(const Figure& f) {
    f.rod(line({2, 6}, {3 + f.flutter(0.2), 12}), kIron, 1.2);
    // Repeats the flutter of the rod's upper end, so the light stays on top of it as x swings
    // between 2 and 4.
    f.gem({3 + f.flutter(0.2), 12.5}, 2, kRed);
    // A bar wider than the head; once the head is painted over it, only its ends show, about 2
    // units on each side.
    f.shape(roundedBox({-13, -6, 13, 0}, 1.5), kIron, 1);
    f.shape(blob({{-11, -10, kCorner}, {-10.5, 1}, {0, 7.5}, {10.5, 1}, {11, -10, kCorner}, {0, -11}}), f.colors.metal,
            2);
    rivets(f, {{-8, -8}, {-3, -8.8}, {2, -8.8}, {7, -8}}, darker(f.colors.metal, 0.6));
    if (f.away) {
        // Written as 1.0 because a braced list needs a single element type; an integer among the
        // others would not compile.
        for (const double y : {1.0, -1.5, -4.0})
            f.stroke(line({-2, y}, {6, y}), kVisorDark, 1.1);
        return;
    }
    f.patch(roundedBox({-10, -6, 6, 1}, 3.4), kVisorDark);
    // The eyes show the mood: none when Out, orange when Fierce and cyan otherwise.
    if (f.pose.mood != Mood::Out)
        f.fill(circle({-6, -2.5}, 1.9) + circle({1, -2.5}, 2), f.pose.mood == Mood::Fierce ? kOrange : kCyan);
}

} // namespace assetgen::heroes
