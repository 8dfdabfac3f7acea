/*
 * Builds two dragons by adding shapes to joints, starting from the ground joint that each function
 * is given. A body joint is hung over the ground and a swaying spine is laid out in its
 * coordinates, and this one spine then drives the trunk, the growths along the back and whatever
 * ends the tail. It has to be made first, since all of those read it. Wings, legs, arms and head
 * hang from the body joint instead.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/DragonHead.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void redDragon(const Joint& ground) {
    constexpr Coat kScale = 0xec4840, kBelly = 0xffdc90;
    const Joint body = hoverOver(ground);
    const Spine spine = swaying(
        body, {{0, 28, 12, 9}, {0, 12, 6, 12}, {0, -10, 2, 20}, {0, -24, -18, 12}, {8, -34, -44, 7}, {22, -30, -62, 3}},
        {5, 5, 0});
    body.trunk(spine, kScale, kBelly);
    alongBack(body, spine, 8, 0.05f, 0.9f, [](const Joint& root) { fin(root, 9, 0xffb030); });
    barb(tipOf(body, spine), 20, 0xffb030);
    for (const Joint& side : body.squared(20).sides())
        batWing(side.at(9, 10, -8).roll(2), 80, 15, kScale, 0xffa048);
    danglingLegs(body, {{13, -17, 2}, {18, -30, 9}, 10, 4.6f, kScale, Foot::Clawed, kScale, {2, 2, 7}});
    arms(body, {{11, 6, 10}, {5, -8, 5}, {4, -6, 15}, 4.4f, 3.4f, kScale, Hand::Claws, kScale, 10});

    const Joint head = headOn(body, {0, 38, 17}, -4).aside(34).scaled(1.2f);
    dragonHead(head, {kScale, kBelly, lit(0xffe840), 17});
    head.spike({0, 2, 26}, {0, 11, 28}, 2.8f, kBone);
    for (const Joint& side : head.sides())
        horn(side, {{7, 11, -3, 4.6f}, {11, 20, -11, 3.6f}, {12, 26, -19, 0.3f}}, kBone);
}

void earthDragon(const Joint& ground) {
    constexpr Coat kScale = 0xe0b468, kBelly = 0xf8ecc0, kRock = 0x94909c, kMoss = 0x80bc50, kGem = gloss(0x60f0c0);
    const Joint body = hoverOver(ground, 3).pitch(-8);
    const Spine spine = swaying(
        body,
        {{0, 32, 30, 11}, {0, 14, 20, 14}, {0, -6, 6, 23}, {0, -16, -18, 17}, {4, -28, -42, 9}, {12, -28, -60, 5}},
        {5, 4, 0});
    body.trunk(spine, kScale, kBelly);
    alongBack(body, spine, 7, 0.12f, 0.85f, [&](const Joint& root) {
        root.rock({}, {7, 5, 5}, kRock);
        // Tests points in the growth's own coordinates. The rock reaches y 5, so moss takes just
        // the cap above 3.5, and the crystal is added afterwards with its own coat.
        root.paintWhere([](Vec3 p) { return p.y > 3.5f; }, kMoss);
        root.crystal({}, {0, 14, 3}, 3, kGem);
    });
    // The place comes from the swayed spine, not from the literal points above, so the mace
    // follows the tail tip. The second offset lifts it by 2 and moves it 5 further back.
    const Joint mace = body.at(spine.back().place).at(0, 2, -5);
    mace.rock({}, {10, 10, 11}, kRock);
    bristle(mace, {9, 9, 9}, 8, 8, 0.9f, kGem);
    for (const Joint& side : body.squared(28).sides())
        batWing(side.at(14, 10, -8).roll(2), 78, 14, darker(kScale), 0x88f0e0);
    danglingLegs(body, {{16, -18, -10}, {22, -31, -4}, 11, 5.6f, kScale, Foot::Clawed, kScale, {3, 2, 7}});
    arms(body, {{16, -2, 18}, {5, -10, 2}, {4, -12, 13}, 7, 4.6f, kScale, Hand::Claws, kScale, 8});

    const Joint head = headOn(body, {0, 38, 36}, 6).aside(30).pitch(8).scaled(1.2f);
    dragonHead(head, {kScale, kBelly, lit(0xa8ff60), 17, 11.5f, 24});
    head.rock({0, 11, -4}, {11, 7, 12}, kRock);
    head.crystal({0, 2, 24}, {0, 17, 30}, 3.8f, kGem);
    for (const Joint& side : head.sides())
        side.crystal({8, 10, -6}, {17, 21, -24}, 4.6f, kGem);
}

} // namespace assetgen::monsters
