/*
 * Draws the eleven magic icons, each a picture over a coloured sky in a framed square window.
 * addMagicIcons walks kSpells, numbers the frames by position and leaves the drawing to
 * framedSpell, which draws the plate, clips to the window, washes in the sky and stamps the
 * spell's picture on top. The pictures work in motif units around the origin with y upward, so
 * they do not depend on the frame's 68 pixels. Within a picture the order of calls is the depth:
 * what comes first lies behind.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

#include <fmt/format.h>

namespace assetgen::ui {
namespace {

void lightning(Canvas& canvas) {
    canvas.stroke(polyline({{-22, 30}, {-34, 6}, {-26, 2}, {-40, -24}}) +
                      polyline({{28, 30}, {38, 8}, {30, 0}, {40, -18}}),
                  kIce, 2.5);
    canvas.glow({-10, -44}, 36, kCyan);
    withHalo(canvas, kYellow, 2, {}, [](Canvas& target) {
        polished(target, polygon({{-4, 36}, {24, 36}, {8, 7}, {25, 7}, {-13, -46}, {-3, -9}, {-21, -9}}), kYellow);
    });
    // The cloud bank is drawn last so that its body, with a lower edge between 25 and 34, hides
    // the flat top of the main bolt at 36.
    solid(canvas,
          blob({{-56, 56, kCorner},
                {-52, 30},
                {-36, 25},
                {-25, 32, kCorner},
                {-12, 26},
                {3, 34, kCorner},
                {18, 28},
                {30, 33, kCorner},
                {42, 26},
                {56, 34},
                {56, 56, kCorner}}),
          rgb(0x6c74a8));
}

void fireWall(Canvas& canvas) {
    // The outer flames of the back row are smaller: 80 - 36 * 0.35 = 67.4 against 75.8 for the
    // inner pair. The ground then covers their feet, and the front row is drawn over the ground.
    for (const double x : {-36, -12, 12, 36})
        flame(canvas, {x, -34}, 80 - std::abs(x) * 0.35);
    canvas.fill(rectangle({-55, -55, 55, -30}), vertical(-50, kInk, -30, kCrimson));
    for (const double x : {-44, -22, 0, 22, 44})
        flame(canvas, {x, -41}, 46);
}

// Draws two cards fanned out, the near one with face and picture. picture runs while the near
// card's placement is in force, so its coordinates are relative to that card's centre and it tilts
// with the card.
void card(Canvas& canvas, Color face, const Drawing& picture) {
    {
        // The block limits this placement to the rear card; the front one must not inherit its 16
        // degrees.
        const auto behind = canvas.place({.at = {-5, 0}, .angle = 16});
        solid(canvas, roundedBox({-27, -37, 27, 37}, 5), darker(kBrass, 0.2), 2);
    }
    const auto tilted = canvas.place({.at = {3, 0}, .angle = -9});
    polished(canvas, roundedBox({-30, -41, 30, 41}, 5), kBrassLight);
    flat(canvas, roundedBox({-24, -35, 24, 35}, 3), radial({}, 44, {{0, face}, {1, darker(face, 0.6)}}));
    picture(canvas);
}

void frostCard(Canvas& canvas) {
    card(canvas, kBlue, [](Canvas& face) {
        Path flake;
        // Six copies of one barbed arm, 60 degrees apart, join into a single path so that one
        // stroke draws the flake.
        for (int arm = 0; arm < 6; ++arm)
            flake += (line({}, {0, 24}) + polyline({{-7, 20}, {0, 13}, {7, 20}})).turned(60 * arm);
        face.glow({}, 26, kCyan);
        face.stroke(flake, kWhite, 3.2);
    });
    sparkle(canvas, {-34, 32}, 11, kIce);
    sparkle(canvas, {36, -30}, 9, kIce);
}

void dragonCard(Canvas& canvas) {
    card(canvas, kTeal, [](Canvas& face) {
        stamp(
            face, [](Canvas& head) { motif::dragonMask(head, kRed, kYellow); }, {}, 62);
    });
}

void protection(Canvas& canvas) {
    // Clear up to 0.6 of the radius, about 28 units, the fill thickens toward the rim and reads as
    // a bubble round the shield.
    canvas.fill(circle({}, 46), radial({}, 46, {{0.6, kCyan.alpha(0)}, {0.94, kIce.alpha(0.8)}, {1, kWhite}}));
    stamp(canvas, motif::shield, {0, -1}, 72);
    sparkle(canvas, {-31, 32}, 13);
}

void berserk(Canvas& canvas) {
    flame(canvas, {-24, -46}, 80, 10);
    flame(canvas, {24, -46}, 80, -10);
    flame(canvas, {0, -40}, 92);
    bothSides(canvas, [](Canvas& side) { solid(side, taper({{18, 8}, {36, 18}, {35, 42}}, 15, 1), kBone, 3); });
    solid(canvas, symmetric({{0, 25}, {21, 18}, {29, -6}, {22, -31}, {0, -43}}), rgb(0xb82030));
    bothSides(canvas, [](Canvas& side) {
        flat(side, blob({{4, -6, kCorner}, {23, 6, kCorner}, {17, -7}}), kLight);
        side.stroke(line({3, -3}, {24, 10}), kInk, 4);
    });
    flat(canvas, symmetric({{0, -18}, {14, -17}, {16, -31, kCorner}, {0, -32}}), kWhite);
    canvas.stroke(polyline({{-15, -22}, {-9, -28}, {-4, -21}, {0, -28}, {4, -21}, {9, -28}, {15, -22}}), kInk, 2);
}

void fullHeal(Canvas& canvas) {
    rays(canvas, {}, 70, 12, kLight.alpha(0.5));
    const Path plus = plusSign(34, 12);
    withHalo(canvas, kLight, 2, {}, [&](Canvas& target) { polished(target, plus, rgb(0x9cf478)); });
    for (const Vec at : {Vec{-30, 30}, Vec{32, 27}, Vec{28, -32}})
        sparkle(canvas, at, 11);
}

void revival(Canvas& canvas) {
    rays(canvas, {0, 6}, 70, 14, kLight.alpha(0.6));
    bothSides(canvas, [](Canvas& side) {
        stamp(
            side, [](Canvas& wing) { motif::featheredWing(wing, kWhite); }, {5, -8}, 56, 8);
    });
    rod(canvas,
        line({0, 6}, {0, -40}) + line({-17, -2}, {17, -2}) + blob({{0, 2, kCorner}, {11, 22}, {0, 35}, {-11, 22}}),
        kGold, 7.5);
    gem(canvas, {0, -2}, 6, kRed);
}

void earthquake(Canvas& canvas) {
    constexpr Color kEarth = rgb(0xb07840);
    canvas.glow({0, -12}, 44, kOrange);
    canvas.fill(polygon({{-22, 0}, {22, 0}, {10, -55}, {-10, -55}}), vertical(-50, kYellow, 0, kOrange.alpha(0)));
    // Both halves of the ground stop at a jagged edge, and the gap between them shows the glow
    // painted before.
    solid(canvas, polygon({{-56, -14}, {-17, 4}, {-8, -12}, {-16, -23}, {-3, -36}, {-7, -56}, {-56, -56}}), kEarth);
    solid(canvas, polygon({{56, -16}, {14, -2}, {12, -15}, {3, -24}, {11, -37}, {3, -56}, {56, -56}}),
          darker(kEarth, 0.12));
    rod(canvas, line({-56, -14}, {-18, 3}) + line({56, -16}, {15, -2}), kGreen, 5);
    canvas.stroke(polyline({{-16, -23}, {-30, -28}, {-38, -40}}) + polyline({{11, -37}, {26, -30}, {38, -36}}), kInk,
                  2);
    const Path rock = polygon({{-10, -5}, {-7, 8}, {4, 11}, {11, 1}, {5, -10}});
    for (const Placement& flying : {Placement{{0, 27}, 10, 1.35}, Placement{{-29, 26}, 70, 0.8},
                                    Placement{{29, 18}, 150, 0.9}, Placement{{24, 39}, 30, 0.45}}) {
        const auto placed = canvas.place(flying);
        solid(canvas, rock, lighter(kEarth, 0.25), 3);
    }
}

void firePillars(Canvas& canvas) {
    canvas.fill(rectangle({-55, -55, 55, -22}), vertical(-50, kInk, -22, darker(kCrimson)));
    // The two side pillars have a scale of 0.68 and stand higher up; the middle one keeps the
    // default angle and scale and comes last, in front.
    for (const Placement& pillar :
         {Placement{{-31, -28}, 0, 0.68}, Placement{{31, -28}, 0, 0.68}, Placement{{0, -40}}}) {
        const auto placed = canvas.place(pillar);
        canvas.glow({0, 40}, 40, kOrange.alpha(0.6));
        flat(canvas, star({}, 9, 27, 17).mapped([](Vec p) { return Vec{p.x, p.y * 0.3}; }), kOrange);
        const Path column = blob({{-8, 0, kCorner},
                                  {-11, 20},
                                  {-21, 40, kCorner},
                                  {-11, 34, kCorner},
                                  {-13, 54},
                                  {-22, 74, kCorner},
                                  {-10, 66, kCorner},
                                  {-8, 82},
                                  {4, 104, kCorner},
                                  {7, 78, kCorner},
                                  {20, 88, kCorner},
                                  {14, 66},
                                  {11, 48, kCorner},
                                  {22, 56, kCorner},
                                  {13, 32},
                                  {9, 16, kCorner},
                                  {19, 22, kCorner},
                                  {8, 0, kCorner}});
        canvas.fill(column, vertical(0, kOrange, 100, kRed));
        // The inner flame is the same outline shrunk toward its foot at the origin, so both stay
        // rooted together: the tip at 104 comes down to about 89.
        canvas.fill(column.mapped([](Vec p) {
            return Vec{p.x * 0.62, p.y * 0.86};
        }),
                    vertical(0, kYellow, 90, kOrange));
        canvas.fill(taper({{0, 3}, {-2, 22}, {2, 42}, {-1, 64}}, 8, 1), kLight);
    }
}

void meteors(Canvas& canvas) {
    for (const Placement& fall :
         {Placement{{-28, 22}, -40, 0.42}, Placement{{28, -28}, -40, 0.48}, Placement{{-13, -17}, -40}}) {
        const auto placed = canvas.place(fall);
        canvas.glow({}, 40, kOrange);
        // The tilt belongs to the placement, so the flame is drawn upright here and trails behind
        // the rock, which covers its foot.
        flame(canvas, {0, -24}, 92);
        solid(canvas, blob({{-17, 2}, {-10, 15}, {7, 16}, {18, 3}, {11, -15}, {-8, -16}}), rgb(0x74483c));
        canvas.fill(circle({-5, 5}, 4.5) + circle({7, -4}, 3.5) + circle({-4, -8}, 2.5), rgb(0xff9a3c));
    }
}

struct Spell {
    void (*picture)(Canvas&);
    Color sky;
};

// The place in this table is the frame number: lightning becomes magic_01 and meteors magic_11.
// Inserting a row renumbers those after it.
constexpr Spell kSpells[] = {
    {lightning, rgb(0x4c54c8)},  {fireWall, rgb(0x541424)},    {frostCard, rgb(0x40b4e0)}, {dragonCard, rgb(0xb0346c)},
    {protection, rgb(0x2c78c0)}, {berserk, rgb(0xa01828)},     {fullHeal, rgb(0x2ca858)},  {revival, rgb(0xe8a83c)},
    {earthquake, rgb(0x3c5468)}, {firePillars, rgb(0x4c1c54)}, {meteors, rgb(0x5c38a0)},
};

void framedSpell(Canvas& canvas, const Spell& spell) {
    plate(canvas, canvas.bounds(), {.radius = 9, .rim = 3});
    // An inset of 4 is the plate's outline of 1 plus its rim of 3, so the window meets the inner
    // edge of the rim.
    const Path window = roundedBox(canvas.bounds().inset(4), 5);
    const auto inside = canvas.clip(window);
    canvas.wash(radial(canvas.bounds().centre(), 44,
                       {{0, lighter(spell.sky, 0.15)}, {0.45, spell.sky}, {1, darker(spell.sky, 0.8)}}));
    stamp(canvas, spell.picture, canvas.bounds().centre(), 59);
    // The clip is still in force here, so only the inner half of the line shows and the rim stays
    // unmarked.
    canvas.stroke(window, kInk, 2);
}

} // namespace

void addMagicIcons(Catalog& catalog) {
    int number = 0;
    for (const Spell& spell : kSpells)
        addFrame(catalog, fmt::format("magic_{:02}", ++number), {68, 68},
                 [=](Canvas& canvas) { framedSpell(canvas, spell); });
}

} // namespace assetgen::ui
