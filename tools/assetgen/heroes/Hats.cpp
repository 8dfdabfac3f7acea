/*
 * Draws headgear, plus a fox tail, as vector shapes in the coordinates of the bone that carries
 * it. The functions outside the unnamed namespace, apart from feather, have the signature of a
 * Part, so a Hero can list them. Paint goes on from back to front: a piece drawn later covers the
 * roots and ends of earlier ones, so the order of the calls is part of the picture. Figure::away
 * picks the view from behind, and Figure::blown moves loose ends, with a fixed lag so that pieces
 * hanging together stay together.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

/// A hood or cowl. From the front, `opening` is cut out of it for the face.
void hoodWith(const Figure& f, const Path& outline, const Path& opening, Color color, Color edge) {
    // From behind there is no face to leave free, so the opening goes unused and a fold and a
    // border line are drawn over the full outline instead.
    if (f.away) {
        f.shape(outline, color, 2);
        f.stroke(curve({{0, 11}, {4, 2}, {3, -9}}), darker(color), 0.8);
        // Held in a named object so that the clip lasts until the return and the border stroke
        // cannot spill past the outline of the hood.
        const auto inside = f.canvas.clip(outline);
        f.stroke(curve({{-9, 12}, {-11.5, 0}, {-8, -8}, {2, -10.6}, {14, -7}}), edge, 1.3);
        return;
    }
    {
        // The block ends the clip before the rim is drawn. The rim runs along the opening itself,
        // so with the clip still in force its inner half would be lost.
        const auto cut = f.canvas.clipOutside(opening);
        f.shape(outline, color, 1.8);
    }
    f.rod(opening, edge, 1);
}

// The peak is the one knot the caller chooses. It has to fit between {-3, 14} and {14.5, 3}, its
// neighbours on the way round; the callers here use {8, 13} and {9, 13}.
Path roundHood(Knot peak) {
    return blob({{-13.8, -2}, {-11.5, 9}, {-3, 14}, peak, {14.5, 3}, {12, -9}, {-1, -12.5}, {-10.5, -10}});
}

// The opening spans x -11.6 to 8, so it sits left of the middle: seen from the front, the face is
// turned towards lower x.
Path faceOpening() {
    return blob({{-11.6, -2}, {-9, 4.5}, {-2.5, 7}, {5, 4.5}, {8, -2}, {5.5, -8.5}, {-2, -10.4}, {-9.3, -8}});
}

void pointedHat(const Figure& f, double brim, Color color) {
    // Half the sway of blown: with no wind the tip moves at most 0.45 sideways and 0.25 up or
    // down. wizardHat repeats this lag and factor to hang a star from the tip, so change both
    // together.
    const Vec tip = Vec{15, 18} + f.blown(0.2) * 0.5;
    f.shape(ellipse({0.5, 7}, brim, 3.9).turned(-5, {0, 7}), color);
    f.shape(blob({{-9.5, 9, kCorner},
                  {-5.5, 16},
                  {1, 22.5},
                  {8, 23},
                  {tip, kCorner},
                  {7.5, 18, kCorner},
                  {10.5, 7.5, kCorner},
                  {0, 6.7}}),
            color, 1.6);
    f.patch(blob({{-9.6, 8.8, kCorner},
                  {-8.2, 11.7, kCorner},
                  {0, 9.9},
                  {9.7, 10.6, kCorner},
                  {10.6, 7.5, kCorner},
                  {0, 6.7}}),
            f.colors.trim);
}

} // namespace

// Also serves for other tapering strips, such as the ribbon ends of ninjaCowl. Only the tip sways;
// the root stays put, so it can be tucked under another piece.
void feather(const Figure& f, Vec root, Vec tip, double width, Color color) {
    const Vec end = tip + f.blown(0.25) * 0.35;
    // The middle knot is pushed sideways by 0.14 of the vector from root to end, so the bend keeps
    // its proportion at any length and follows the sway.
    const Knots spine = {root, mix(root, end, 0.5) + perpendicular(end - root) * 0.14, end};
    // The sine starts at 0.08 of a half turn, which gives about a quarter of the width at the
    // root, and reaches zero at the end. The t * sqrt(t) moves the widest point outwards, to t of
    // about 0.59 instead of 0.46.
    f.shape(taper(spine, [=](double t) { return width * std::sin(kPi * (0.08 + 0.92 * t * std::sqrt(t))); }), color,
            0.9);
}

void featheredCap(const Figure& f) {
    f.shape(blob({{-13, 6, kCorner}, {-6, 14}, {4, 17}, {12, 16.5, kCorner}, {13.5, 4, kCorner}}), f.colors.cloth, 1.6);
    feather(f, {5, 8}, {18, 21}, 5, kRed);
    f.shape(blob({{-18, 5, kCorner}, {-4, 7.8}, {10, 10.5, kCorner}, {14.8, 3, kCorner}, {0, 3.8}}),
            lighter(f.colors.cloth, 0.2), 1);
}

void foxCap(const Figure& f) {
    const Color fur = f.colors.cape;
    for (const double side : {-1, 1}) {
        // The angle is multiplied by side, so the ears tilt and twitch as mirror images, between
        // 15 and 21 degrees. The 0.5 puts them at x -7.5 and 8.5, in step with a cap that reaches
        // a little further right.
        const auto ear = f.canvas.place({.at = {side * 8 + 0.5, 11}, .angle = side * (f.flutter(0.3) * 3 - 18)});
        f.shape(blob({{-4.6, -1, kCorner}, {-3.3, 5}, {0, 10, kCorner}, {3.3, 5}, {4.6, -1, kCorner}}), fur, 1);
        f.fill(polygon({{-2, 0}, {0, 6.5}, {2, 0}}), f.away ? darker(fur) : kCloth);
    }
    // Painted after the ears to cover their bases.
    f.shape(blob({{-13.4, 4, kCorner}, {-9, 12}, {1, 14.5}, {10.5, 11.5}, {14, 3, kCorner}}), fur, 1.6);
    f.rod(curve({{-12.5, 5}, {-2, 5.8}, {13, 3.8}}), kCloth, 2.8);
}

void foxTail(const Figure& f) {
    const Vec root = {f.away ? 10 : 12, 4};
    const Vec tip = root + Vec{10, -16} + f.blown(0.2);
    // With this sine the tail starts at about 2.8, swells to 7.5 and closes to a point at the end.
    const Path tail =
        taper({root, root + Vec{7, -5}, tip}, [](double t) { return 7.5 * std::sin(kPi * (0.12 + 0.88 * t)); });
    f.shape(tail, f.colors.cape);
    // The star is larger than the end of the tail. Clipped to it, the star leaves a pale tip with
    // a jagged border, and it moves along because both use the same tip.
    const auto inside = f.canvas.clip(tail);
    f.fill(star(tip, 7, 7, 5), kCloth);
}

void thiefHood(const Figure& f) {
    // The loose end of the hood goes first, so that the hood hides where it begins.
    f.shape(taper({{5, 10}, {14, 11}, Vec{20, 2} + f.blown(0.2)}, 8, 0.8), f.colors.cape);
    hoodWith(f, roundHood({8, 13}), faceOpening(), f.colors.cape, lighter(f.colors.cape, 0.25));
}

void nurseCap(const Figure& f) {
    f.shape(
        blob({{-8.5, 8.5, kCorner}, {-10, 15.5, kCorner}, {-0.5, 18}, {9, 15.5, kCorner}, {8, 8.5, kCorner}, {0, 9.6}}),
        kCloth);
    if (!f.away)
        f.fill(heartShape().scaled(3.3).moved({-1.2, 13.4}), f.colors.trim);
}

void slouchHat(const Figure& f) {
    const Color felt = darker(f.colors.cloth, 0.2);
    f.shape(blob({{-9.5, 7, kCorner}, {-7.5, 16}, {0, 15.5}, {7, 17}, {10.5, 7, kCorner}}), felt);
    f.rod(curve({{-8.6, 9.8}, {0, 9}, {9.6, 10}}), f.colors.trim, 1.8);
    // The brim comes after the crown and its band, and hides the lower edge of the crown.
    f.shape(blob({{-21, 3.5, kCorner}, {-10, 8}, {4, 7.6}, {14, 9.5}, {20, 13, kCorner}, {16, 4.5}, {0, 3.4}}), felt,
            1);
    if (f.away)
        return;
    // The lens is placed from the shared eye constants, so it stays over the eye if the face is
    // moved. The strap is drawn before it and starts at its centre, which the lens then covers.
    const Vec lens = kEyeLine + Vec{kEyeSpread, 0};
    f.stroke(line(lens, {12, 1.5}), kLeather, 1.3);
    f.patch(circle(lens, 3.9), kBrass);
    f.gem(lens, 2.5, kRed);
}

void sorcererHat(const Figure& f) {
    pointedHat(f, 16.5, f.colors.cloth);
    if (!f.away)
        f.gem({-2.5, 9}, 2.2, kOrange);
}

void wizardHat(const Figure& f) {
    pointedHat(f, 19.5, f.colors.cloth);
    f.fill(star({-0.5, 15}, 5, 3.5, 1.5) + star({5.5, 20.3}, 4, 1.8, 0.7) + star({-14, 7.5}, 4, 1.8, 0.7), kYellow);
    // Same lag and factor as the tip in pointedHat, so the star keeps its offset of {1, -3} from
    // the tip while both sway.
    f.patch(star(Vec{16, 15} + f.blown(0.2) * 0.5, 5, 3.4, 1.7), kYellow);
}

void ninjaCowl(const Figure& f) {
    // The knot lies at the side of the head from the front and nearer the middle from behind. The
    // ribbons start there before the cowl is painted; from behind, the knot is added on top at the
    // end.
    const Vec knot = {f.away ? 5 : 12, 6};
    feather(f, knot, knot + Vec{12, 6}, 3.4, f.colors.trim);
    feather(f, knot, knot + Vec{13, -2}, 3.4, f.colors.trim);
    const Path cowl = blob({{-12.6, 0}, {-9.5, 10}, {0, 13}, {10, 10}, {13, 0}, {10, -8}, {-1, -11.3}, {-10, -8}});
    hoodWith(f, cowl, roundedBox({-11.3, -5.2, 7, 2.2}, 3.2), f.colors.cloth, darker(f.colors.cloth));
    f.rod(curve({{-11.4, 5.6}, {-1, 5.4}, {11.8, 5.8}}), f.colors.trim, 2.8);
    if (f.away)
        f.patch(circle(knot, 2.2), f.colors.trim);
    else
        f.shape(roundedBox({-7.5, 3.5, 2.5, 7.8}, 1), kSilver, 0.7);
}

void bicorne(const Figure& f) {
    const Path hat =
        blob({{-20, 5, kCorner}, {-12, 11}, {-6, 18}, {1, 19.5}, {8, 17.5}, {13, 10.5}, {20.5, 4, kCorner}, {0, 5.5}});
    f.shape(hat, rgb(0x35334e), 1.6);
    // The trim is the outline itself shrunk about {0, 11}: the corner {-20, 5} lands on {-17.2,
    // 5.84}. A change to the hat therefore carries over to its border.
    f.stroke(hat.scaled(0.86, {0, 11}), f.colors.trim, 1.1);
    if (f.away)
        return;
    f.patch(circle({-1, 12}, 3.3), kCloth);
    f.fill(circle({-1, 12}, 1.8), kRed);
}

void ramSkullHood(const Figure& f) {
    hoodWith(f, roundHood({9, 13}), faceOpening(), f.colors.cloth, darker(f.colors.trim, 0.2));
    for (const double side : {-1, 1}) {
        // One horn is described and flipped for the other side. The flip is about x -0.5, so the
        // roots at x 5 come out at 4.5 and -5.5.
        const auto horn = f.canvas.place({.at = {-0.5, 0}, .flip = side < 0});
        f.shape(taper({{5, 12}, {11, 17}, {17, 13}, {16, 6.5}, {12.5, 7.5}}, 5.2, 1.2), rgb(0xc4ac84), 1);
    }
    if (f.away)
        return;
    const auto brow = f.canvas.place({.at = {-2, 10}});
    f.shape(symmetric({{0, 6}, {6, 4.5}, {7.5, 0}, {4, -3.5}, {2.6, -7, kCorner}, {0, -7}}), kBone, 1);
    f.fill(ellipse({-3.2, 0}, 1.9, 1.7) + ellipse({3.2, 0}, 1.9, 1.7), kInk);
}

void beakedHood(const Figure& f) {
    const Path hood = blob({{-13.2, -3},
                            {-16.5, 4.5, kCorner},
                            {-10, 11.5},
                            {-1, 14.5},
                            {9, 12.5},
                            {Vec{20, 5} + f.blown(0.2) * 0.5, kCorner},
                            {13.5, 1.5, kCorner},
                            {14.5, -10, kCorner},
                            {-1, -12.5},
                            {-10.5, -10}});
    // The upper edge dips to a corner at {-3, 2.2} between two higher ones, which brings the hood
    // down to a point over the face.
    const Path opening =
        blob({{-11.7, -3}, {-10.5, 4.5, kCorner}, {-3, 2.2, kCorner}, {6, 5.5, kCorner}, {8, -3}, {-2, -10.4}});
    hoodWith(f, hood, opening, f.colors.cape, kGold);
    if (!f.away)
        f.fill(polygon({{-3.2, 5}, {-5.2, 8.5}, {-2.2, 12}, {-0.6, 8}}), kGold);
}

void veil(const Figure& f) {
    // Both corners of the hem on the right move by this same amount, so the hem swings without
    // stretching; the left corner stays fixed.
    const Vec end = f.blown(0.15) * 0.7;
    const double left = f.away ? -9 : -14;
    f.shape(
        blob({{-12, 5}, {0, 12}, {13.5, 5}, {Vec{19, -16} + end, kCorner}, Vec{6, -19} + end, {left, -14, kCorner}}),
        f.colors.cape, 1.6);
}

void wimple(const Figure& f) {
    if (f.away)
        f.shape(blob({{-13.3, 1},
                      {-9, 12},
                      {1, 14.5},
                      {11, 11},
                      {14.6, 0},
                      {15, -11, kCorner},
                      {3, -13},
                      {-10, -10, kCorner}}),
                f.colors.cape, 1.8);
    else
        f.shape(blob({{-14, -3, kCorner},
                      {-11.5, 10},
                      {0, 15},
                      {11, 11.5},
                      {15, 0},
                      {15, -12, kCorner},
                      {9, -8, kCorner},
                      {7, 5},
                      {-8, 7}}),
                f.colors.cape, 1.6);
    // Moves the right end of the band for the back view: its last knot goes from {9.5, -1} to
    // {12.5, 5}, so it no longer runs down beside a face.
    const double drop = f.away ? 3 : 0;
    f.rod(curve({{-12, 3.5}, {-8, 7.6}, {-1, 8.6}, {6 + drop, 6.5 + drop / 2}, {9.5 + drop, -1 + 2 * drop}}), kCloth,
          3);
    f.patch(f.away ? crossShape().scaled(5).moved({3, -3}) : crossShape().scaled(3.6).moved({-2.5, 11}), kGold);
}

void goggles(const Figure& f) {
    f.rod(curve({{-12.4, 6.5}, {0, 7.6}, {13, 5.5}}), kLeather, 2.6);
    if (f.away)
        return f.patch(rectangle({2, 5, 6, 9}), kBrassLight);
    for (const Vec lens : {Vec{-7.2, 8}, Vec{2.3, 8.3}}) {
        f.shape(circle(lens, 4.7), kGold, 0.8);
        f.gem(lens, 3, kCyan);
    }
}

void turban(const Figure& f) {
    // This feather is behind the wrap and shows from both sides. The second one, further down, is
    // in front, with its root hidden by the star and gem.
    feather(f, {-2, 12}, {9, 23}, 5.5, f.colors.cape);
    const Path wrap =
        blob({{-13, 3.5, kCorner}, {-15, 10}, {-8, 17}, {3, 18}, {14, 13}, {15.5, 6}, {12.5, 1.5, kCorner}, {-2, 5.5}});
    f.shape(wrap, kCloth, 1.8);
    f.stroke(curve({{-2, 6}, {5, 12.5}, {11, 14}}) + curve({{3, 5}, {9, 8.5}, {14.5, 9}}) +
                 curve({{-3, 7}, {-8, 11.5}, {-13, 12}}),
             f.colors.cloth, 1.2);
    if (f.away)
        return;
    feather(f, {-2.5, 10}, {0, 23}, 4.5, f.colors.cloth);
    f.patch(star({-2.5, 9.5}, 4, 5.2, 3.4), kGold);
    f.gem({-2.5, 9.5}, 2.4, f.colors.cape);
}

void mitre(const Figure& f) {
    const Path peak = symmetric({{0, 24, kCorner}, {8, 18}, {11.8, 11}, {11, 4, kCorner}, {0, 5}});
    // The rear peak is a smaller copy, shifted right and painted first, so only a strip of it
    // shows beside the front one.
    f.shape(peak.scaled(0.94).moved({3.5, 0.5}), f.colors.cape);
    f.shape(peak, kCloth, 1.6);
    f.rod(curve({{-10.8, 5.3}, {0, 6}, {11, 5}}), kGold, 2.6);
    if (f.away) {
        // x must be a double: x / 20 gives lags of 0 and 0.25, so the ribbons swing a quarter turn
        // apart. In integers both would be 0.
        for (const double x : {0, 5})
            f.rod(line({x, 3.5}, Vec{x + 1, -12} + f.blown(x / 20) * 0.6), kGold, 2.4);
    } else {
        f.patch(crossShape().scaled(5.4).moved({-1.2, 14.5}), kGold);
        f.gem({-1.4, 5.9}, 1.8, kRed);
    }
}

void bearskin(const Figure& f) {
    constexpr Color kFur = rgb(0x3c3552);
    if (!f.away)
        f.stroke(curve({{10.5, 2}, {8, -6.5}, {-1, -10}, {-9, -7}, {-11.4, 2}}), kGold, 1.5);
    // Only the half with x from 0 up is listed; symmetric supplies the other. The corners
    // alternating near y 1 and 2.8 make the ragged lower edge.
    f.shape(symmetric({{0, 24.6},
                       {8, 23.2},
                       {12, 18},
                       {12.6, 9},
                       {12.2, 1, kCorner},
                       {8, 2.8, kCorner},
                       {6, 1.2, kCorner},
                       {2.5, 2.8, kCorner},
                       {0, 1.4, kCorner}}),
            kFur, 2);
    for (const Vec tuft : {Vec{-8, 17}, Vec{-3, 21}, Vec{4, 20}, Vec{7, 9}, Vec{-9, 8}})
        f.stroke(line(tuft, tuft + Vec{-0.4, -2.4}), lighter(kFur, 0.22), 0.8);
    feather(f, {11, 6}, {15.5, 23}, 6, f.colors.cloth);
    if (f.away)
        return;
    // Centres the badge over the eye line instead of the head, and stays in force for both fills
    // below.
    const auto badge = f.canvas.place({.at = {kEyeLine.x, 7}});
    f.fill(polygon({{-4.4, 0}, {-5.6, 7}, {-2.4, 4.2}, {0, 8.6}, {2.4, 4.2}, {5.6, 7}, {4.4, 0}}), kGold);
    f.fill(circle({0, 2.4}, 1.2), kRed);
}

} // namespace assetgen::heroes
