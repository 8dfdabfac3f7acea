/*
 * Models four fighters and spellcasters standing on the caller's ground joint. The order is much
 * the same throughout: body joint, torso and legs, clothing, arms, then the head with its details.
 * The joints returned for the hands are turned and passed to the functions that make axe, sword,
 * shield or flame, so equipment follows the arm's motion. Clothing pieces at the waist share one
 * offset from the body and are layered by their radii, which therefore have to be changed
 * together.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void warLion(const Joint& ground) {
    constexpr Coat kFur = 0xf4bc58, kMane = 0xc05828, kTabard = 0x3c70d0;
    const Joint body = standOn(ground, 34);
    brawn(body, 24, 42, kFur, lighter(kFur));
    legs(ground, body, {{10, 0, 0}, {17, 0, 0}, 10, 6.5f, kFur});
    const Spine tail =
        swaying(body, {{0, 2, -10, 3}, {12, -10, -26, 2.6f}, {28, -4, -34, 2.4f}, {33, 10, -34, 2.4f}}, {6, 0, 0});
    body.limb(tail, kFur);
    tipOf(body, tail).limb({{0, 0, 0, 3}, {0, 6, 0, 5.5f}, {0, 17, 0, 0.3f}}, kMane);
    cloth(body.at(0, 7, 0), {17, 23, 22, kTabard, 8, 3});
    belt(body.at(0, 7, 0), 17, 14, kLeather, kGold);
    body.at(0, 25, 0).roll(-40).hoop({}, 24, 16.5f, 2.4f, kLeather);
    // The arms differ, so each is made by its own call: this one is left open with claws, while
    // the mirrored one closes into a fist and returns the joint for the axe.
    arm(body, {{25, 33, 0}, {11, -12, -2}, {13, -24, 8}, 8.5f, 6.5f, kFur, Hand::Claws});
    const Joint grip =
        arm(body.mirrored(), {{25, 33, 0}, {10, -12, 2}, {22, -12, 15}, 8.5f, 6.5f, kFur, Hand::Fist, kFur, 10});
    battleAxe(grip.roll(-14).pitch(6).squared(-25), 56);
    for (const Joint& side : body.sides())
        pauldron(side.at(28, 35, 0), 12, kSteel, kGold);
    lionHead(headOn(body, {0, 62, 8}), kFur, kMane);
}

void warWolf(const Joint& ground) {
    constexpr Coat kFur = 0x8c98b8, kPale = 0xe4e8f0;
    // The whole trunk leans forward by 20 degrees. The waistcloth and the head each pitch by -20
    // to cancel this, so the cloth hangs straight and the face looks ahead; a new lean needs all
    // three changed.
    const Joint body = standOn(ground, 38, 2.5f).pitch(20);
    brawn(body, 24, 44, kFur, kPale);
    legs(ground, body, {{9, 0, 0}, {19, 0, 0}, 9, 5, kFur, Foot::Clawed, kFur, {3, 0, 11}, 14});
    cloth(body.at(0, 7, 0).pitch(-20), {15, 23, 21, 0x8c4c78, 7, 9});
    body.limb(swaying(body, {{0, 2, -10, 4}, {6, -4, -28, 10}, {12, 2, -44, 9}, {14, 16, -54, 0.4f}}, {9, 0, 0}), kFur);
    // The tail's last two points lie at z = -44 and -54 and nothing else modelled here reaches
    // that far back, so this colours just the tail's tip.
    body.paintWhere([](Vec3 p) { return p.z < -45; }, kPale);
    bristle(body.at(0, 32, -4).pitch(-50), {21, 13, 14}, 11, 14, 0.5f, darker(kFur, 0.2f));
    arms(body, {{24, 34, 0}, {16, -12, 0}, {24, -12, 20}, 8, 6.4f, kFur, Hand::Claws, kFur, 24});

    const Joint head = headOn(body, {0, 55, 12}, -4).pitch(-20);
    ruff(head.at(0, -3, -5), 10, 13, 28, kFur);
    for (const Joint& side : head.sides())
        pointedEar(side.at(10, 10, -2).roll(64), 27, 7.5f, kFur, 0xe8a0b0);
    head.egg({}, {19, 17, 17}, kFur);
    eyes(head, {9, 5.5f, 5.4f, 4.4f, lit(0xffd020), Pupil::Round, 0.6f, 0.4f});
    jaws(head.at(0, -6, 10), 19, 8.5f, 28, kPale, kPale);
    head.egg({0, 0, 34}, {4.4f, 3.4f, 3.4f}, gloss(0x3c3050));
}

void gladiator(const Joint& ground) {
    constexpr Coat kSkin = 0xe0a070, kBronze = gloss(0xe8a840);
    const Joint body = standOn(ground, 36);
    brawn(body, 23, 42, kSkin, lighter(kSkin, 0.18f));
    legs(ground, body, {{9, 0, 0}, {16, 0, 0}, 9, 5.8f, kSkin, Foot::Boot, kBronze});
    cloth(body.at(0, 7, 0), {16, 22, 22, kCrimson, 8, 2});
    // The leather has the larger upper radius, 17.5 against 16, and so lies outside the crimson
    // cloth. It drops 16 instead of 22, leaving a strip of crimson showing below.
    cloth(body.at(0, 7, 0), {17.5f, 23, 16, kLeather, 10, 7, 360, 1});
    belt(body.at(0, 7, 0).scaled(1.2f), 14, 12, kLeather, kBronze);
    body.at(0, 25, 0).roll(-40).hoop({}, 23, 16, 2.2f, kLeather);
    const auto grips = arms(body, {{24, 33, 0}, {10, -12, 0}, {17, -13, 15}, 8, 5.6f, kSkin, Hand::Fist, kSkin, 12});
    // A single guard, put on the mirrored side by hand instead of through sides().
    pauldron(body.mirrored().at(26, 36, 0), 13, kBronze, kSteel);
    sword(grips[1].roll(-24).pitch(14).squared(-25), 54, 6, kSteel, kBronze);
    roundShield(grips[0].at(0, 0, 8).turn(34), 22, kCrimson, kBronze);

    const Joint head = headOn(body, {0, 60, 4}, 10).scaled(1.1f);
    head.egg({0, 2, 0}, {18, 18, 18}, kBronze);
    head.block({0, -8, 2}, {15.5f, 11, 15}, kBronze);
    // Half of a T-shaped opening, completed by mirroring: a slit across the eyes between about y =
    // 6 and -6, then a strip 3.4 to either side of the middle down to -20. The eyes drawn next, 8
    // out from the centre, fall within the slit.
    head.paint(symmetric({{0, -1, kCorner},
                          {2, 3, kCorner},
                          {14, 6, kCorner},
                          {13, -3, kCorner},
                          {4, -6, kCorner},
                          {3.4f, -20, kCorner},
                          {0, -20, kCorner}}),
               kLine);
    eyes(head, {8, 0, 4.2f, 3.2f, lit(0xfff0a0), Pupil::None});
    head.at(0, 9, 0).pitch(-10).hoop({}, 17.5f, 17.5f, 1.8f, lighter(kBronze));
    // The quarter turn sets the flat plate edge-on to the face, so its outline runs from front to
    // back over the helmet.
    const Joint crest = head.at(0, 6, -2).glance(-24).turn(-90).roll(2 * head.bob(0.3f));
    crest.plate(
        blob({{14, 10, kCorner}, {21, 21, kCorner}, {2, 31}, {-22, 24}, {-33, 0}, {-28, -18, kCorner}, {-15, -3}}),
        6.5f, kCrimson);
    // The angle around the crest's origin makes 26 stripes to a full turn, one about every 13.8
    // degrees, each dark for roughly 4 of them. A whole number of stripes is needed for the
    // pattern to close where atan2 jumps from one end of its range to the other.
    crest.paintWhere([](Vec3 p) { return std::sin(26 * std::atan2(p.x, p.y)) > 0.6f; }, darker(kCrimson));
}

void druid(const Joint& ground) {
    constexpr Coat kRobe = 0x80587c, kLeaf = 0x98c048, kMagic = fire(0x40e070);
    const Joint body = standOn(ground, 36, 1.3f).pitch(4);
    legs(ground, body, {{6, 0, -2}, {10, 0, 4}, 3, 4.6f, kRobe, Foot::Boot, kLeather, {}, 7});
    // The robe starts at y = 36 and drops 65, to about -29. The body stands 36 above the ground,
    // so just the boots show. The gold band painted next lies a little above this hem.
    cloth(body.at(0, 36, 0), {13, 29, 65, kRobe, 9, 6, 360, 1});
    body.paintWhere([](Vec3 p) { return p.y < -17 && p.y > -22; }, kGold);
    body.hoop({0, 6, 0}, 22, 19, 1.8f, 0xd8c088);
    const auto grips = arms(body, {{16, 30, 0}, {11, -11, 3}, {21, -9, 14}, 6, 6, kRobe, Hand::None, kRobe, 8});
    // The arms were made with Hand::None, so these balls serve as the hands.
    for (const Joint& grip : grips)
        grip.ball({0, 0, 1}, 4.8f, 0xb8c0a8);
    flame(grips[0].at(2, 7, 2), 20, 0, kMagic);
    const Joint staff = grips[1].at(1, 0, 2).roll(-7).squared(-25);
    // The upper points curl around (-1, 45), where the orb goes, at distances of about 11 to 14.
    // The orb grows to 6.8 at most if wave() stays within 1, so it does not touch the wood.
    staff.limb({{0, -50, 0, 2},
                {1, -10, 0, 2.6f},
                {-1, 26, 0, 2.8f},
                {9, 38, 0, 3.2f},
                {9, 54, 0, 3},
                {-4, 59, 0, 2.4f},
                {-11, 50, 0, 0.6f}},
               kWood);
    staff.ball({-1, 45, 0}, 6 + 0.8f * staff.wave(), kMagic);
    // Turning before stepping out by 9 spreads the leaves in a ring, 32.7 degrees apart. The
    // counter is a float, so the division by 11 keeps its fraction and the ring closes evenly.
    // Each leaf is 0.03 darker than the last, ending at 0.3.
    for (const float leaf : countTo(11))
        feather(body.at(0, 41, 0).turn(leaf * 360 / 11).at(0, 0, 9).pitch(132), 25, 7.5f, darker(kLeaf, 0.03f * leaf),
                0xe0a040);

    const Joint head = headOn(body, {0, 56, 4});
    head.egg({}, {20, 20, 19}, kRobe);
    head.limb({{0, 8, -6, 13}, {0, 10, -20, 7}, {2 * head.wave(), -2, -30, 0.5f}}, kRobe);
    head.paintOutlined(symmetric({{0, 13, kCorner}, {11, 6}, {14, -7}, {0, -17}}), lit(0x281c38));
    eyes(head, {6.4f, 0, 4.2f, 3.8f, lit(0x80ff90), Pupil::None});
    head.limb(swaying(head, {{0, -13, 13, 8}, {0, -24, 18, 7}, {0, -42, 21, 0.4f}}, {2, 0, 0}), 0xe8e8dc);
    for (const Joint& side : head.sides()) {
        side.limb({{1, -7, 19, 2.4f}, {8, -9, 18, 3}, {13, -18, 16, 0.3f}}, 0xfffff4);
        // The main beam of an antler. The two branches below start at (17, 20) and (23, 27),
        // points lying on or close to this beam, so they must move with it to stay attached.
        side.limb({{10, 14, 0, 3.2f}, {21, 24, 0, 2.8f}, {27, 35, 0, 2.2f}, {24, 47, 0, 0.4f}}, kBone);
        side.limb({{17, 20, 0, 2.4f}, {13, 30, 2, 1.8f}, {12, 38, 3, 0.3f}}, kBone);
        side.limb({{23, 27, 0, 2.4f}, {33, 29, 0, 1.8f}, {39, 37, 0, 0.3f}}, kBone);
    }
}

} // namespace assetgen::monsters
