/*
 * Draws the things a figure carries in its hands, each as a stack of shapes painted back to front.
 * The shields share shieldShowsFace, which lays down rim and field and tells its caller whether an
 * emblem may follow. Some of the throwables draw nothing once the pose is marked spent. No
 * function keeps state; what changes between frames comes from the figure's view, pose and
 * flutter.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

/// From behind we see a shield's bare boards.
bool shieldShowsFace(const Figure& f, const Path& outline, Color rim, Color field) {
    f.shape(outline, rim, 0.9);
    // The outline at 76 percent leaves a border of rim showing. From behind, the field colour
    // passed in is ignored for leather.
    f.shape(outline.scaled(0.76), f.away ? kLeather : field, 0.9);
    return !f.away;
}

// Unit outline about the grip: a size of 7.4 puts the top at 7.8 and the point at -8.5.
Path heater(double size) {
    return symmetric({{0, 1.05, kCorner}, {0.85, 0.8, kCorner}, {0.72, -0.3}, {0, -1.15, kCorner}}).scaled(size);
}

} // namespace

void buckler(const Figure& f) {
    if (shieldShowsFace(f, ellipse({}, 5.8, 6.4), kSteel, kWood))
        f.gem({-0.3, 0}, 1.8, kSteel);
}

void kiteShield(const Figure& f) {
    if (shieldShowsFace(f, heater(7.4), kSilver, f.colors.cloth))
        f.stroke(polyline({{-3.2, -1}, {0, 2.4}, {3.2, -1}}), kGold, 1.8);
}

void sunShield(const Figure& f) {
    if (!shieldShowsFace(f, heater(9.6), kGold, f.colors.cape))
        return;
    f.fill(star({0, 0.6}, 8, 5, 2.6), kYellow);
    f.fill(circle({0, 0.6}, 1.8), kWhite);
}

void flask(const Figure& f) {
    if (f.pose.spent)
        return;
    // The scope lasts until the function returns, so all the parts below tilt together.
    const auto held = f.canvas.place({.at = {1.5, 3}, .angle = -12});
    const Path glass =
        symmetric({{0, 8, kCorner}, {1.6, 8, kCorner}, {1.6, 4, kCorner}, {4.6, 0}, {3, -3.8}, {0, -4.5}});
    f.patch(rectangle({-1.3, 7, 1.3, 10}), kWood);
    f.patch(glass, kIce);
    const auto inside = f.canvas.clip(glass.scaled(0.88));
    // The turn of 12 cancels the tilt of -12, so the liquid lies level when flutter is 0 and slops
    // around that. The rectangle is wider than the glass and relies on the clip.
    f.fill(rectangle({-6, -6, 6, 1.5}).turned(12 + 8 * f.flutter()), f.colors.magic);
    f.fill(circle({-1.6, 0}, 0.9), kWhite);
}

void shuriken(const Figure& f) {
    if (f.pose.spent)
        return;
    f.patch(star({}, 4, 5, 1.7).turned(20).moved({2, 1}), kSilver);
    f.fill(circle({2, 1}, 0.8), kInk);
}

void knifeFan(const Figure& f) {
    if (f.pose.spent)
        return;
    for (const double angle : {-35, -70, -105})
        f.patch(polygon({{0, 2}, {-1.4, 6}, {0, 11.5}, {1.4, 6}}).turned(angle), kSilver);
}

void spanner(const Figure& f) {
    const auto held = f.canvas.place({.angle = -115});
    f.shape(polygon({{-1.2, -4},
                     {-1.2, 5.5},
                     {-4, 7.5},
                     {-4, 11},
                     {-1.7, 13},
                     {-1.5, 9.3},
                     {1.5, 9.3},
                     {1.7, 13},
                     {4, 11},
                     {4, 7.5},
                     {1.2, 5.5},
                     {1.2, -4}}),
            kSteel, 0.7);
    // Painted last, over the shaft, so that a hand seems to close round it.
    f.shape(circle({}, 2.4), f.colors.skin, 0.6);
}

void fireBall(const Figure& f) {
    if (f.pose.fall == 0)
        f.flame({6, 1.5}, 11 + f.flutter(0.6), f.colors.magic, f.flutter(0.4));
}

void cardFan(const Figure& f) {
    for (const double angle : {-55, -15}) {
        // The scope ends with each pass, so the two angles do not add up.
        const auto card = f.canvas.place({.angle = angle});
        f.patch(roundedBox({-2.7, 1, 2.7, 8.6}, 0.8), kCloth);
        f.fill(star({0, 5}, 4, 2.6, 1.2), f.colors.cloth);
    }
}

void prayerBook(const Figure& f) {
    const auto held = f.canvas.place({.at = {0.5, 1}, .angle = -12});
    f.patch(roundedBox({-3, -4.6, 4.6, 4}, 0.8), kCloth);
    // The cover is shifted up and left of the pages, which leaves 1 unit of paper showing on the
    // right and 0.6 below.
    f.shape(roundedBox({-3.8, -4, 3.6, 4.8}, 0.8), kCrimson, 0.7);
    f.fill(crossShape().scaled(2.8).moved({0, 0.4}), kGold);
}

} // namespace assetgen::heroes
