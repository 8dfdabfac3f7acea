/*
 * Draws the heroes' weapons, each in its own frame with the leading hand near the origin and y
 * running along the weapon. The hero's reach gives the y of the tip, so most shapes are measured
 * back from it while the parts near the hand have fixed places. Later calls paint over earlier
 * ones, which is why hilts and shafts tend to come first and guards last. The bow, the crossbow
 * and the hand cannon also change with the state of the figure.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

// The handle begins at y 3, where the blades begin, so no gap shows between them. The pommel sits
// half a unit past the far end: a length of 3.5 centres it at -4.
void hilt(const Figure& f, double length, Color pommel) {
    f.rod(line({0, 3}, {0, -length}), kLeather, 1.8);
    f.patch(circle({0, -length - 0.5}, 1.5), pommel);
}

/// Polished steel: one face in the light and one in shade.
void polish(const Figure& f, const Path& outline, Color steel) {
    f.patch(outline, steel);
    // The clip lasts as long as this object, so it must stay named until the shade is filled.
    // Shrinking the outline slightly keeps the shade off its edge.
    const auto inside = f.canvas.clip(outline.scaled(0.97, {0, 12}));
    // Shades the half with negative x. An outline wider than 8 on that side, or reaching beyond y
    // 60, would be left partly unshaded.
    f.fill(rectangle({-8, 0, 0, 60}), darker(steel, 0.2).alpha(0.8));
}

// The edges start to close in 1.8 half-widths before the tip, so a half-width of 4 gives a point
// 7.2 long. The reach must stay above 3 plus that length or the outline folds over itself.
void blade(const Figure& f, double halfWidth, Color steel) {
    const double tip = f.hero.reach;
    polish(f,
           polygon({{-halfWidth * 0.85, 3},
                    {-halfWidth, tip - halfWidth * 1.8},
                    {0, tip},
                    {halfWidth, tip - halfWidth * 1.8},
                    {halfWidth * 0.85, 3}}),
           steel);
}

// The knots give one half and symmetric() supplies the other. The guard occupies y 2 to 7, enough
// to cover the foot of a blade at y 3.
void wingedGuard(const Figure& f, double span, Color metal, Color jewel) {
    f.shape(symmetric({{0, 6.5, kCorner}, {2.5, 4.8}, {span, 7, kCorner}, {span - 1.5, 3}, {0, 2}}), metal, 0.7);
    f.fill(circle({0, 4.2}, 1.2), jewel);
}

// Only the front end moves. The butt is fixed at about y -14 and drops to the side of negative x.
void stock(const Figure& f, double front) {
    f.shape(polygon({{1.2, front}, {-1.6, front}, {-1.8, -6}, {-4.2, -13}, {0.8, -14}, {1.2, -5}}), kWood, 0.8);
}

} // namespace

void sword(const Figure& f) {
    hilt(f, 3.5, kGold);
    blade(f, 2.2, kSilver);
    f.rod(line({-3.6, 3.4}, {3.6, 3.4}), kGold, 1.6);
}

void broadsword(const Figure& f) {
    hilt(f, 4, kIron);
    const double tip = f.hero.reach;
    // Has its own outline because blade() cannot make a notch on one edge only. The notch ends at
    // 15.4, so the reach has to be above 20.4 to keep the points in order.
    polish(
        f,
        polygon({{-2.8, 3}, {-3.8, 13}, {-2.2, 14.2}, {-4, 15.4}, {-4.4, tip - 5}, {0, tip}, {4.2, tip - 5}, {2.8, 3}}),
        kSilver);
    f.rod(line({-4, 3.4}, {4, 3.4}), kBronze, 2.2);
}

void greatsword(const Figure& f) {
    hilt(f, 6.5, f.colors.trim);
    blade(f, 3.1, kSilver);
    // This groove has a fixed end at 19 and does not follow the reach.
    f.stroke(line({0, 6}, {0, 19}), f.colors.cape, 1);
    f.rod(line({-6, 3.6}, {6, 3.6}), f.colors.trim, 2);
}

void holySword(const Figure& f) {
    hilt(f, 3.5, kGold);
    blade(f, 2.7, kWhite);
    f.stroke(line({0, 7}, {0, f.hero.reach - 7}), kCyan, 1);
    wingedGuard(f, 6, kGold, kBlue);
}

void royalSword(const Figure& f) {
    hilt(f, 6.5, kRed);
    blade(f, 4, kYellow);
    // The inlay turns in at 9 from the tip and ends at 5, inside the blade's own 7.2, which leaves
    // a yellow border all round.
    f.fill(polygon({{-1.4, 5}, {-1.8, f.hero.reach - 9}, {0, f.hero.reach - 5}, {1.8, f.hero.reach - 9}, {1.4, 5}}),
           kWhite);
    wingedGuard(f, 8, kGold, kRed);
    f.sparkle({-2.5, f.hero.reach - 8}, 2.4 + 1.6 * f.flutter(), kLight);
}

void dreadSword(const Figure& f) {
    hilt(f, 3.5, f.colors.trim);
    const double tip = f.hero.reach;
    // The barbs stand at fixed heights up to 17 while the point starts at tip - 5, so this sword
    // needs a reach above 22.
    polish(f,
           polygon({{-2.2, 3},
                    {-4.8, 11},
                    {-2.6, 11},
                    {-5, 17},
                    {-2.8, 17},
                    {-4, tip - 5},
                    {0, tip},
                    {4, tip - 5},
                    {2.8, 17},
                    {5, 17},
                    {2.6, 11},
                    {4.8, 11},
                    {2.2, 3}}),
           kSteel);
    f.stroke(line({0, 6}, {0, tip - 5}), f.colors.magic, 1.6);
    wingedGuard(f, 6.5, f.colors.metal, f.colors.magic);
}

void shadowSword(const Figure& f) {
    hilt(f, 4, f.colors.trim);
    blade(f, 2.3, f.colors.magic);
    f.stroke(line({0, 6}, {0, f.hero.reach - 4}), kWhite, 0.9);
    wingedGuard(f, 5.5, f.colors.trim, kViolet);
}

void curvedSword(const Figure& f) {
    hilt(f, 4.5, f.colors.trim);
    const double tip = f.hero.reach;
    // The bend is placed by fractions of the reach, so it keeps its form when the reach changes.
    // The point lies off the axis, at x 2.4.
    polish(f,
           blob({{-1.4, 3, kCorner},
                 {-2, tip * 0.55},
                 {-0.6, tip - 3},
                 {2.4, tip, kCorner},
                 {1.2, tip * 0.55},
                 {1.3, 3, kCorner}}),
           kSilver);
    f.patch(ellipse({0, 3.2}, 3, 1.1), kGold);
}

void sabre(const Figure& f) {
    hilt(f, 3.5, f.colors.trim);
    const double tip = f.hero.reach;
    polish(f,
           blob({{-1.4, 3, kCorner},
                 {-3.4, tip * 0.6},
                 {2.5, tip, kCorner},
                 {1.3, tip * 0.72},
                 {2.8, tip * 0.6, kCorner},
                 {1, tip * 0.45},
                 {1.4, 3, kCorner}}),
           kSilver);
    f.rod(line({-2.8, 3.6}, {2.8, 3}), f.colors.trim, 1.4);
}

void lance(const Figure& f) {
    f.rod(line({0, -8}, {0, 4}), kWood, 2);
    const Path cone = polygon({{-3.2, 5}, {0, f.hero.reach}, {3.2, 5}});
    f.patch(cone, kCloth);
    {
        // The stripes are wider than the cone and rely on this clip. The block ends it before the
        // hand guard, which is wider than the cone and would be cut off.
        const auto inside = f.canvas.clip(cone);
        for (const double y : {9, 16, 23})
            f.stroke(line({-4, y - 2}, {4, y + 2}), f.colors.cloth, 2.8);
    }
    f.shape(polygon({{-5, 2.6}, {-2.6, 6.6}, {2.6, 6.6}, {5, 2.6}}), f.colors.metal, 0.8);
}

void spear(const Figure& f) {
    const double tip = f.hero.reach;
    f.rod(line({0, -8}, {0, tip - 10}), kGold, 1.6);
    polish(f, symmetric({{0, tip, kCorner}, {3, tip - 8}, {0, tip - 12, kCorner}}), kIce);
    // Moves the origin up the shaft so that the sword guard can serve as a socket: its y range of
    // 2 to 7 lands between tip - 14 and tip - 9, over the foot of the spearhead.
    const auto socket = f.canvas.place({.at = {0, tip - 16}});
    wingedGuard(f, 5.5, kGold, kCyan);
}

void bow(const Figure& f) {
    // A hand that has let go counts as no pull, whatever the power says. With a full pull and a
    // draw of 10, the nock moves from -4 to -14 and the limb tips from {13, -4} to {11.5, -5.5}.
    const double pull = f.pose.letGo < 0.5 ? f.pose.power : 0;
    const Vec tip = {13 - 1.5 * pull, -4 - 1.5 * pull};
    const Vec nock = {0, -4 - f.hero.style->draw * pull};
    f.stroke(polyline({tip, nock, {-tip.x, tip.y}}), kCloth, 0.7);
    for (const double side : {-1, 1})
        f.shape(taper({{0, 1}, {side * 6, 0}, {side * (tip.x - 1.5), tip.y + 0.5}, {side * (tip.x + 1.5), tip.y}}, 3.2,
                      1.8),
                kBronze, 0.6);
    // The arrow hangs from the nock, so it slides back with the string and disappears on release.
    if (pull > 0) {
        f.rod(line(nock, nock + Vec{0, 19}), kBone, 0.9);
        f.patch(polygon({{-1.8, 18}, {0, 22.5}, {1.8, 18}}).moved(nock), kSilver);
    }
}

void crossbow(const Figure& f) {
    const double tip = f.hero.reach;
    // Loaded, the string is hooked back near the hand at y 1; spent, it runs straight between the
    // arm tips. Drawing it before the stock hides its middle.
    f.stroke(polyline({{-9, tip - 8}, {0, f.pose.spent ? tip - 8 : 1}, {9, tip - 8}}), kCloth, 0.8);
    stock(f, tip - 2);
    f.rod(curve({{-9, tip - 8}, {-5, tip - 4.6}, {0, tip - 3.5}, {5, tip - 4.6}, {9, tip - 8}}), kSteel, 1.9);
    if (!f.pose.spent)
        f.patch(polygon({{-1.7, tip - 3}, {0, tip + 1.5}, {1.7, tip - 3}}), kSilver);
}

void rifle(const Figure& f) {
    f.rod(line({0.4, 0}, {0.4, f.hero.reach - 2}), kIron, 1.6);
    f.patch(rectangle({-1.1, f.hero.reach - 4, 1.9, f.hero.reach - 1}), kDarkIron);
    stock(f, 11);
    f.rod(line({3.2, -1}, {3.2, 7}), kBrass, 2.1);
    f.fill(circle({3.2, 7.5}, 1.2), kCyan);
}

void handCannon(const Figure& f) {
    const double mouth = f.hero.reach - 3;
    // Shifts everything below sideways by 2.5, for the rest of the function.
    const auto cradled = f.canvas.place({.at = {2.5, 0}});
    f.patch(circle({0, -12}, 2), kDarkIron);
    f.shape(symmetric({{0, mouth}, {4.2, mouth, kCorner}, {5.2, -5}, {3.6, -9.5}, {0, -11}}), rgb(0x565a74), 1.6);
    f.rod(line({-4.6, -3}, {4.6, -3}) + line({-4.2, 6}, {4.2, 6}), kGold, 1.4);
    f.shape(roundedBox({-6, mouth - 3, 6, mouth + 1.5}, 1.8), kGold, 0.8);
    // The dark bore goes on last, over the gold rim, and is left out when the figure faces away.
    if (!f.away)
        f.fill(ellipse({0, mouth}, 4, 1.2), kInk);
}

void mallet(const Figure& f) {
    f.rod(line({0, -3}, {0, f.hero.reach - 5}), kWood, 1.9);
    f.shape(roundedBox({-6.5, f.hero.reach - 9, 6.5, f.hero.reach - 1}, 1.8), kIron);
    f.stroke(line({0, f.hero.reach - 8.2}, {0, f.hero.reach - 1.8}), kGold, 1.8);
}

void ironFist(const Figure& f) {
    f.shape(roundedBox({-3.4, -3, 3.4, 1}, 1), kGold, 0.7);
    f.shape(roundedBox({-4.6, -0.5, 4.6, 7.5}, 3), kRed, 1.2);
}

} // namespace assetgen::heroes
