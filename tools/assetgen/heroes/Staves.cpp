/*
 * Draws staves in the weapon's own space, where the origin is the leading hand and y runs along
 * the shaft. Each one lays the shaft first, moves to its crown and builds the ornament there, with
 * later pieces covering the shaft's end and the joints of earlier ones.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

/// Draws the shaft and moves to the middle of the ornament that crowns it.
Canvas::Scope staffHead(const Figure& f, Color shaft) {
    // With a reach of 30 the middle of the ornament is at 25 and the shaft ends at 22, just below
    // it. The caller must keep the returned scope in a variable, or the move is undone at once.
    const Vec head = {0, f.hero.reach - 5};
    f.rod(line({0, -13}, head - Vec{0, 3}), shaft, 1.7);
    return f.canvas.place({.at = head});
}

void shine(const Figure& f, Vec at) {
    f.canvas.glow(at, 7.5 + f.flutter(), f.colors.magic.alpha(0.4));
}

} // namespace

void heartStaff(const Figure& f) {
    const auto head = staffHead(f, kBone);
    for (const double side : {-1, 1})
        f.patch(blob({{0, -5, kCorner}, {side * 2.5, -2.8}, {side * 6, -3.5, kCorner}, {side * 3.5, -6}}), kGreen);
    f.shape(heartShape().scaled(4.8).moved({0, 1}), f.colors.trim, 1);
    f.fill(circle({-2.2, 3}, 1), kWhite);
}

void fireStaff(const Figure& f) {
    const auto head = staffHead(f, kWood);
    // From 170 to 370 degrees the arc passes through 270, the bottom, so it stays open at the top
    // for the flame.
    f.rod(arc({0, 0}, 4, 170, 370), kGold, 1.6);
    f.flame({0, -2.5}, 12 + f.flutter(0.3), kOrange, f.flutter());
    shine(f, {0, 1});
}

void boneStaff(const Figure& f) {
    const auto head = staffHead(f, kBone);
    // The flame goes first so that the bone pieces cover its foot.
    f.flame({0, -1}, 13, f.colors.magic, f.flutter());
    f.patch(rectangle({-2.2, -5.4, 2.2, -1}), kBone);
    f.shape(ellipse({}, 4.2, 3.7), kBone, 0.8);
    if (!f.away)
        f.fill(circle({-1.8, -0.5}, 1.25) + circle({1.6, -0.5}, 1.25), kInk);
}

void crossStaff(const Figure& f) {
    const auto head = staffHead(f, kSilver);
    f.rod(circle({0, 1.3}, 3.9), kSilver, 1);
    f.shape(crossShape().scaled(7.4), kGold, 0.6);
    f.gem({0, 1.4}, 1.6, kCyan);
}

void moonStaff(const Figure& f) {
    const auto head = staffHead(f, kViolet);
    f.shape(blob({{-3.5, 6, kCorner},
                  {3, 5},
                  {5.4, 0},
                  {2, -4.6},
                  {-3, -4.4},
                  {-6.2, 0, kCorner},
                  {-1.5, -1.6},
                  {1.6, 1},
                  {0.6, 4.2}}),
            kGold, 0.7);
    f.gem({-2.4, 1.8 + 0.4 * f.flutter()}, 1.7, f.colors.magic);
}

void crozier(const Figure& f) {
    const auto head = staffHead(f, kGold);
    f.shape(taper({{0, -5}, {1.4, 1}, {-0.5, 6}, {-5.5, 5.5}, {-7, 1}, {-4, -1.2}, {-2.6, 1.6}}, 2.8, 1.8), kGold, 0.6);
    f.gem({0, -5}, 2, kRed);
}

void orbStaff(const Figure& f) {
    const auto head = staffHead(f, kGold);
    // Multiplying x by the side mirrors one prong into a pair; the gem then covers the middle.
    for (const double side : {-1, 1})
        f.shape(taper({{0, -6}, {side * 5.4, -2}, {side * 4.6, 5.5}}, 2.8, 0.6), kGold, 0.6);
    f.gem({0, 1}, 3.9, f.colors.magic);
    shine(f, {0, 1});
}

} // namespace assetgen::heroes
