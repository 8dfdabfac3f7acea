/*
 * Models four winged creatures, each starting from one body joint to which wings, limbs and head
 * are fixed. Those that hover let their legs dangle, while the cockatrice stands and gives its
 * legs both ground and body. Movement comes from reading a joint's wave, cycle or bob while the
 * shapes are laid out. Parts that touch a moving one are placed from its joint or its spine, so
 * they keep contact.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void bat(const Joint& ground) {
    constexpr Coat kFur = 0xa88c98;
    const Joint body = hoverOver(ground, 5);
    for (const Joint& side : body.sides())
        batWing(side.at(12, 2, -6), 78, 26, darker(kFur), 0xe078a0);
    danglingLegs(body, {{7, -20, 0}, {9, -33, -2}, 4.5f, 2.4f, darker(kFur), Foot::Talon});
    body.egg({0, -10, 0}, {15, 18, 14}, kFur);
    body.paint(ellipse({0, -10}, 9, 12), 0xf0e4d8);

    const Joint head = headOn(body, {0, 16, 6});
    for (const Joint& side : head.sides()) {
        pointedEar(side.at(10, 10, -2).roll(58), 36, 11, kFur, 0xf8a8b8);
        side.spike({17, -5, 0}, {29, -9, 0}, 6, kFur);
    }
    head.egg({}, {22, 18, 18}, kFur);
    eyes(head, {10, 3.5f, 6, 6, lit(0xffe040)});
    mouth(head, {.y = -7, .width = 11, .gape = 7, .fangs = 8});
    head.at(0, -2, 18).plate(symmetric({{0, 5, kCorner}, {4.4f, -0.5f}, {0, -3}}), 3, 0xf8a8b8);
    // The nostrils sit on the nose plate, which covers y 3 down to -5 here. At x 1.8 with radius
    // 0.9, each keeps 0.9 clear of the middle.
    for (const Joint& side : head.sides())
        side.paint(circle({1.8f, -2.5f}, 0.9f), kLine);
}

void beezMan(const Joint& ground) {
    constexpr Coat kHoney = 0xffcc34, kBand = 0x54405c, kWing = 0xd8f4ff;
    const Joint body = hoverOver(ground, 3);
    for (const Joint& side : body.squared(26).sides())
        for (const float pair : {0.f, 1.f}) {
            // Four beats per cycle, a whole number, so the wings end where they began. Both pairs
            // get the same value.
            const float buzz = std::cos(4 * kTurn * side.cycle());
            // The first pair rests at roll 30 and scale 0.88, the second at -8 and 0.6; buzz
            // swings either by up to 9 degrees.
            const Joint wing = side.at(5, 6, -10).turn(8).roll(30 - 38 * pair + 9 * buzz).scaled(0.88f - 0.28f * pair);
            wing.beginPart();
            wing.plate(blob({{0, 0, kCorner}, {34, 13}, {62, 8}, {58, -8}, {30, -9}}), 1.5f, gloss(kWing.rgb));
            wing.stroke(line({6, 0}, {48, 2}), 1.5f, 0x88b8dc);
        }
    const Joint tail = body.at(0, -12, -5).pitch(42 + 7 * body.wave(0.25f));
    tail.egg({0, -19, 0}, {17, 23, 17}, kHoney);
    tail.stripes({0, 13, 0}, 0.45f, kBand);
    // Starts at y -39, just inside the abdomen, whose lower end is at -42. Both hang from tail, so
    // the sting swings with it and no gap opens.
    tail.spike({0, -39, 0}, {0, -58, 4}, 4.5f, kSteel);
    danglingLegs(body, {{7, -10, 5}, {10, -36, 12}, 3.6f, 2.8f, kBand, Foot::Boot, kHoney, {3, 3, 8}});
    body.egg({}, {12, 14, 11}, kBand);
    ruff(body.at(0, 10, 0).pitch(80), 10, 9, 19, 0xfff4d8);
    const Joint spear =
        arms(body, {{11, 5, 0}, {10, -8, 2}, {18, -5, 13}, 3, 3.2f, kBand, Hand::Fist, kHoney, 6})[1].roll(-24).pitch(
            22);
    spear.limb({{0, -28, 0, 1.7f}, {0, 24, 0, 1.7f}}, kWood);
    spear.spike({0, 25, 0}, {0, 52, 0}, 5.5f, kSteel);

    const Joint head = headOn(body, {0, 29, 4});
    head.egg({}, {19, 17, 17}, kHoney);
    mouth(head, {.y = -9, .width = 7, .gape = 4.5f, .smile = -1, .fangs = 5});
    // The dark cap starts at y 9 in the middle of the brow, climbs to 14 at x 10, and dips towards
    // the back, where a z of -10 brings the limit down to -1.
    head.paintWhere([](Vec3 p) { return p.y > 9 + std::abs(p.x) * 0.5f + std::min(p.z, 0.f); }, kBand);
    for (const Joint& side : head.sides()) {
        side.at(10, 2, 11).roll(-32).egg({}, {7, 9.5f, 6.5f}, gloss(0xe0384c));
        const Spine feeler = swaying(side, {{5, 15, 4, 1.4f}, {9, 26, 6, 1.2f}, {17, 28, 13, 1.2f}}, {0, 3, 0}, 0.2f);
        side.limb(feeler, kBand);
        side.ball(feeler.back().place, 3.2f, kHoney);
    }
}

void harpy(const Joint& ground) {
    constexpr Coat kSkin = 0xfcd4b0, kPlume = 0x48c0b8, kTips = 0xfff4dc, kHair = 0xf07838;
    const Joint body = hoverOver(ground);
    for (const Joint& side : body.sides())
        featherWing(side.at(10, 8, -2).roll(-6), 76, 18, kPlume, kTips);
    for (const float fan : {-30.f, 30.f, 0.f})
        feather(body.at(0, -14, -6).pitch(-128 + 8 * body.wave(0.3f)).roll(fan), 42, 7, darker(kPlume), kHair);
    danglingLegs(body, {{7, -18, 2}, {12, -42, 8}, 4, 3, 0xf8c040, Foot::Talon, 0xf8c040, {1, 0, -4}});
    body.limb({{0, 8, 0, 10}, {0, -8, 0, 8}}, kSkin);
    body.egg({0, 4, 2}, {12, 7.5f, 10}, kTips);
    cloth(body.at(0, -7, 0), {9, 17, 21, kPlume, 8, 8});

    const Joint head = headOn(body, {0, 34, 3}, 12).pitch(-8).scaled(1.3f);
    fairFace(head, kSkin, lit(0xe08810));
    head.egg({0, 4, -5}, {19, 17, 17}, kHair);
    ruff(head.at(0, 1, -9), 9, 13, 28, kHair);
    // The strands spread outwards as they fall, and the outer two end at z 12.7 against 16 for the
    // middle one, following the round of the forehead.
    for (const float x : {-10.f, 0.f, 10.f})
        head.limb({{x * 0.5f, 16, 6, 6}, {x, 11, 13, 4.6f}, {x * 1.3f, 6.5f, 16 - std::abs(x) / 3, 0.3f}}, kHair);
    for (const Joint& side : head.sides())
        feather(side.at(15, 3, 3).roll(-42), 24, 4.6f, kPlume, kTips);
}

void cockatrice(const Joint& ground) {
    constexpr Coat kPlume = 0xfaf0d8, kScale = 0x68b858, kBeak = gloss(0xffbc30), kComb = 0xf03c40;
    const Joint body = standOn(ground, 46);
    legs(ground, body, {{11, -6, 0}, {14, 0, 4}, 5, 3.6f, kBeak, Foot::Talon, kBeak, {0, 0, -7}, 14});
    const Spine tail = swaying(
        body, {{0, 2, -10, 18}, {0, -12, -38, 12}, {4, -22, -62, 8}, {8, -14, -84, 5.5f}, {8, 6, -88, 3}}, {9, 0, 0});
    body.trunk(tail, kScale, 0xe8e890);
    body.cracks(7, 1.2f, darker(kScale));
    alongBack(body, tail, 6, 0.15f, 0.85f, [&](const Joint& root) { fin(root, 10, kComb); });
    barb(tipOf(body, tail), 17, kComb);
    body.egg({0, 6, 2}, {22, 22, 26}, kPlume);
    for (const Joint& side : body.sides()) {
        side.egg({13, -9, 0}, {9, 13, 11}, kPlume);
    }
    for (const Joint& side : body.squared(28).sides())
        batWing(side.at(14, 18, -4).roll(20), 54, 13, kScale, 0xf0b058);
    const Joint head = headOn(body, {0, 55, 22 + 4 * body.bob(0.25f)}, 6).scaled(1.15f);
    // locate gives the head's underside in body coordinates, so the neck stretches after the head
    // as it bobs. head therefore has to be made first.
    body.limb({{0, 16, 12, 14}, {body.locate(head, {0, -6, -2}), 10}}, kPlume);
    cloth(body.at(0, 42, 18).pitch(16), {11, 21, 25, 0xf09838, 9, 10, 360, 1});
    head.egg({}, {14, 14, 15}, kPlume);
    eyes(head, {0, 3, 5.4f, 5.4f, lit(0xff5030), Pupil::Slit, 0.5f, 0.5f, lit(0xffe860), 48});
    head.limb({{0, -1, 11, 6.4f}, {0, -1, 21, 4.6f}, {0, -7, 29, 0.4f}}, kBeak);
    // The lower beak opens between 19 and 37 degrees as wave goes from -1 to 1.
    head.at(0, -6, 9).pitch(28 + 9 * head.wave()).spike({}, {0, 0, 16}, 4.4f, darker(kBeak, 0.15f));
    for (const Joint& side : head.sides())
        side.egg({3.5f, -16, 9 + side.wave(0.3f)}, {3.4f, 7, 4}, kComb);
    // The comb is four flattened lobes 30 degrees apart. Their length falls off with the lean: the
    // one at 2 reaches almost 24, the one at -58 about 19.9.
    for (const float lean : {32.f, 2.f, -28.f, -58.f})
        head.scaled(0.7f, 1, 1)
            .pitch(lean + 4 * head.wave(0.4f))
            .limb({{0, 11, 0, 5}, {0, 24 - std::abs(lean) / 14, 0, 4.8f}}, kComb);
}

} // namespace assetgen::monsters
