/*
 * Draws a walking castle from the same pose that drives a hero, scaling foot and hand positions up
 * to its bulk. The entry point lowers a copy of the pose as it falls, builds one figure from it,
 * and paints the legs in the ground frame and the rest in a leaning body frame. Paint order does
 * the hiding: far arm, banner and rider come first, then the walls, then the gears or the furnace
 * face, and the near arm last.
 */
#include "assetgen/heroes/CastleMachine.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

constexpr Color kMasonry = rgb(0xb4aeb4);
constexpr Color kRoof = rgb(0xd04438);

void leg(const Figure& f, double side, Vec foot) {
    // The stance is widened by 8 on each side: a foot at (5, 2) with side 1 gives an ankle at
    // (13.5, 2.6).
    const Vec ankle = {foot.x * 1.1 + side * 8, foot.y * 1.3};
    // The hip follows the lowered shift while the ankle does not, so the legs fold as the castle
    // sinks. With no other shift, a full fall brings the hip from 17 down to 6.
    const Vec hip = f.pose.shift + Vec{side * 9, 17};
    f.rod(polyline({hip, mix(hip, ankle, 0.45) + Vec{-2, 1}, ankle + Vec{0, 4}}), kDarkIron, 6);
    f.shape(blob({{-9, 0, kCorner}, {-6, 6}, {1, 8}, {6, 6}, {7, 0, kCorner}}).moved(ankle), kBronze, 1.6);
}

void arm(const Figure& f, double side, Vec hand) {
    const Vec shoulder = {side * 19, 36};
    // A hand at (8, 20) with side -1 puts the fist at (-1, 34), or at 38 seen from behind.
    const Vec fist = {hand.x * 1.25 + side * 11, hand.y * 1.6 + 2 + (f.away && side < 0 ? 4 : 0)};
    f.rod(line(shoulder, fist), kIron, 5);
    f.shape(circle(shoulder, 6.2), kMasonry, 1.5);
    f.shape(polygon({{-7.5, 1}, {side * 2, 13}, {7.5, 1}}).moved(shoulder), kRoof, 1.5);
    // Side -1 is given the pose's leading hand in both views, so the fire stays with that hand.
    if (side < 0 && f.pose.flash + f.pose.power > 0) {
        // Power counts for 0.4 of a flash: power 0.5 alone gives heat 0.2 and a flame of 18.8, a
        // full flash gives 38.
        const double heat = std::max(f.pose.flash, f.pose.power * 0.4);
        const Vec knuckles = fist - Vec{1, 0};
        f.flame(fist - Vec{1, 6}, 14 + 24 * heat, kOrange, 1);
        f.fill(star(knuckles, 9, 17 * heat, 11 * heat), kOrange);
        f.fill(star(knuckles, 9, 13.5 * heat, 9 * heat), kYellow);
    }
    // The fist covers the middle of the fire, so this has to come after it.
    f.shape(roundedBox(Box{-7, -6.5, 7, 6.5}.moved(fist), 4.5), kBronze, 1.8);
    for (const double y : {-2.2, 2.2})
        f.stroke(line(fist + Vec{-6.5, y}, fist + Vec{-2, y}), darker(kBronze, 0.6), 0.9);
}

void keep(const Figure& f) {
    const Path wall = blob({{-17, 44, kCorner}, {17, 44, kCorner}, {19, 16, kCorner}, {0, 12.5}, {-19, 16, kCorner}});
    f.shape(wall, kMasonry, 3);
    {
        // This clip trims courses and joints to the wall. Its block closes before the gold band,
        // which is meant to overhang the edge.
        const auto inside = f.canvas.clip(wall);
        for (int course = 0; course < 5; ++course) {
            const double y = 19 + 5.5 * course;
            f.stroke(curve({{-19, y + 2}, {0, y - 0.5}, {19, y + 2}}), darker(kMasonry, 0.3), 0.7);
            // Odd courses start 4 further right, half the joint spacing of 8, which gives a brick
            // bond.
            for (int x = -16 + course % 2 * 4; x < 18; x += 8)
                f.stroke(line({x, y + 0.6}, {x, y + 5.4}), darker(kMasonry, 0.3), 0.7);
        }
    }
    f.rod(curve({{-18.5, 16.5}, {0, 13.5}, {18.5, 16.5}}), kGold, 2.6);
    f.shape(polygon({{-20, 53},
                     {-13, 52},
                     {-13, 47.5},
                     {-8, 47},
                     {-8, 51.3},
                     {0, 51},
                     {0, 46.7},
                     {5, 47},
                     {5, 51.2},
                     {12, 51.8},
                     {12, 47.5},
                     {16, 48},
                     {16, 52.4},
                     {20, 53},
                     {20, 43},
                     {10, 41},
                     {-10, 41},
                     {-20, 43}}),
            lighter(kMasonry, 0.2), 1.5);
}

