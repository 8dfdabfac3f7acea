/*
 * Builds weapons, armour and clothing on a joint, along with a muscular trunk to wear them. Most
 * pieces are laid out at a fixed size or in proportion to one measure, then scaled to fit the
 * creature. Cloth is the exception: it is computed point by point, and it reads the joint's wave
 * and its walking state to move.
 */
#include "assetgen/monsters/anatomy/Gear.h"

namespace assetgen::monsters {

using namespace coats;

void sword(const Joint& grip, float reach, float breadth, Coat blade, Coat hilt) {
    // Half the length of the handle as well as the place where the blade starts: a breadth of 5
    // puts it at 8.
    const float guard = 5 + 0.6f * breadth;
    grip.limb({{0, -guard, 0, 0.4f * breadth}, {0, guard, 0, 0.4f * breadth}}, kLeather);
    grip.plate(symmetric({{0, reach, kCorner},
                          {breadth * 1.1f, reach - 2.2f * breadth, kCorner},
                          {breadth * 0.85f, guard, kCorner},
                          {0, guard, kCorner}}),
               0.35f * breadth, blade);
    // One dark half makes the flat blade look ridged.
    grip.paintWhere([](Vec3 p) { return p.x < 0; }, darker(blade, 0.2f));
    grip.limb({{-2 * breadth, guard + 2, 0, 0.42f * breadth},
               {0, guard, 0, 0.55f * breadth},
               {2 * breadth, guard + 2, 0, 0.42f * breadth}},
              hilt);
    grip.ball({0, -guard - 1, 0}, 0.62f * breadth, hilt);
}

void trident(const Joint& grip, float reach, Coat shaft, Coat prongs) {
    grip.limb({{0, -0.6f * reach, 0, 1.7f}, {0, reach - 16, 0, 1.7f}}, shaft);
    // Starts 2 units below the end of the shaft so that no gap shows. The middle prong ends at
    // reach + 5 and the outer ones at reach.
    const Joint fork = grip.at(0, reach - 18, 0);
    fork.limb({{0, 0, 0, 2.8f}, {0, 12, 0, 2.2f}, {0, 23, 0, Joint::kSharp}}, prongs);
    for (const Joint& side : fork.sides())
        side.limb({{0, 0, 0, 2.2f}, {7.5f, 3, 0, 2.2f}, {8.5f, 10, 0, 2}, {9.5f, 18, 0, Joint::kSharp}}, prongs);
}

void battleAxe(const Joint& grip, float reach) {
    grip.limb({{0, -0.4f * reach, 0, 2.3f}, {0, reach, 0, 2.3f}}, kWood);
    const Joint head = grip.at(0, reach - 11, 0);
    for (const Joint& side : head.sides()) {
        // Each blade is a part of its own, so the bright edge is painted on that blade and not on
        // the handle.
        side.beginPart();
        side.plate(
            blob({{1, 5, kCorner}, {9, 7}, {15, 16, kCorner}, {22, 0}, {15, -16, kCorner}, {9, -7}, {1, -5, kCorner}}),
            2.2f, kIron);
        // The corner at (15, 16) measures 19.2 and is edge; the one at (9, 7) measures 10.4 and
        // stays iron.
        side.paintWhere([](Vec3 p) { return std::hypot(p.x, p.y * 0.75f) > 16; }, lighter(kSteel));
    }
    head.block({}, {3.8f, 7, 3.8f}, kGold);
    head.spike({0, 10, 0}, {0, 21, 0}, 2.8f, kSteel);
}

void roundShield(const Joint& centre, float radius, Coat face, Coat rim) {
    centre.egg({}, {radius, radius, 0.25f * radius}, face);
    // Each triangle covers an eighth of a turn, so four of them leave eight sectors of alternating
    // colour. They overshoot the disc so that its rim is covered too.
    for (const float angle : {0.f, 90.f, 180.f, 270.f})
        centre.roll(angle + 20).paint(polygon({{0, 0}, {radius, 0}, {radius, radius}}), lighter(face, 0.55f));
    // A hoop lies flat round the y axis, as a belt does, and has to be tipped up to edge a shield
    // that faces +z.
    centre.pitch(90).hoop({}, radius, radius, 1.9f, rim);
    centre.spike({0, 0, 0.2f * radius}, {0, 0, 0.75f * radius}, 0.26f * radius, rim);
}

void pauldron(const Joint& shoulder, float radius, Coat plate, Coat trim) {
    // Shaped for a radius of 10, so a radius of 15 scales it by 1.5.
    const Joint cap = shoulder.roll(-28).scaled(radius / 10);
    cap.egg({2.5f, -2.5f, 0}, {9, 5.5f, 9}, darker(plate, 0.12f));
    cap.lathe(curve({{0, 8.5f}, {6.5f, 6}, {10, 0}}), plate);
    cap.hoop({}, 10, 10, 1.3f, trim);
}

void cloth(const Joint& waist, const Cloth& shape) {
    const float drag = waist.walking() ? 2.5f * shape.billow : 0;
    // Six steps to a fold keep its curve smooth: 9 points need 55 columns, the last of which
    // closes the final fold. As points is whole, a full wrap ends at the same stage of a fold as
    // it began, so the seam meets.
    waist.sheet(
        8, 6 * shape.points + 1,
        [&](float down, float across) {
            // The middle of the sheet is at 180 degrees, the back. A wrap of 120 runs from 120 to
            // 240 and leaves the front open.
            const float angle = radians(180 + shape.wrap * (across - 0.5f)),
                        fold = across * static_cast<float>(shape.points);
            // 0 at the ends of a fold and 1 halfway, where the hem is cut highest: a drop of 40
            // with ragged 5 hangs only 35 there.
            const float notch = 1 - std::abs(2 * (fold - std::floor(fold)) - 1),
                        ripple = shape.billow * waist.wave(2 * across + 0.4f * down);
            // Folds and ripples grow with down, so the top edge keeps its exact radius and stays
            // on the waist.
            const float radius = std::lerp(shape.top, shape.hem, std::pow(down, 0.75f)) +
                                 down * (ripple + 0.07f * shape.hem * std::cos(fold * kTurn));
            // The back of a hem trails, but the knees push its front ahead of them.
            const float forward = std::cos(angle), push = forward > 0 ? 1.8f * forward * drag * down : 0;
            // The push and the trailing vanish at the waist. When walking with a billow of 2, drag
            // is 5, so the front of the hem moves 9 - 5 = 4 forward and the back 5 backward.
            return Vec3{radius * std::sin(angle), -down * (shape.drop - shape.ragged * notch),
                        0.85f * radius * forward + push - drag * down * down};
        },
        shape.coat);
}

void belt(const Joint& waist, float radiusX, float radiusZ, Coat strap, Coat buckle) {
    // The stretch along y makes a flat strap out of a round hoop; the buckle is placed on the
    // unstretched joint.
    waist.scaled(1, 1.4f, 1).hoop({}, radiusX, radiusZ, 2.1f, strap);
    waist.block({0, 0, radiusZ + 1.5f}, {4.4f, 4, 2}, buckle);
}

void brawn(const Joint& hips, float breadth, float height, Coat skin, Coat front) {
    // Modelled 20 broad to each side and 40 high; depth follows breadth, so a taller trunk does
    // not get thicker.
    const Joint trunk = hips.scaled(breadth / 20, height / 40, breadth / 20);
    trunk.egg({0, 10, 0}, {14, 16, 11.5f}, skin);
    trunk.egg({0, 27, 0}, {20, 14.5f, 14}, skin);
    trunk.paint(symmetric({{0, 36}, {13, 33}, {14, 23}, {9, 17}, {7, 3}, {0, 0}}), front);
    const Coat crease = darker(front, 0.5f);
    trunk.stroke(curve({{0, 32}, {0, 6}}), 0.9f, crease);
    for (const Joint& side : trunk.sides()) {
        side.stroke(curve({{0, 24}, {6, 21}, {13, 23.5f}}), 1, crease);
        side.stroke(curve({{0, 12}, {5.5f, 12.5f}}), 0.9f, crease);
    }
    // Strokes fall on the side that faces +z, so the back is drawn on a trunk turned half round.
    trunk.turn(180).stroke(curve({{0, 34}, {0, 10}}), 0.9f, darker(skin, 0.4f));
    for (const Joint& side : trunk.turn(180).sides())
        side.stroke(curve({{5, 33}, {6, 25}, {13, 22}}), 0.9f, darker(skin, 0.4f));
}

} // namespace assetgen::monsters
