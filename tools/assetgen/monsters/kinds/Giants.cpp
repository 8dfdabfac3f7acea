/*
 * Models three giants that stand on their own feet: each body joint comes from standOn, and legs
 * gets both that joint and the ground. Torsos are stacked from overlapping eggs or made by brawn,
 * with dress laid over them afterwards. Where one hand holds a weapon the two arms are posed
 * separately, and the weapon is built on the joint returned for that hand, so it follows the grip.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void cyclops(const Joint& ground) {
    constexpr Coat kSkin = 0xf0a870, kPelt = 0xf0c850;
    const Joint body = standOn(ground, 30);
    body.egg({0, 20, 2}, {28, 25, 24}, kSkin);
    body.egg({0, 38, -2}, {29, 17, 20}, kSkin);
    body.paint(ellipse({0, 19}, 18, 15), lighter(kSkin, 0.3f));
    body.stroke(curve({{-2, 16}, {0, 14}, {2, 16}}), 1.2f);
    legs(ground, body, {{13, 0, 0}, {18, 0, 0}, 11, 8, kSkin, Foot::Bare});
    cloth(body.at(0, 9, 1), {26, 30, 22, kPelt, 8, 7});
    body.spots(9, 3, kLeather);
    body.at(0, 29, 0).roll(42).hoop({}, 32, 25.5f, 2.8f, kLeather);
    arm(body, {{29, 40, 0}, {12, -15, -2}, {14, -29, 8}, 10, 8, kSkin});
    const Joint maul =
        arm(body.mirrored(), {{29, 40, 0}, {11, -15, 2}, {20, -14, 17}, 10, 8, kSkin, Hand::Fist, kSkin, 10}).roll(-12);
    maul.limb({{0, -18, 0, 3.4f}, {0, 52, 0, 3.4f}}, kWood);
    maul.squared(-25).block({0, 39, 0}, {19, 12, 12}, 0xa4a8b8);
    maul.cracks(15, 1.1f, 0x606078);
    // squared(-25) is repeated so that the test runs in the same axes as the block above. The
    // strap then covers the middle 8 of its width of 38; a different angle here would set it
    // askew.
    maul.squared(-25).paintWhere([](Vec3 p) { return std::abs(p.x) < 4; }, kLeather);

    const Joint head = headOn(body, {0, 68, 9});
    head.egg({0, 3, 0}, {21, 21, 20}, kSkin);
    head.block({0, -11, 4}, {19, 11, 16}, kSkin);
    eye(head, {0, 5, 12.5f, 11, lit(0x30a0e8), Pupil::Round, 0.2f, 0.6f, kEyeWhite});
    mouth(head, {.y = -11, .width = 13, .gape = 6.5f, .smile = -2});
    for (const Joint& side : head.sides()) {
        side.spike({9, -17, 19}, {11, -7, 22}, 2.8f, kBone);
        pointedEar(side.at(19, 0, 0).roll(10), 13, 5, kSkin, darker(kSkin));
    }
    horn(head, {{0, 20, 5, 6.5f}, {0, 30, 7, 4.4f}, {0, 40, 3, 0.3f}}, kBone);
}

void snowMan(const Joint& ground) {
    constexpr Coat kSnow = 0xf4faff, kIce = gloss(0x98e8ff), kCoal = 0x403c58, kCarrot = 0xff8428;
    const Joint body = standOn(ground, 16).pitch(3);
    legs(ground, body, {{15, 2, 0}, {19, 0, 2}, 11, 9, kSnow, Foot::Bare, kSnow, {}, 8});
    body.egg({0, 18, 0}, {32, 25, 28}, kSnow);
    body.egg({0, 47, 0}, {29, 21, 24}, lighter(kSnow, 0.1f));
    // Each z follows the ball behind it: at y 45 the upper ball reaches 23.9, and at y 20 the
    // lower one reaches 27.9. Changing a radius means moving the buttons too, or they sink or
    // float.
    for (const Vec3 button : {Vec3{0, 45, 24}, Vec3{0, 33, 25}, Vec3{0, 20, 28}})
        body.rock(button, {4, 4, 3}, kCoal);
    arms(body, {{28, 51, 0}, {15, -12, 0}, {20, -27, 12}, 10, 10, kSnow});
    for (const Joint& side : body.sides()) {
        side.crystal({29, 56, -4}, {43, 84, -8}, 6.5f, kIce);
        side.crystal({35, 52, -2}, {57, 68, -2}, 5, kIce);
    }
    body.at(0, 63, 3).pitch(8).hoop({}, 20, 19, 5, kCrimson);
    body.limb(swaying(body, {{10, 63, -16, 5}, {15, 50, -27, 5.5f}, {17, 32, -33, 6}}, {4, 0, 2}), kCrimson);

    const Joint head = headOn(body, {0, 84, 6});
    head.egg({}, {25, 22, 22}, kSnow);
    eyes(head, {10, 5, 6.4f, 6, lit(0x38b8ff), Pupil::Round, 0.55f, 0.45f, lit(0xc8f4ff)});
    mouth(head, {.y = -9, .width = 16, .gape = 8, .smile = 5, .teeth = 6, .inside = lit(0x28407c)});
    head.turn(-14).spike({0, -1, 19}, {0, 1, 48}, 5, kCarrot);
    const Joint pail = head.at(3, 16, -3).roll(-14);
    pail.lathe(curve({{0, 19}, {12, 19, kCorner}, {16, 0}}), kIron);
    // Edges the mouth of the upturned pail: the turned profile ends at radius 16 and y 0, where
    // this hoop of the same radius runs.
    pail.hoop({}, 16, 16, 1.8f, kSteel);
}

void gigantes(const Joint& ground) {
    constexpr Coat kSkin = 0x8c9cd8, kBeard = 0xf08434, kMarble = 0xf0ead8;
    const Joint body = standOn(ground, 42);
    brawn(body, 34, 56, kSkin, lighter(kSkin, 0.25f));
    legs(ground, body, {{13, 0, 0}, {21, 0, 0}, 13, 8, kSkin, Foot::Boot, kLeather, {3, 0, 4}, 13});
    cloth(body.at(0, 9, 0), {23, 29, 27, 0xb84048, 10, 4});
    belt(body.at(0, 9, 0).scaled(1.4f), 17, 14.5f, kLeather, kGold);
    const Joint fist = arm(body, {{35, 45, 0}, {14, -17, -3}, {16, -34, 8}, 13, 9, kSkin});
    fist.at(0, 11, -4).pitch(-25).hoop({}, 10, 10, 3.4f, kIron);
    // The roll comes before the step down, so the three links swing as one stiff line about their
    // top, between 3 and 21 degrees. Each is 7 lower and turned a further 90, so neighbours
    // interlock.
    for (const float link : {0.f, 1.f, 2.f})
        fist.at(11, 8, -3)
            .roll(12 + 9 * fist.wave(0.3f))
            .at(0, -7 * link, 0)
            .turn(90 * link)
            .pitch(90)
            .hoop({}, 2.6f, 4.2f, 1.2f, kIron);

    // It carries a temple column the way others carry a club.
    const Joint column =
        arm(body.mirrored(), {{35, 45, 0}, {13, -17, 3}, {18, -16, 22}, 13, 9, kSkin, Hand::Fist, kSkin, 7})
            .at(4, 0, -7)
            .roll(-8)
            .pitch(-10);
    column.lathe(curve({{0, -26}, {9, -23, kCorner}, {10, 56}}), kMarble);
    // Ten is a whole number, so the flutes meet without a seam round the column, and each dark
    // stripe takes about a third of its period.
    column.paintWhere([](Vec3 p) { return std::sin(10 * std::atan2(p.x, p.z)) > 0.55f; }, darker(kMarble));
    column.hoop({0, 52, 0}, 11, 11, 3, kGold);
    // Spans y 54 to 64 and so covers the upper end of the column at 56, where the turned profile
    // stops short of the axis.
    column.block({0, 59, 0}, {16, 5, 16}, kMarble);

    const Joint head = headOn(body, {0, 71, 9}).scaled(1.15f);
    ruff(head.at(0, 1, -5), 10, 12, 24, kBeard);
    head.egg({0, 2, -5}, {16, 16, 14}, kBeard);
    head.block({0, 0, 2}, {14, 15, 13}, kSkin);
    eyes(head, {6.5f, 3.5f, 4.2f, 3.4f, lit(0xfff8c0), Pupil::None});
    head.egg({0, -1.5f, 16}, {3.6f, 4, 3.4f}, darker(kSkin, 0.1f));
    // Wave enters just the last point, by up to 1 sideways, so the beard's tip sways while its
    // root stays on the chin.
    head.limb({{0, -12, 7, 12}, {0, -23, 14, 9}, {head.wave(0.3f), -38, 19, 0.5f}}, kBeard);
    mouth(head, {.y = -9, .width = 6.5f, .gape = 5, .smile = -2, .teeth = 4});
    for (const Joint& side : head.sides())
        side.limb({{2, -6, 18, 2.6f}, {9, -8, 17, 3.4f}, {15, -17, 14, 0.4f}}, lighter(kBeard, 0.2f));
    head.hoop({0, 11, 1}, 14.5f, 14, 2.2f, kGold);
    // The gaps are 70, 70, 75, 70 and 75 degrees, which add up to the full circle.
    for (const float point : {-70.f, 0.f, 70.f, 145.f, 215.f})
        head.turn(point).spike({0, 12, 14}, {0, 24, 16}, 3.4f, kGold);
}

} // namespace assetgen::monsters
