/*
 * Models four large beasts, each drawn by one function from a ground joint. The body joint comes
 * first, then the trunk and its markings, the legs, and the heads with their faces and horns.
 * Tails are swayed once into a spine, and whatever sits on them reads that same spine, so the
 * parts move together. Necks to the chimera's goat and drake heads work the other way: the head
 * joint is fixed first and the neck is drawn to meet it.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

namespace {

/// The trunk and legs that the manticore and the chimera both have from the lion.
Joint lionBody(const Joint& ground, Coat fur) {
    const Joint body = crouchOn(ground, 38);
    body.limb({{0, 3, 18, 20}, {0, 1, -4, 16}, {0, 1, -24, 16}}, fur);
    // The trunk reaches down to about -17 at the chest and -15 behind, so the pale fur is a strip
    // along the underside.
    body.paintWhere([](Vec3 p) { return p.y < -8; }, lighter(fur));
    // The knee offset of -2 bends the forelegs backward, while fourLegs sets the hind knees to 5
    // and bends them forward.
    fourLegs(ground, body, {{12, -2, 23}, {15, 0, 25}, 10, 6.4f, fur, Foot::Clawed, fur, {0, 0, -2}}, 13);
    return body;
}

} // namespace

void kentauros(const Joint& ground) {
    constexpr Coat kHide = 0xb87444, kSkin = 0xf4c090, kHair = 0x5c4060;
    const Joint barrel = crouchOn(ground, 44).at(0, 0, -6);
    barrel.limb({{0, 1, 19, 16}, {0, -1, -2, 15}, {0, 1, -22, 16}}, kHide);
    // The product of two sines passes 0.6 only where both are beyond 0.6 in size and have the same
    // sign, which leaves separate patches. The tests on z and y keep them to the upper
    // hindquarters.
    barrel.paintWhere(
        [](Vec3 p) { return p.z < -12 && p.y > 2 && std::sin(p.z * 0.6f) * std::sin(p.x * 0.5f + p.y * 0.5f) > 0.6f; },
        kBone);
    fourLegs(ground, barrel, {{9, -4, 22}, {11, 0, 19}, 8, 3.8f, kHide, Foot::Hoof, kBone, {0, 0, 3}, 13}, 11);
    barrel.limb(
        swaying(barrel, {{0, 10, -35, 3.5f}, {0, 12, -48, 7}, {0, -6, -56, 7.5f}, {0, -28, -58, 0.4f}}, {8, 0, 3}),
        kHair);

    // The human torso stands on the front of the barrel and inherits its motion. It is turned well
    // aside, and the head below is turned back by 50 of those 62 degrees.
    const Joint body = barrel.at(0, 10, 23).glance(14).aside(62).pitch(-2 + 2 * barrel.bob(0.2f));
    brawn(body, 18, 34, kSkin, lighter(kSkin, 0.15f));
    belt(body.at(0, 3, 0), 13.5f, 12, kLeather, kGold);
    body.at(0, 20, 0).roll(40).hoop({}, 18, 12.5f, 1.8f, kLeather);
    const Joint quiver = body.at(2, 20, -15).roll(-30);
    quiver.limb({{0, -10, 0, 4.5f}, {0, 12, 0, 5}}, 0x48985c);
    for (const float lean : {-12.f, 10.f})
        feather(quiver.roll(lean).at(0, 14, 0), 16, 3.4f, kBone, kCrimson);
    // The swing of 6, and of 5 for the bow arm, is far below the default 20, so the pose hardly
    // changes during a walk.
    arm(body, {{18, 27, 0}, {9, -9, -3}, {3, -9, 12}, 5.5f, 4.2f, kSkin, Hand::Fist, kSkin, 6});
    const Joint bow =
        arm(body.mirrored(), {{18, 27, 0}, {6, -3, 10}, {11, -2, 22}, 5.5f, 4.2f, kSkin, Hand::Fist, kSkin, 5})
            .turn(45);
    // One half of the bow is modelled upward from the grip and repeated with y negated. The limb
    // and the string both start or end at y = 0, so the halves join without a gap.
    for (const Joint& half : {bow, bow.scaled(1, -1, 1)}) {
        half.limb({{0, 0, 1, 2.8f}, {0, 16, 0, 2.6f}, {0, 31, -11, 2}, {0, 39, -8, 0.8f}}, kGold);
        half.limb({{0, 32, -12, 0.45f}, {0, 0, -13, 0.45f}}, kTooth);
    }

    const Joint head = headOn(body, {0, 48, 3}, 12).aside(-50).scaled(1.15f);
    head.egg({}, {15, 15, 14}, kSkin);
    eyes(head, {6.5f, 0, 4.2f, 3.8f, lit(0x40a060), Pupil::Round, 0.5f, 0.45f, kEyeWhite});
    mouth(head, {.y = -7.5f, .width = 5.5f, .gape = 3.4f, .smile = -1.5f, .teeth = 3});
    // The hair is larger than the skull but set back: its front reaches z = 11 and the skull's 14,
    // so the face stays clear while the hair covers the crown, at 19 against 15.
    head.egg({0, 5, -4}, {16.5f, 14, 15}, kHair);
    head.spike({0, -14, 8}, {0, -23, 12}, 4.5f, kHair);
    head.limb(swaying(head, {{0, 8, -10, 8}, {0, 2, -19, 8}, {0, -10, -24, 5}, {0, -20, -30, 0.4f}}, {4, 0, 2}), kHair);
    head.at(0, 6, -1).pitch(-10).hoop({}, 16, 15, 1.8f, kCrimson);
    for (const Joint& side : head.sides())
        pointedEar(side.at(13, -1, 1).roll(22), 14, 4, kSkin, darker(kSkin));
}

void manticore(const Joint& ground) {
    constexpr Coat kFur = 0xe06c50, kMane = 0x5c4478, kFace = 0xf8c8a0, kChitin = gloss(0x8860b0);
    const Joint body = lionBody(ground, kFur);
    for (const Joint& side : body.squared(30).sides())
        batWing(side.at(8, 16, -8).roll(26), 62, 11, kMane, 0xf0a860);
    const Spine tail = swaying(body, {{0, 6, -38, 6}, {0, 20, -58, 6}, {0, 50, -62, 6}, {0, 72, -46, 5.5f}}, {5, 2, 4});
    const std::vector<Ring> rings = sweep(tail);
    // The tail is made of balls alone, on every second ring. As i takes the values 0, 2, 4, 6, the
    // test on i % 4 alternates the two shades; the added 0.8 makes the segments bulge.
    for (std::size_t i = 0; i < rings.size(); i += 2)
        body.ball(rings[i].centre, rings[i].radius + 0.8f, darker(kChitin, i % 4 == 0 ? 0 : 0.15f));
    // The sting is moved to the tail's end but keeps the body's axes, so it points forward however
    // the last bead leans.
    const Joint sting = body.at(tail.back().place).at(0, 4, 8);
    sting.ball({}, 9.5f, kChitin);
    bristle(sting, {9, 9, 9}, 7, 8, 0.7f, kBone);
    sting.limb({{0, 0, 7, 4.6f}, {0, -2, 18, 3}, {0, -12, 24, 0.3f}}, lit(0xb0f050));

    const Joint head = headOn(body, {0, 25, 42}, 28).scaled(1.12f);
    // The dark egg lies behind the face, with its front at z = 7 against 20 for the face, and
    // shows as a rim around it.
    head.egg({0, 0, -9}, {22, 22, 16}, kMane);
    ruff(head.at(0, -2, -2), 11, 17, 35, kMane);
    head.egg({0, 0, 4}, {17, 19, 16}, kFace);
    eyes(head, {7.5f, 5, 5, 4.2f, lit(0x60e070), Pupil::Round, 0.6f, 0.4f, kEyeWhite});
    mouth(head, {.y = -7, .width = 13, .gape = 9, .smile = 4, .teeth = 7});
    head.limb({{0, 4, 19, 2.2f}, {0, -2, 22, 3.6f}}, darker(kFace, 0.1f));
    for (const Joint& side : head.sides())
        horn(side, {{9, 16, 7, 4}, {14, 25, 9, 3}, {12, 34, 13, 0.3f}}, kBone);
}

void behemoth(const Joint& ground) {
    constexpr Coat kHide = 0x5c98b0, kMane = 0xf4a038;
    const Joint body = crouchOn(ground, 44).at(0, 0, -4);
    // One spine serves for chest, rump and tail. Its first bead does not sway, so the shoulders
    // stay steady under the head while the tail swings.
    const Spine spine =
        swaying(body, {{0, 14, 16, 32}, {0, 4, -18, 24}, {0, 0, -42, 11}, {4, -6, -60, 7}, {8, 8, -72, 4}}, {6, 0, 0});
    body.trunk(spine, kHide, lighter(kHide));
    // The stripes widen toward the back: the sine must exceed 1 at y = 13, so nothing shows below
    // that, but just 0.5 at y = 26. They repeat about every 15 units of z.
    body.paintWhere([](Vec3 p) { return p.y > 10 && std::sin(p.z * 0.42f) > 1.5f - p.y / 26; }, darker(kHide, 0.35f));
    fourLegs(ground, body, {{23, 6, 22}, {28, 0, 24}, 17, 10, kHide, Foot::Clawed, kHide, {5, 0, -3}, 9}, 15);
    // The row ends at 0.7 of the spine, short of the tail's tip. Each spike starts at y = -2,
    // under the skin, so that no gap shows at its base.
    alongBack(body, spine, 7, 0, 0.7f, [](const Joint& root) {
        root.limb({{0, -2, 0, 4.4f}, {0, 6, 1, 3}, {0, 14, 6, 0.2f}}, kBone);
    });
    bristle(body.at(spine.back().place), {5, 5, 5}, 7, 10, 0.8f, kMane);

    const Joint head = headOn(body, {0, 20, 50}, 14).scaled(1.1f);
    ruff(head.at(0, 5, -10), 12, 19, 38, kMane);
    head.block({}, {20, 18, 17}, lighter(kHide, 0.15f));
    eyes(head, {9.5f, 7.5f, 6, 5, lit(0xffe040), Pupil::Slit, 0.55f, 0.45f});
    jaws(head.at(0, -9, 9), 12, 12, 24, lighter(kHide, 0.5f), lighter(kHide, 0.5f));
    for (const Joint& side : head.sides()) {
        // The horns spread to x = 38 and then curve back in to 29 at the tips.
        horn(side, {{16, 14, -5, 8}, {32, 20, -6, 7}, {38, 34, 0, 5}, {29, 50, 8, 0.3f}}, kBone);
        side.limb({{11, -17, 18, 3.6f}, {18, -12, 26, 3}, {19, 1, 30, 0.3f}}, kBone);
    }
}

void chimera(const Joint& ground) {
    constexpr Coat kFur = 0xecb860, kGoat = 0xe8e8f0, kDrake = 0xe05048, kSnake = 0x58b868;
    const Joint body = lionBody(ground, kFur);
    const Spine tail =
        swaying(body, {{0, 4, -36, 5}, {8, -2, -60, 5}, {16, 12, -78, 4.6f}, {18, 32, -74, 4.4f}}, {5, 2, 3});
    body.trunk(tail, kSnake, kBone);
    snakeHead(body.at(tail.back().place).glance(70).scaled(1.7f), kSnake);

    // The goat and drake heads drift up and down with lags of 0.3 and 0.7, so they do not move in
    // step.
    const Joint goat = headOn(body, {27, 56 + 2 * body.wave(0.3f), 4}, 30).aside(22);
    // The last bead is found from the goat's own joint, so the neck follows the head as it nods.
    // The head joint must therefore exist before the neck is drawn.
    body.limb({{8, 8, 8, 12}, {22, 28, 2, 9}, {body.locate(goat, {0, -4, -3}), 8}}, kGoat);
    goat.egg({}, {13, 13, 13}, kGoat);
    goat.limb({{0, -3, 6, 9}, {0, -8, 17, 6}}, kGoat);
    eyes(goat, {7, 3, 4, 3.6f, lit(0xffb030)});
    goat.paint(ellipse({0, -6}, 3, 1.8f), 0x8c5068);
    goat.stroke(curve({{-5, -10}, {0, -11}, {5, -10}}), 1);
    goat.spike({0, -14, 14}, {0, -26, 14}, 3.6f, darker(kGoat, 0.15f));
    for (const Joint& side : goat.sides())
        horn(side, {{6, 10, 2, 5}, {13, 21, -3, 4.8f}, {21, 16, -9, 4}, {21, 4, -5, 3}, {22, 3, 5, 0.3f}}, 0x9c7860);

    const Joint drake = headOn(body, {-30, 52 + 2 * body.wave(0.7f), 28}, 0).aside(-130);
    // This neck runs from the head down to the chest, so here the first bead is the one tied to
    // the moving head.
    body.trunk({{body.locate(drake, {0, -3, -3}), 8}, {-22, 32, 12, 9}, {-8, 8, 14, 12}}, kDrake, 0xffe090);
    drake.egg({}, {13, 12, 13}, kDrake);
    eyes(drake, {0, 4.5f, 4.6f, 4, lit(0xffe840), Pupil::Slit, 0.5f, 0.5f, lit(0xffe840), 42});
    jaws(drake.at(0, -4, 7), 14, 7.5f, 26, kDrake, 0xffe090);
    for (const Joint& side : drake.sides())
        side.limb({{6, 8, -3, 3.8f}, {9, 17, -10, 2.8f}, {9, 26, -12, 0.3f}}, kBone);

    // The lion's head sits low and near the middle, between the goat at x = 27 and the drake at x
    // = -30.
    lionHead(headOn(body, {2, 14, 40}, 22).scaled(0.92f), kFur, 0x9c5430);
}

} // namespace assetgen::monsters
