/*
 * Models four fiends, each built around one body joint. Three take that joint from hoverOver,
 * while medusa places hers directly from the ground joint, whose coordinates her coils also use.
 * Where a torso is built upwards from the hips, the joint is first lowered by 16, and later
 * positions count from there. Finish such as moss, cracks or paint is applied straight after the
 * shape it belongs to.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

namespace {

// The spine is laid out relative to the rump, so tipOf must be given that same joint; handing it
// body would put the barb off by root.
void devilTail(const Joint& body, Vec3 root, Coat coat, Coat tip) {
    const Joint rump = body.at(root);
    const Spine tail =
        swaying(rump, {{0, 0, 0, 3}, {8, -16, -14, 2.4f}, {24, -20, -22, 2}, {36, -10, -24, 1.8f}}, {3, 5, 0});
    rump.limb(tail, coat);
    barb(tipOf(rump, tail), 13, tip);
}

} // namespace

void lilith(const Joint& ground) {
    constexpr Coat kSkin = 0xffd4bc, kGown = 0x7848b8, kHair = 0xf868b0;
    const Joint body = hoverOver(ground, 3);
    for (const Joint& side : body.sides())
        batWing(side.at(6, 6, -10).roll(-4), 80, 17, 0x504070, 0xb888f0);
    devilTail(body, {0, -12, -6}, 0x504070, kHair);
    danglingLegs(body, {{5, -16, 0}, {5, -42, -4}, 5.5f, 2.8f, kSkin, Foot::Boot, 0x504070, {0, 0, 7}});
    body.limb({{0, 6, 0, 9.5f}, {0, -8, 0, 7}}, kGown);
    // The tube reaches up to about y 15.5 (6 plus its radius of 9.5), so this turns its top into
    // bare shoulders and leaves the gown below 9. The skirt is added afterwards and keeps its own
    // coat.
    body.paintWhere([](Vec3 p) { return p.y > 9; }, kSkin);
    cloth(body.at(0, -7, 0), {7, 19, 24, kGown, 7, 7});
    belt(body.at(0, -7, 0).scaled(0.7f), 11, 10, kGold, gloss(kHair.rgb));
    arm(body, {{10, 10, 0}, {10, -8, -2}, {2, -16, 5}, 3, 2.6f, kSkin, Hand::Fist, kSkin, 3});
    // The second arm gets its own pose through mirrored(). The joint it returns is at the hand,
    // which is how the heart below follows the palm.
    const Joint palm =
        arm(body.mirrored(), {{10, 10, 0}, {8, -8, 6}, {17, -5, 17}, 3, 2.6f, kSkin, Hand::Fist, kSkin, 4});
    // Hovers 10 to 14 above the hand as wave goes from -1 to 1. symmetric takes half an outline
    // that begins and ends on x 0, where kCorner keeps the notch and the point sharp.
    palm.at(3, 12 + 2 * palm.wave(), 3)
        .squared(-25)
        .plate(symmetric({{0, 3, kCorner}, {4, 7}, {7.5f, 2}, {0, -7, kCorner}}), 3, fire(0xff4890));

    const Joint head = headOn(body, {0, 34, 2}, 12).pitch(-8).scaled(1.3f);
    fairFace(head, kSkin, lit(0xb030d0));
    head.egg({0, 4, -4}, {19, 17, 17}, kHair);
    for (const Joint& side : head.sides()) {
        side.limb({{1, 17, 8, 5}, {10, 12, 10, 4.6f}, {17, 1, 4, 3.4f}, {17, -17, 2, 0.4f}}, kHair);
        side.limb(swaying(side, {{8, 2, -10, 11}, {12, -16, -13, 9}, {15, -30, -17, 5}, {22, -37, -19, 0.4f}},
                          {3, 0, 3}, 0.2f),
                  kHair);
        horn(side, {{11, 14, 2, 4.6f}, {21, 19, 2, 3.8f}, {24, 22, 3, 2.4f}, {21, 27, 4, 0.3f}}, kGold);
    }
}

void devilMan(const Joint& ground) {
    constexpr Coat kSkin = 0xf05444, kPelt = 0x584068;
    // After the drop of 16 the origin lies at the hips: the legs start at y -2 and the arms at 26,
    // where lilith has them at -16 and 10.
    const Joint body = hoverOver(ground, 3).at(0, -16, 0);
    brawn(body, 19, 34, kSkin, lighter(kSkin, 0.22f));
    for (const Joint& side : body.sides())
        batWing(side.at(8, 24, -11), 76, 20, darker(kSkin), 0x685090);
    devilTail(body, {0, 2, -8}, kSkin, kPelt);
    danglingLegs(body, {{7, -2, 0}, {12, -28, -2}, 8.5f, 3.6f, kPelt, Foot::Hoof, kGold, {3, 2, 9}});
    belt(body.at(0, 3, 0), 12.5f, 10.5f, kPelt, kGold);
    const auto grips = arms(body, {{19, 26, 0}, {9, -10, 0}, {16, -12, 13}, 6.5f, 4.6f, kSkin, Hand::Fist, kSkin, 6});
    trident(grips[1].roll(-14).pitch(6).squared(-25), 54, kPelt, kGold);

    const Joint head = headOn(body, {0, 46, 5});
    head.egg({}, {16, 15, 15}, kSkin);
    head.egg({0, -7, 4}, {12, 10, 11}, kSkin);
    eyes(head, {7, 2, 5, 4.4f, lit(0xffe840), Pupil::Slit, 0.65f, 0.4f});
    mouth(head, {.y = -7, .width = 10, .gape = 6, .smile = 4, .teeth = 6});
    head.limb({{0, -16, 9, 4}, {0, -22, 12, 2.6f}, {0, -26, 17, 0.3f}}, kPelt);
    for (const Joint& side : head.sides()) {
        pointedEar(side.at(14, -1, 0).roll(18), 15, 4.5f, kSkin, darker(kSkin));
        horn(side, {{8, 11, 3, 5.5f}, {18, 18, 3, 4.8f}, {20, 29, 2, 3.2f}, {13, 38, 2, 0.3f}}, kBone);
    }
}

void gargoyle(const Joint& ground) {
    constexpr Coat kStone = 0xb8c0c8, kMoss = 0x88b468;
    const auto weather = [&](const Joint& part) {
        part.spots(19, 5, kMoss);
        part.cracks(19, 1.1f, darker(kStone, 0.55f));
    };
    const Joint body = hoverOver(ground, 3).at(0, -16, 0).pitch(14);
    brawn(body, 21, 34, kStone, lighter(kStone, 0.2f));
    weather(body);
    for (const Joint& side : body.sides())
        batWing(side.at(9, 27, -11).pitch(-14).roll(-6), 78, 15, kStone, darker(kStone, 0.22f));

    // It flies squatting, on the piece of cornice it was carved from.
    const Joint perch = body.pitch(-14).at(0, -19, 6);
    // The body leans by 14 and perch takes that off again, so the ledge and the limbs drawn on it
    // stay level while the torso tilts.
    perch.rock({0, -9, 0}, {19, 14, 15}, darker(kStone, 0.2f));
    perch.block({0, -2, 0}, {26, 4.5f, 18}, 0xd0c8b8);
    weather(perch);
    for (const Joint& side : perch.sides()) {
        side.limb({{9, 19, -6, 9}, {24, 24, 8, 7.5f}, {18, 6, 2, 5}}, kStone);
        side.limb({{20, 45, 2, 7.5f}, {21, 28, 14, 5.5f}, {9, 8, 15, 5}}, kStone);
        // The claws hook over the slab, whose top is at y 2.5 and front at z 18: they start above
        // it at y 6, pass the edge and end at y -4.
        for (const float toe : {4.f, 9.f, 14.f})
            side.limb({{toe, 6, 17, 2.6f}, {toe, 3, 21, 2.2f}, {toe, -4, 20, 0.3f}}, lighter(kStone, 0.6f));
    }
    const Spine tail = swaying(body, {{0, 2, -8, 5}, {10, -6, -24, 4}, {28, -4, -28, 3}, {38, 6, -26, 2}}, {0, 4, 0});
    body.limb(tail, kStone);
    barb(tipOf(body, tail), 13, kStone);

    const Joint head = headOn(body, {0, 43, 12}).pitch(-12).scaled(1.15f);
    head.beginPart();
    head.block({}, {16, 14, 14}, kStone);
    head.block({0, -8, 8}, {14, 9, 11}, kStone);
    eyes(head, {8, 4.5f, 5, 4, lit(0x58f4e0), Pupil::None, 0.5f, 0.4f});
    mouth(head, {.y = -6, .width = 11, .gape = 8, .smile = -2, .teeth = 5});
    head.spike({0, 0, 16}, {0, 2, 25}, 4, lighter(kStone, 0.2f));
    for (const Joint& side : head.sides()) {
        pointedEar(side.at(14, -2, 0), 17, 5.5f, kStone, darker(kStone));
        horn(side, {{8, 11, 4, 5.5f}, {13, 22, -1, 4.6f}, {16, 25, -12, 3.2f}, {18, 18, -21, 0.3f}},
             darker(kStone, 0.35f));
    }
}

void medusa(const Joint& ground) {
    constexpr Coat kSkin = 0xd0e8b8, kScale = 0x9060c8, kSnake = 0x48b060;
    const Joint body = ground.at(3 * ground.wave(), 40 + ground.bob(), 8).roll(3 * ground.wave(0.2f));
    // The first ring is a point of the torso converted to ground coordinates, so the coils stay
    // joined to it as it bobs and rolls. body must therefore exist before the spine.
    const Spine coils = swaying(ground,
                                {{ground.locate(body, {0, -2, 0}), 10},
                                 {0, 25, 17, 14},
                                 {4, 13, 8, 14},
                                 {28, 12, -6, 13},
                                 {18, 11, -32, 12},
                                 {-16, 10, -28, 10},
                                 {-38, 8, -4, 8},
                                 {-48, 16, 10, 5},
                                 {-50, 32, 8, 0.6f}},
                                {ground.walking() ? 9.f : 4.f, 0, 3});
    ground.trunk(coils, kScale, 0xf8e0a0);
    body.limb({{0, 2, 0, 9}, {0, 18, 0, 11}}, kSkin);
    body.egg({0, 16, 2}, {13, 6.5f, 11}, kGold);
    belt(body.at(0, 4, 0), 11, 11, kGold, gloss(0xe83858));
    arms(body, {{12, 23, 0}, {12, -9, 2}, {21, -1, 11}, 3.8f, 3.2f, kSkin, Hand::Claws, kSkin, 14});

    const Joint head = headOn(body, {0, 45, 2}).scaled(1.12f);
    head.egg({}, {18, 17, 16}, kSkin);
    eyes(head, {8, -1, 5.6f, 5, lit(0xffe030)});
    mouth(head, {.y = -9.5f, .width = 6.5f, .gape = 4.5f, .smile = 2, .fangs = 5});
    head.egg({0, 5, -5}, {19, 16, 16}, kSnake);
    head.at(0, 8, 0).pitch(-12).hoop({}, 16.5f, 15, 1.7f, kGold);
    head.ball({0, 11, 15}, 3.2f, gloss(0xe83858));
    // Seven snakes fan out 33 degrees apart, from -99 to 99. Testing i % 2 == 0 also works for
    // negative values, where an odd remainder is -1, and it puts the even ones in front and the
    // odd ones 7 further back.
    for (int i = -3; i <= 3; ++i) {
        const auto n = static_cast<float>(i);
        const Joint root = head.at(0, 3, i % 2 == 0 ? -2 : -9).roll(33 * n);
        const Spine snake = swaying(root, {{0, 12, 0, 4.2f}, {4, 22, -3, 3.6f}, {-3, 30, -2, 3.3f}, {0, 37, 3, 3.2f}},
                                    {4.5f, 1, 0}, 0.37f * n);
        const Coat coat = i % 2 == 0 ? kSnake : lighter(kSnake, 0.25f);
        root.limb(snake, coat);
        // Rolling back by 33 * n cancels the fan before the head is turned sideways. For n of 2
        // the root leans by 66, the snake's head comes back by 66 and then turns by -44.
        snakeHead(root.at(snake.back().place).roll(-33 * n).turn(-22 * n).scaled(1.1f), coat);
    }
}

} // namespace assetgen::monsters
