/*
 * Models four large dragons by hanging shapes on joints derived from the one the caller passes in.
 * Each function places a body joint, lays a swaying spine from neck to tail tip, wraps the trunk
 * around it and reuses that same spine for the back growths and the tail's end, so these stay
 * attached while it moves. The head has a joint of its own, and the spine's first point has to
 * meet it. Motion comes from calls such as wave() on the joints, and nothing is kept from one call
 * to the next.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/DragonHead.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void giantRedDragon(const Joint& ground) {
    constexpr Coat kScale = 0xdc3438, kBelly = 0xffd078, kDark = 0x8c2040;
    const Joint body = ground.at(0, -4 * ground.wave(0.05f), 0);
    // Each entry is a place followed by a radius, listed from the neck back to the tail. Keep that
    // order, because the tail ornament is fitted to the far end of the list.
    const Spine spine = swaying(body,
                                {{0, 66, 66, 11},
                                 {0, 40, 48, 12},
                                 {0, 6, 32, 19},
                                 {0, -4, 6, 25},
                                 {0, -10, -26, 19},
                                 {0, -24, -58, 11},
                                 {0, -28, -90, 7},
                                 {2, -12, -114, 3.5f}},
                                {6, 8, 0});
    body.trunk(spine, kScale, kBelly);
    // The stripe's half-width swings between 5 and 17 as z changes, repeating about every 14
    // units: at z = 3.5 the sine is near 1 and gives 17, at z = 10.5 it is near -1 and gives 5.
    // The y limit keeps the belly clear.
    body.paintWhere(
        [](Vec3 p) { return std::abs(p.x) < 11 + 6 * std::sin(p.z * 0.45f) && p.z < 22 && p.z > -48 && p.y > -4; },
        kDark);
    alongBack(body, spine, 13, 0.03f, 0.93f, [](const Joint& root) { fin(root, 12, kGold); });
    barb(tipOf(body, spine), 26, kGold);
    for (const Joint& side : body.glance(24).squared(4).sides())
        batWing(side.at(14, 13, -8).roll(2), 132, 18, kDark, 0xff9440);
    danglingLegs(body, {{17, -14, -24}, {23, -46, -34}, 14, 6.4f, kScale, Foot::Clawed, kScale, {3, 2, 13}});
    arms(body, {{18, -4, 26}, {7, -18, -2}, {6, -22, 16}, 8.5f, 5.4f, kScale, Hand::Claws, kScale, 7});

    // The neck starts at {0, 66, 66}, so this sits 6 above and 10 ahead of it. Move both together,
    // or the head parts from the neck.
    const Joint head = body.at(0, 72, 76).glance(6).aside(24).pitch(8 + 3 * body.wave(0.25f)).scaled(1.3f);
    // The last number is the gape, the same slot through which summonedDragon() passes its own.
    dragonHead(head, {kScale, kBelly, lit(0xffe840), 24, 9.5f, 28});
    head.limb({{0, 1, 31, 3}, {0, 7, 33, 2}, {0, 12, 31, 0.3f}}, kBone);
    for (const Joint& side : head.sides()) {
        frill(side, 19, kDark, 0xff9440);
        horn(side, {{7, 11, -3, 5}, {11, 19, -16, 4.2f}, {13, 22, -29, 2.8f}, {13, 32, -38, 0.3f}}, kBone);
    }
}

void giantEarthDragon(const Joint& ground) {
    constexpr Coat kScale = 0xcc9c54, kBelly = 0xf8ecc0, kRock = 0x8c8498, kGem = gloss(0x60f0c0);
    const Joint body = crouchOn(ground, 36);
    const Spine spine = swaying(body,
                                {{0, 14, 76, 15},
                                 {0, 6, 52, 19},
                                 {0, 6, 22, 27},
                                 {0, 4, -22, 26},
                                 {0, -6, -62, 16},
                                 {4, -12, -96, 10},
                                 {10, -2, -122, 6}},
                                {12, 0, 0});
    body.trunk(spine, kScale, kBelly);
    // The product of two sines gives staggered spots, since it is large only where both have the
    // same sign. At y = z = 3.14 it is 1 and paints; at y = 9.42, z = 3.14 it is -1 and does not;
    // at y = z = 9.42 it is 1 again.
    body.paintWhere([](Vec3 p) { return p.y > 0 && std::sin(p.z * 0.5f) * std::sin(p.y * 0.5f) > 0.6f; },
                    darker(kScale));
    fourLegs(ground, body, {{22, 2, 32}, {40, 0, 36}, 15, 9, kScale, Foot::Clawed, kScale, {9, 7, -3}, 12}, 17);
    alongBack(body, spine, 9, 0.1f, 0.9f, [&](const Joint& root) {
        for (const Joint& side : root.sides())
            side.rock({5.5f, -1, 0}, {7, 5.5f, 7.5f}, kRock);
    });
    alongBack(body, spine, 6, 0.24f, 0.74f, [&](const Joint& root) {
        // The length of root's up unit, measured in body coordinates, is root's scale. Since the
        // crystal is also drawn in root's units, large roots gain twice: scale 1 gives a height of
        // 19, scale 2 gives 32 units that are each twice as long.
        const float reach = 13 * length(body.locate(root, {0, 1, 0}) - body.locate(root, {}));
        root.crystal({}, {0, reach + 6, 3}, 4.4f, kGem);
        for (const Joint& side : root.sides())
            side.crystal({4, 1, 2}, {12, 0.7f * reach, 4}, 2.8f, darker(kGem, 0.12f));
    });
    for (const Joint& side : body.sides())
        batWing(side.at(22, 16, 30).turn(52).roll(12), 62, 7, darker(kScale), 0x78c070);
    // Taken from the swayed spine rather than from the constants above, so the mace follows the
    // tail.
    const Joint mace = body.at(spine.back().place);
    mace.rock({}, {14, 13, 15}, kRock);
    // All four crystals start at the mace's centre, which buries their bases in the rock. Their
    // tips lie about 27 to 29 away, well past the rock's 13 to 15.
    for (const Vec3 tip : {Vec3{0, 29, -4}, Vec3{24, 10, -6}, Vec3{-24, 10, -6}, Vec3{0, 8, -28}})
        mace.crystal({}, tip, 5, kGem);

    const Joint head = headOn(body, {0, 28, 88}, 8).pitch(4).scaled(1.5f);
    dragonHead(head, {kScale, kBelly, lit(0xffc030), 18, 12.5f, 20});
    head.rock({0, 12, -4}, {12, 7, 13}, kRock);
    head.crystal({0, 2, 26}, {0, 21, 33}, 4.2f, kGem);
    for (const Joint& side : head.sides())
        horn(side, {{10, 11, -7, 5.5f}, {19, 18, -12, 4.6f}, {23, 28, -8, 3.2f}, {20, 36, 2, 0.3f}}, kBone);
}

void meteorDragon(const Joint& ground) {
    constexpr Coat kScale = 0x665c94, kBelly = 0xff9838, kDark = 0x3c3460, kHorn = gloss(0xd8c8f0);
    // Worked out per call because it pulses with the pose. With wave() between -1 and 1 the blend
    // runs from 0.05 to 0.95, so neither end colour is reached. The body's cracks and the meteors
    // share it and glow in step.
    const Coat vein = lit(blend(0xff5a30, 0xffc848, 0.5f + 0.45f * ground.wave()));
    const Joint body = hoverOver(ground, 4).pitch(ground.walking() ? -6 : 0);
    const Spine spine = swaying(body,
                                {{0, 62, 22, 12},
                                 {0, 42, 8, 14},
                                 {0, 14, 8, 26},
                                 {0, -20, 0, 21},
                                 {0, -46, -20, 13},
                                 {14, -62, -48, 9},
                                 {34, -52, -72, 6.5f},
                                 {44, -30, -78, 4}},
                                {7, 4, 0});
    body.trunk(spine, kScale, darker(kScale, 0.1f));
    body.cracks(17, 2, vein);
    alongBack(body, spine, 11, 0.03f, 0.92f, [&](const Joint& root) {
        root.crystal({0, -2, 0}, {0, 15, 5}, 3.2f, kHorn);
    });
    // With wave() at 1 the fire reaches a radius of 11.5, just inside the 12 given to the bristles
    // around it.
    body.ball({0, 16, 28}, 10.5f + body.wave(), kFlame);
    bristle(body.at(0, 16, 27).pitch(90), {12, 1, 12}, 9, 9, 1, kDark);
    // All proportions follow size: 13 gives a flame of 46.8 set 5.2 behind the centre and cracks
    // of 11.7. The lag is handed to the flame alone, so meteors can burn out of step with one
    // another.
    const auto meteor = [&](const Joint& centre, float size, float lag) {
        flame(centre.at(0, 0, -0.4f * size).roll(-18), 3.6f * size, lag);
        centre.rock({0, 0, 2}, {size, size, size}, kDark);
        centre.cracks(0.9f * size, 1.8f, vein);
    };
    meteor(body.at(spine.back().place), 13, 0);
    for (const Joint& side : body.squared(16).sides()) {
        batWing(side.at(14, 28, -10).roll(6), 140, 16, kDark, 0xc84480);
        batWing(side.at(12, -4, -14).roll(-30), 84, 12, kDark, kBelly, 0.15f);
        side.crystal({22, 28, 6}, {40, 50, 4}, 5.5f, kHorn);
    }
    // These two hang on ground instead of body, so they take no part in the body's hover or its
    // walking pitch and bob by their own swing.
    for (const Joint& side : ground.squared(30).sides())
        meteor(side.at(112, -44 + 5 * side.swing(0.3f), 0), 10, 0.4f);
    danglingLegs(body, {{17, -26, 2}, {25, -64, 8}, 15, 6.6f, kScale, Foot::Clawed, kDark, {5, 3, 13}});
    arms(body, {{23, 22, 12}, {14, -16, 2}, {19, -14, 22}, 9.5f, 6.4f, kScale, Hand::Claws, kDark, 8});

    const Joint head = headOn(body, {0, 72, 32}, -4).aside(36).pitch(10).scaled(1.4f);
    dragonHead(head, {kScale, kDark, lit(0xffb030), 22, 9.5f, 30});
    head.ball({0, -12, 24}, 4.4f + 0.7f * head.wave(), kFlame);
    head.crystal({0, 11, 7}, {0, 28, 13}, 3.2f, kLava);
    for (const Joint& side : head.sides()) {
        frill(side, 17, kDark, lit(0xff7a30));
        horn(side, {{8, 10, -3, 5.5f}, {19, 17, -9, 4.8f}, {22, 29, -10, 3.4f}, {15, 41, -5, 0.3f}}, kHorn);
    }
}

void summonedDragon(const Joint& mouth, float gape) {
    constexpr Coat kScale = 0x4878e0, kBelly = 0xffe8b0, kDark = 0x303c94, kWeb = 0xffc858;
    // Because the offset comes last, it is counted in the head's turned and scaled frame. Seen
    // from the head, the caller's joint therefore lies at (0, -12, 28), close to where the fire
    // ball is placed below.
    const Joint head = mouth.turn(14).pitch(26).scaled(1.55f).at(0, 12, -28);
    const Joint body = mouth.at(0, 22 - 3 * mouth.wave(), -104);
    // Head and body hang on the mouth separately, and only the body bobs with the wave. Converting
    // a point behind the head into body coordinates keeps the neck joined to it; a fixed first
    // entry would come loose.
    const Spine spine = swaying(body,
                                {{body.locate(head, {0, -2, -8}), 14},
                                 {0, -12, 36, 15},
                                 {0, -14, 12, 22},
                                 {0, 4, -14, 26},
                                 {0, 36, -40, 17},
                                 {0, 72, -58, 10},
                                 {0, 104, -52, 6.5f},
                                 {0, 118, -28, 3.5f}},
                                {0, 3, 5});
    body.trunk(spine, kScale, kBelly);
    alongBack(body, spine, 12, 0.1f, 0.93f, [](const Joint& root) { fin(root, 11, kGold); });
    barb(tipOf(body, spine), 24, kGold);
    // The two wings are written out one by one instead of through sides(), since they differ in
    // place, roll and size.
    batWing(body.squared(48).mirrored().at(6, 16, -14).roll(40), 118, 16, kDark, kWeb);
    batWing(body.at(22, 0, 4).squared(20).roll(-12), 99, 32, kDark, kWeb);
    danglingLegs(body, {{17, 14, -34}, {24, -22, -52}, 14, 6.5f, kScale, Foot::Clawed, kScale, {3, 2, 10}});
    arms(body, {{18, -22, 10}, {6, -24, -6}, {6, -40, 12}, 10, 7.5f, kScale, Hand::Claws, kScale, 14});

    dragonHead(head, {kScale, kBelly, lit(0xfff060), 23, 9.5f, gape});
    // The fire shows only above a gape of 20; at exactly 20 the mouth is still empty.
    if (gape > 20)
        head.ball({0, -13, 24}, 5 + head.wave(), kFlame);
    for (const Joint& side : head.sides()) {
        frill(side, 19, kDark, kWeb);
        horn(side, {{7, 11, -3, 4.8f}, {11, 19, -14, 4}, {12, 22, -27, 2.6f}, {12, 31, -35, 0.3f}}, kGold);
    }
}

} // namespace assetgen::monsters
