/*
 * Registers an item for each pairing of nine weapon kinds with six grades, 54 in all. A grade's
 * rank both indexes the blade and guard tables and switches details on as it rises, while its
 * materials supply the colours. The drawing functions build a weapon from shared parts such as
 * blade, guard, collar and jewel, painting from back to front in upright coordinates. The turn
 * onto the diagonal is applied once, at registration, so no drawing function needs to allow for
 * it.
 */
#include "assetgen/interface/Grades.h"
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"

// Weapons are drawn upright, from y -66 to 68, and then laid along the diagonal.
namespace assetgen::ui {
namespace {

constexpr int kGradeCount = 6;

struct Grade {
    // Indexes kBlades and kGuards without a check, so it must stay within 0 to kGradeCount - 1.
    int rank;
    Materials made;
    Color haft;
};

constexpr Grade kGrades[kGradeCount] = {
    {0, {rgb(0x9aa0ac), kWood, kWood}, kWood},
    {1, {kSteel, kBronze, kGreen}, rgb(0xb8783a)},
    {2, {kSilver, rgb(0x5c92e8), kCyan}, rgb(0x5674cc)},
    {3, {rgb(0xa4f0d4), kGold, rgb(0x30d878)}, rgb(0x2f9468)},
    {4, {rgb(0xa47cf0), kSilver, rgb(0xff4c98), rgb(0xb060ff)}, rgb(0x7858b8)},
    {5, {rgb(0xffdc68), rgb(0xf0503a), kCyan, rgb(0xffa028)}, kCloth},
};

/// Right halves of blades that run from y 0 to 100.
const Knots kBlades[kGradeCount] = {
    {{0, 88, kCorner}, {9, 74, kCorner}, {9, 0, kCorner}},
    {{0, 100, kCorner}, {11, 80, kCorner}, {11, 0, kCorner}},
    {{0, 100, kCorner}, {14, 66}, {8, 22}, {11, 0, kCorner}},
    {{0, 100, kCorner}, {16, 72, kCorner}, {10, 62, kCorner}, {10, 24, kCorner}, {16, 14, kCorner}, {9, 0, kCorner}},
    {{0, 100, kCorner},
     {16, 66, kCorner},
     {9, 66, kCorner},
     {18, 40, kCorner},
     {9, 42, kCorner},
     {18, 16, kCorner},
     {8, 18, kCorner},
     {8, 0, kCorner}},
    {{0, 102, kCorner}, {13, 80}, {20, 58, kCorner}, {13, 54}, {14, 34}, {21, 20, kCorner}, {11, 0, kCorner}},
};

/// Right halves of guards, centred on the origin.
const Knots kGuards[kGradeCount] = {
    {{16, 5, kCorner}, {16, -5, kCorner}},
    {{0, 5}, {24, 7, kCorner}, {24, -7, kCorner}, {0, -5}},
    {{0, 6}, {15, 6}, {28, 14, kCorner}, {20, -4}, {0, -7}},
    {{0, 11, kCorner}, {14, 5}, {25, 7}, {30, -10, kCorner}, {18, -5}, {0, -8}},
    {{0, 6}, {17, 6, kCorner}, {28, 22, kCorner}, {28, 0, kCorner}, {32, -10, kCorner}, {0, -8}},
    {{0, 12, kCorner}, {12, 7}, {34, 22, kCorner}, {29, 7, kCorner}, {35, 3, kCorner}, {22, -6}, {0, -10}},
};

// Stretches the outline of the grade so that its y 0 lands on `from` and its y 100 on `to`. Tips
// need not sit at 100: for the sword, from -32 to 62, rank 0 ends at 50.7 and rank 5 at 63.9.
// `breadth` scales the x values alone.
void blade(Canvas& canvas, const Grade& grade, double from, double to, double breadth) {
    const Path edge = symmetric(kBlades[grade.rank]).mapped([=](Vec p) {
        return Vec{p.x * breadth, mix(from, to, p.y / 100)};
    });
    canvas.fill(edge, lighter(grade.made.body, 0.5));
    {
        // Shades the right half over the light fill. The rectangle must enclose the largest blade:
        // 40 exceeds the widest half, 21 * 1.15 = 24.15 on the great sword, and the extra 5 at the
        // top takes in tips that lie beyond `to`.
        const auto shadedHalf = canvas.clip(rectangle({0, from, 40, to + 5}));
        canvas.fill(edge, vertical(from, darker(grade.made.body, 0.25), to, grade.made.body));
    }
    if (grade.rank >= 4)
        canvas.fill(taper({{0, from}, {0, mix(from, to, 0.7)}}, 8, 1),
                    grade.rank == 4 ? grade.made.jewel : grade.made.trim);
    // Comes after the fills and outside the clip, so that the whole outline shows on both halves.
    canvas.stroke(edge, kInk, inkWidth(canvas));
}

// Draws nothing below rank 2, so callers can place a jewel without testing the grade themselves.
void jewel(Canvas& canvas, const Grade& grade, Vec at, double radius) {
    if (grade.rank >= 2)
        ball(canvas, at, radius, grade.made.jewel);
}

void guard(Canvas& canvas, const Grade& grade, double y, double scale) {
    // Scales before moving, because scaling works about the origin. In the other order the great
    // sword's guard would land at -23 * 1.25 = -28.75 instead of -23.
    solid(canvas, symmetric(kGuards[grade.rank]).scaled(scale).moved({0, y}), grade.made.trim, 3);
    jewel(canvas, grade, {0, y}, 6.5 * scale);
}

void pommel(Canvas& canvas, const Grade& grade) {
    flat(canvas, circle({0, -59}, grade.rank == 0 ? 5.5 : 7), grade.made.trim);
}

void collar(Canvas& canvas, const Grade& grade, double y, double halfWidth) {
    solid(canvas, roundedBox({-halfWidth, y - 4.5, halfWidth, y + 4.5}, 3), grade.rank == 0 ? kIron : grade.made.trim,
          2);
}

void sword(Canvas& canvas, const Grade& grade) {
    rod(canvas, line({0, -57}, {0, -34}), kLeather, 8);
    // The two lowest blades are slim, so they keep their full breadth; the broader ones are
    // narrowed, as from 16 to 13.6 at rank 3.
    blade(canvas, grade, -32, 62, grade.rank < 2 ? 1 : 0.85);
    guard(canvas, grade, -33, 0.9);
    pommel(canvas, grade);
}

void greatSword(Canvas& canvas, const Grade& grade) {
    rod(canvas, line({0, -60}, {0, -24}), grade.haft, 8);
    blade(canvas, grade, -22, 70, grade.rank < 2 ? 1.6 : 1.15);
    // From rank 4 on, blade() has already laid a coloured stripe down the middle, which this
    // groove would cover.
    if (grade.rank < 4)
        canvas.stroke(line({0, -14}, {0, 32}), darker(grade.made.body, 0.45), 4.5);
    guard(canvas, grade, -23, 1.25);
    gem(canvas, {0, -60}, 8, grade.made.trim);
}

void spear(Canvas& canvas, const Grade& grade) {
    rod(canvas, line({0, -63}, {0, 24}), grade.haft, 6.5);
    if (grade.rank >= 1)
        solid(canvas, taper({{0, 16}, {14, 8}, {26, 6}}, 12, 2), grade.rank == 2 ? kBlue : kRed, 2);
    blade(canvas, grade, 20, 71, 0.85);
    // The guard brings its own jewel. Lower ranks get a plain collar over the joint between shaft
    // and blade instead.
    if (grade.rank >= 2) {
        guard(canvas, grade, 20, 0.72);
        pommel(canvas, grade);
    } else {
        collar(canvas, grade, 19, 7);
    }
}

void lance(Canvas& canvas, const Grade& grade) {
    rod(canvas, line({0, -60}, {0, -30}), grade.haft, 8);
    // The base widens by one unit a side with each rank, from 12 to 17, and tapers to 1.5 at the
    // tip.
    const Path cone = symmetric({{1.5, 68, kCorner}, {12 + grade.rank, -26, kCorner}});
    solid(canvas, cone, grade.rank == 0 ? lighter(kWood, 0.25) : grade.made.body, 5);
    if (grade.rank >= 1) {
        // The clip is a little smaller than the cone, so the slanting stripes stop short of its
        // outline.
        const auto inside = canvas.clip(cone.scaled(0.92));
        for (const double y : {-6, 16, 38})
            canvas.stroke(line({-20, y - 8}, {20, y + 8}), grade.rank == 4 ? grade.made.jewel : grade.made.trim, 7);
    }
    if (grade.rank >= 3)
        guard(canvas, grade, -22, 1.05);
    // Painted after the cone to hide its base at y -26, and after the guard, which lies behind it
    // from rank 3.
    solid(canvas, symmetric({{11, -16, kCorner}, {15, -27}, {24, -37, kCorner}, {0, -39}}),
          grade.rank == 0 ? kIron : grade.made.trim, 3);
    jewel(canvas, grade, {0, -28}, 6.5);
    pommel(canvas, grade);
}

void staff(Canvas& canvas, const Grade& grade) {
    constexpr Vec kHead = {0, 38};
    rod(canvas, line({0, -62}, {0, 24}), grade.haft, 7.5);
    // The plain staff ends in a wooden crook and leaves here, so the code below deals with ranks 1
    // to 5.
    if (grade.rank == 0)
        return rod(canvas, curve({{0, 24}, {14, 38}, {8, 54}, {-10, 52}, {-12, 38}, {-2, 38}}), grade.haft, 8.5);

    if (grade.rank == 2)
        solid(canvas, symmetric({{0, 26}, {15, 34}, {14, 58, kCorner}, {25, 36}, {16, 19}, {0, 15}}), kSilver, 2);
    else if (grade.rank == 3)
        rod(canvas, circle(kHead, 20), grade.made.trim, 6);
    else if (grade.rank == 4)
        bothSides(canvas, [&](Canvas& side) {
            solid(side, taper({{2, 16}, {22, 30}, {16, 60}}, 14, 1), grade.made.trim, 2);
        });
    else if (grade.rank == 5)
        solid(canvas, star(kHead, 8, 31, 17), grade.made.body, 3);
    canvas.glow(kHead, 26, grade.made.jewel.alpha(0.7));
    // Ranks 2 and 4 carry a cut gem, and 1, 3 and 5 a ball. This goes past jewel(), which would
    // leave rank 1 without its stone.
    if (grade.rank % 2 == 0)
        gem(canvas, kHead + Vec{0, 4}, 14, grade.made.jewel);
    else
        ball(canvas, kHead, 14, grade.rank == 5 ? kRed : grade.made.jewel);
    collar(canvas, grade, 16, 9);
    pommel(canvas, grade);
}

/// Both limbs of a bow that shoots toward +y, with their string drawn to `nock`.
void bowLimbs(Canvas& canvas, const Grade& grade, Color color, double span, double nock) {
    // Knots are given for the right limb and bothSides mirrors them. Ranks from 2 up take a fourth
    // knot, which levels the tip off instead of letting it fall away.
    const Knots limb = grade.rank < 2 ? Knots{{0, 0}, {span * 0.55, -7}, {span, -29}}
                                      : Knots{{0, 0}, {span * 0.45, -3}, {span * 0.8, -26}, {span * 1.05, -27}};
    bothSides(canvas, [&](Canvas& side) {
        // The two halves of the string meet at x 0. A `nock` of -28 makes it straight, and a lower
        // value draws it back into a V.
        side.stroke(line({span * 0.9, -28}, {0, nock}), kLight, 2.4);
        // Adds no barbs below rank 3 and three at rank 5. Their roots follow the limb as it bends
        // back: with a span of 57 they sit at (14.8, 0), (24.5, -4) and (34.2, -12). The limb is
        // painted later and covers them.
        for (int barb = 3; barb <= grade.rank; ++barb) {
            const Vec root = {span * (0.17 * barb - 0.25), -2.0 * (barb - 3) * (barb - 2)};
            flat(side, taper({root, root + Vec{14, 14}}, 12, 1), grade.rank == 5 ? grade.made.trim : grade.made.body);
        }
        solid(side, taper(limb, 14 + grade.rank * 0.6, 8), color, 2.5);
    });
}

void arrow(Canvas& canvas, const Grade& grade, double from, double to) {
    // The shaft runs 7 units under the head, whose notch is at `to` - 17, so no gap shows between
    // them.
    rod(canvas, line({0, from}, {0, to - 10}), kBone, 3.5);
    flat(canvas, polygon({{0, to}, {-9, to - 21}, {0, to - 17}, {9, to - 21}}), lighter(grade.made.body));
}

void bow(Canvas& canvas, const Grade& grade) {
    // The belly turns away from the slot's mark in the upper left corner.
    const auto across = canvas.place({.at = {20, 0}, .angle = -90});
    bowLimbs(canvas, grade, grade.rank == 5 ? grade.made.body : lighter(grade.haft, 0.15), grade.rank == 0 ? 52 : 57,
             -28);
    solid(canvas, roundedBox({-10, -8, 10, 8}, 4), grade.rank < 2 ? kLeather : grade.made.trim, 2);
    jewel(canvas, grade, {}, 6.5);
}

void crossbow(Canvas& canvas, const Grade& grade) {
    solid(canvas, symmetric({{6, 38, kCorner}, {7, -24}, {11, -54, kCorner}}), grade.haft, 3);
    {
        // The block ends this placement before the arrow, which uses the stock's own coordinates.
        // The string is drawn back to 30 - 0.85 * 46 = -9.1, just behind the arrow's tail at -8.
        const auto prod = canvas.place({.at = {0, 30}, .scale = 0.85});
        bowLimbs(canvas, grade, grade.rank == 0 ? kWood : grade.made.body, 54, -46);
    }
    arrow(canvas, grade, -8, 62);
    collar(canvas, grade, -50, 12);
    jewel(canvas, grade, {0, -26}, 7);
}

void rifle(Canvas& canvas, const Grade& grade) {
    const double muzzle = grade.rank == 0 ? 52 : 60;
    rod(canvas, arc({8, -18}, 9, -90, 90), grade.rank == 0 ? kIron : grade.made.trim, 3);
    if (grade.rank >= 4)
        flat(canvas, polygon({{2, 30}, {15, 38}, {6, 68}, {2, 60}}), kSilver);
    solid(canvas,
          blob({{-6, 32, kCorner},
                {7, 30, kCorner},
                {9, -22},
                {20, -50, kCorner},
                {-3, -63, kCorner},
                {-4, -32},
                {-8, -18, kCorner}}),
          grade.haft, 3);
    solid(canvas, rectangle({-10, -18, 0, muzzle}), grade.made.body, 2.5);
    // Odd ranks flare the last 14 units of the barrel from 10 wide to 22, centred on the barrel's
    // axis at x -5.
    if (grade.rank % 2 == 1)
        solid(canvas, polygon({{-10, muzzle - 14}, {0, muzzle - 14}, {6, muzzle}, {-16, muzzle}}), grade.made.trim, 2);
    if (grade.rank >= 2) {
        solid(canvas, polygon({{-21, -16}, {-12, -16}, {-11, 16}, {-23, 16}}), grade.made.trim, 2);
        canvas.fill(ellipse({-17, 15}, 5, 3), kCyan);
    } else {
        rod(canvas, line({-8, -18}, {-16, -25}), kIron, 4);
    }
    collar(canvas, grade, 26, 10);
    jewel(canvas, grade, {6, -43}, 6);
}

void cannon(Canvas& canvas, const Grade& grade) {
    // Half the barrel's rough width, from 14 to 19. The collars, lip and mouth are all derived
    // from it, so they keep fitting as the rank grows.
    const double bore = 14 + grade.rank;
    rod(canvas, line({8, -24}, {32, -32}), grade.haft, 11);
    flat(canvas, circle({0, -50}, 7), grade.made.trim);
    if (grade.rank >= 4)
        guard(canvas, grade, 22, 1.05);
    solid(canvas, symmetric({{bore - 2, 40, kCorner}, {bore + 2, -24}, {bore - 4, -41}, {0, -46}}),
          grade.rank == 1 ? kBronze : darker(grade.made.body, 0.15), 7);
    collar(canvas, grade, -20, bore + 4);
    if (grade.rank >= 2)
        collar(canvas, grade, 14, bore + 2);
    solid(canvas, ellipse({0, 40}, bore + 5, 11), grade.rank == 0 ? kIron : grade.made.trim, 2);
    // Lies 8 units inside the lip on either side, which leaves the lip as a ring. The top grade's
    // mouth is yellow instead of dark.
    canvas.fill(ellipse({0, 41}, bore - 3, 5.5), grade.rank == 5 ? kYellow : kInk);
    jewel(canvas, grade, {0, -3}, 7.5);
}

struct Weapon {
    const char* kind;
    void (*draw)(Canvas&, const Grade&);
};

constexpr Weapon kWeapons[] = {{"sword", sword},       {"THS", greatSword}, {"spear", spear},
                               {"lance", lance},       {"staff", staff},    {"bow", bow},
                               {"crossbow", crossbow}, {"riple", rifle},    {"cannon", cannon}};

} // namespace

void addWeapons(Catalog& catalog) {
    // The lambda captures by value, so it holds its own copies of the weapon and grade and does
    // not depend on the loop's references.
    for (const Weapon& weapon : kWeapons)
        for (const Grade& grade : kGrades)
            addItem(catalog, weapon.kind, grade.rank, grade.made, [=](Canvas& canvas) {
                const auto diagonal = canvas.place({.angle = -45});
                weapon.draw(canvas, grade);
            });
}

} // namespace assetgen::ui
