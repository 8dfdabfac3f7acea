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
        body,
        {{0, 28, 12, 9}, {0, 12, 6, 12}, {0, -10, 2, 18}, {0, -21, -18, 11}, {12, -27, -42, 6.5f}, {30, -20, -54, 3}},
        {5, 5, 0});
    body.trunk(spine, kScale, kBelly);
    alongBack(body, spine, 8, 0.05f, 0.9f, [](const Joint& root) { fin(root, 9, 0xffb030); });
    barb(tipOf(body, spine), 20, 0xffb030);
    for (const Joint& side : body.squared(20).sides())
        batWing(side.at(9, 6, -6).roll(-4), 92, 18, kScale, 0xffa048);
    danglingLegs(body, {{13, -17, 2}, {17, -34, 7}, 10, 4.6f, kScale, Foot::Clawed, kScale, {2, 2, 7}});
    arms(body, {{11, 6, 10}, {5, -8, 5}, {4, -6, 15}, 4.4f, 3.4f, kScale, Hand::Claws, kScale, 10});

    const Joint head = headOn(body, {0, 38, 17}, -4).scaled(1.1f);
    dragonHead(head, {kScale, kBelly, lit(0xffe840), 17});
    head.spike({0, 2, 26}, {0, 11, 28}, 2.8f, kBone);
    for (const Joint& side : head.sides())
        horn(side, {{7, 11, -3, 4.6f}, {11, 20, -11, 3.6f}, {12, 26, -19, 0.3f}}, kBone);
}

void earthDragon(const Joint& ground) {
    constexpr Coat kScale = 0xd8ac64, kBelly = 0xf4e4b0, kRock = 0x94909c, kMoss = 0x80bc50;
    const Joint body = hoverOver(ground, 3);
    const Spine spine = swaying(
        body, {{0, 12, 28, 13}, {0, -2, 10, 22}, {0, -8, -14, 22}, {0, -14, -42, 10}, {6, -8, -62, 6}}, {5, 4, 0});
    body.trunk(spine, kScale, kBelly);
    alongBack(body, spine, 5, 0.2f, 0.78f, [&](const Joint& root) {
        root.rock({0, 1, 0}, {8, 8, 6}, kRock);
        root.paintWhere([](Vec3 p) { return p.y > 5.5f; }, kMoss);
    });
    const Joint mace = body.at(spine.back().place).at(0, 2, -7);
    mace.rock({}, {11, 11, 12}, kRock);
    bristle(mace, {10, 10, 10}, 8, 8, 0.9f, kBone);
    for (const Joint& side : body.squared(28).sides())
        batWing(side.at(14, 10, -4).roll(6), 78, 16, darker(kScale), 0x70e0c0);
    danglingLegs(body, {{17, -14, -18}, {21, -31, -20}, 11, 6, kScale});
    danglingLegs(body, {{16, -10, 16}, {20, -28, 22}, 8.5f, 5.5f, kScale});

    const Joint head = headOn(body, {0, 17, 42}, 8).scaled(1.15f);
    dragonHead(head, {kScale, kBelly, lit(0xa8ff60), 14, 12.5f, 18});
    head.crystal({0, 2, 23}, {0, 22, 31}, 5, kRock);
    for (const Joint& side : head.sides())
        horn(side, {{8, 11, -6, 5.5f}, {14, 19, -14, 5}, {20, 13, -22, 4.4f}, {21, 2, -19, 3.2f}, {22, 0, -9, 0.3f}},
             kBone);
}

} // namespace assetgen::monsters