/// The gate is a furnace and the arrow slits are eyes.
void furnaceFace(const Figure& f) {
    const Path gate = blob({{-11, 16.5, kCorner}, {-10.5, 25}, {-3.5, 29.5}, {3.5, 25}, {4, 15.5, kCorner}});
    // One flag puts out both the furnace and the eyes.
    const bool lit = f.pose.mood != Mood::Out;
    f.fill(gate, lit ? vertical(16, kYellow, 28 + 2 * f.flutter(), kRed) : Paint(kInk));
    f.stroke(line({-7.3, 16}, {-7.3, 28}) + line({-3.5, 16}, {-3.5, 29}) + line({0.3, 16}, {0.3, 28}), kInk, 1.1);
    f.rod(gate, kDarkIron, 1.4);
    for (const double side : {-1, 1})
        f.patch(polygon({{side * 3, 33}, {side * 3, 35.5}, {side * 9, 38}, {side * 8.5, 33}}).moved({-3.5, 0}),
                lit ? kYellow : kInk);
}

void gearing(const Figure& f) {
    // Ten teeth are 36 degrees apart, so a phase running from 0 to 1 turns the gear by one tooth
    // and loops without a jump. It must be turned before it is moved, or it would swing round the
    // origin.
    f.shape(star({}, 10, 10, 7.8).turned(36 * f.pose.phase).moved({3, 28}), kGold, 1.2);
    f.gem({3, 28}, 3, kIron);
}

void banner(const Figure& f) {
    f.rod(line({17, 48}, {17, 71}), kWood, 1.3);
    f.shape(blob({{17.5, 71, kCorner},
                  {24, 70 + f.flutter()},
                  {31, 67 + 1.5 * f.flutter(0.3), kCorner},
                  {24, 65 + f.flutter()},
                  {17.5, 63, kCorner}}),
            kRoof, 0.8);
}

} // namespace

void drawCastleMachine(const Pen& pen, const Pose& pose, bool away) {
    // A fortress does not topple: it sinks on its legs and lists.
    Pose heavy = pose;
    // Changed before the figure is built, because leg reads the shift from the figure's pose.
    heavy.shift.y -= 11 * pose.fall;
    const Figure f(pen, heroNamed("meister"), heavy, away);
    // Legs come before the body frame is set: leg adds the shift itself and would otherwise apply
    // it twice.
    leg(f, -1, pose.leadFoot);
    leg(f, 1, pose.rearFoot);

    // A lean of 10 with a full fall gives 4 - 12 = -8 degrees.
    const auto body = f.canvas.place({.at = heavy.shift, .angle = pose.lean * 0.4 - 12 * pose.fall});
    arm(f, away ? 1 : -1, away ? pose.offHand : pose.hand);
    f.shape(ellipse({0, 50}, 19, 4.5), darker(kMasonry, 0.5), 0);
    banner(f);
    {
        // The rider's frame closes before the walls are painted, and their battlements then hide
        // the bottom of the cloth.
        const auto seat = f.canvas.place({.at = {-2, 60}, .angle = pose.nod, .scale = 0.8});
        f.shape(ellipse({0, -13}, 10, 6), f.colors.cloth);
        f.draw(f.hero.head);
    }
    keep(f);
    if (away)
        gearing(f);
    else
        furnaceFace(f);
    arm(f, away ? -1 : 1, away ? pose.hand : pose.offHand);
}

} // namespace assetgen::heroes
