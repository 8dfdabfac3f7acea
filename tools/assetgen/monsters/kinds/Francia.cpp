/*
 * Assembles an armoured giant outwards from one standing body joint. Wings, cloak and legs come
 * before the torso, and the arms are posed before the weapons, because the joints they return
 * carry the sword and the shield. Two helpers build shield and helmet in local coordinates, so the
 * caller decides position and size through the joint it passes. The coats at file level are shared
 * between these functions.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

namespace {

constexpr Coat kPlate = gloss(0xccd4f0), kMail = 0x545c8c, kRoyal = 0x3c58c8, kSoul = fire(0x30b8ff);

void greatShield(const Joint& shield) {
    const Path outline = symmetric({{0, 46, kCorner}, {12, 38}, {27, 39, kCorner}, {25, -10}, {0, -50, kCorner}});
    shield.plate(outline, 6, kGold);
    // Shrinking the same outline to 0.82 leaves a gold rim, about 5 wide at the sides (27 against
    // 22). The blue field is painted before the emblem that goes on top of it.
    shield.paintOutlined(outline.scaled(0.82), kRoyal);
    for (const Joint& side : shield.sides())
        side.paintOutlined(blob({{2, -4, kCorner},
                                 {7, 14},
                                 {19, 25, kCorner},
                                 {18, 8, kCorner},
                                 {14, 9},
                                 {13, -4, kCorner},
                                 {9, -1},
                                 {1, -28, kCorner}}),
                           kGold);
    shield.egg({0, 6, 6}, {6, 9, 4}, kSoul);
}

void helm(const Joint& head) {
    head.egg({0, 4, 0}, {19, 20, 19}, kPlate);
    head.limb({{0, -4, 3, 16}, {0, -15, 11, 7}}, kPlate);
    // A dark T-shaped opening. At x 9 it runs from about y -5.7 to 2.8, and the eyes below are set
    // there at y -1, so the two have to be moved together.
    head.paint(symmetric({{0, -2, kCorner},
                          {17, 7, kCorner},
                          {15, -3, kCorner},
                          {4, -8, kCorner},
                          {2.5f, -19, kCorner},
                          {0, -19, kCorner}}),
               kLine);
    eyes(head, {9, -1, 5, 3.2f, lit(0x58e0ff), Pupil::None, 0.5f, 0.5f});
    head.at(0, 12, 0).pitch(-4).hoop({}, 18.5f, 18.5f, 2.4f, kGold);
    // Five points stand 36 degrees apart across the front and three stand 45 apart behind.
    // Comparing with 0 is exact here because the list holds the literal 0.f; that point rises 10
    // higher.
    for (const float point : {-72.f, -36.f, 0.f, 36.f, 72.f, 135.f, 180.f, 225.f})
        head.turn(point).spike({0, 12, 18}, {0, point == 0 ? 38.f : 28.f, 22}, 4, kGold);
    head.egg({0, 13, 22}, {3.4f, 4.6f, 2.6f}, kSoul);
    flame(head.at(0, 14, -3).pitch(-14), 40, 0, kSoul);
    for (const Joint& side : head.sides())
        horn(side, {{16, 3, -2, 6}, {32, 7, -4, 5.2f}, {40, 22, -4, 3.8f}, {35, 42, 0, 0.3f}}, kGold);
}

} // namespace

/// A crowned suit of winged armour with nothing inside but blue fire.
void francia(const Joint& ground) {
    const Joint body = standOn(ground, 72, 2.4f);
    for (const Joint& side : body.sides())
        featherWing(side.at(16, 56, -22).roll(8), 136, 6, 0xd8e0f8, kRoyal);
    cloth(body.at(0, 66, -8), {22, 48, 126, kCrimson, 6, 12, 160, 4});
    legs(ground, body, {{15, 0, 0}, {28, 0, 0}, 15, 10, kPlate, Foot::Clawed, kMail, {3, 0, 6}, 16});
    // Each shin gets a gold chevron. The band is centred on y -40 at x 21 and climbs half a unit
    // per unit sideways, so at x 29 it covers -39 to -33.
    body.paintWhere([](Vec3 p) { return std::abs(p.y + 40 - 0.5f * std::abs(std::abs(p.x) - 21)) < 3; }, kGold);
    body.limb({{0, 4, 0, 20}, {0, 26, 0, 21}}, kMail);
    body.stripes({0, 6, 0}, 0.3f, darker(kMail));
    cloth(body.at(0, 10, 0), {22, 35, 42, kRoyal, 8, 6});
    body.paintWhere([](Vec3 p) { return p.y < -21; }, kGold);
    belt(body.at(0, 11, 0).scaled(1.6f), 14, 13, kLeather, kGold);
    body.egg({0, 48, 1}, {34, 26, 25}, kPlate);
    for (const Joint& side : body.sides()) {
        side.stroke(curve({{0, 27}, {14, 36}, {30, 38}}), 3, kGold);
        side.stroke(curve({{7, 52}, {17, 60}, {27, 58}}), 3, kGold);
    }
    body.at(0, 48, 24).pitch(90).hoop({}, 9, 9, 2.4f, kGold);
    // Pulses between 7.4 and 8.6 as wave goes from -1 to 1, so the fire stays within the ring of 9
    // around it.
    body.ball({0, 48, 23}, 8 + 0.6f * body.wave(), kSoul);
    body.hoop({0, 72, 1}, 15, 15, 4.5f, kGold);

    const auto grips = arms(body, {{38, 58, 0}, {13, -22, 0}, {20, -28, 24}, 10, 9, kMail, Hand::Fist, kPlate, 7});
    for (const Joint& side : body.sides()) {
        pauldron(side.at(22, 4, 0).roll(-24), 15, kPlate, kGold);
        pauldron(side.at(42, 62, 0), 21, kPlate, kGold);
        side.limb({{48, 74, 0, 6}, {58, 84, 0, 4}, {60, 98, 0, 0.3f}}, kGold);
    }
    const Joint blade = grips[1].roll(-13).pitch(8).squared(-25);
    sword(blade, 128, 10, lit(0xb8f0ff), kGold);
    greatShield(grips[0].at(0, -6, 12).turn(28));
    helm(headOn(body, {0, 96, 5}).pitch(-5).scaled(1.2f));
}

} // namespace assetgen::monsters
