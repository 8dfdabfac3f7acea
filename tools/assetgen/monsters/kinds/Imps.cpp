/*
 * Models four small creatures from simple solids, each built up from a joint the caller places on
 * the ground. A body joint is derived first; legs take both it and the ground joint, while arms,
 * clothing and head hang on the body and inherit its lean and motion. Calls to arm() return a
 * joint at the hand, which carries whatever is held or the fingers. Ornaments on a moving tail or
 * fuse are placed from the swayed spine, so that spine has to be made before them.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void goblin(const Joint& ground) {
    constexpr Coat kSkin = 0x8ccc48;
    const Joint body = standOn(ground, 28).pitch(6);
    body.egg({0, 17, 1}, {18, 20, 16}, kSkin);
    body.paint(ellipse({0, 15}, 11, 12), lighter(kSkin));
    legs(ground, body, {{9, 0, 0}, {14, 0, 0}, 7, 5, kSkin, Foot::Bare});
    cloth(body.at(0, 8, 1), {17, 21, 19, kLeather, 7, 8});
    belt(body.at(0, 8, 1), 17, 15, darker(kLeather, 0.4f), kBone);
    arm(body, {{16, 29, 0}, {11, -9, -2}, {13, -18, 8}, 5.5f, 5, kSkin});
    // The arms are made one at a time because just the mirrored one holds something. The returned
    // joint is tilted once here, and the club then runs along its y axis from -11 to 40, so the
    // fist closes near the thin end.
    const Joint club =
        arm(body.mirrored(), {{16, 29, 0}, {12, -9, 2}, {22, -6, 14}, 5.5f, 5, kSkin}).roll(-20).pitch(8);
    club.limb({{0, -11, 0, 3.2f}, {0, 14, 0, 4.5f}, {0, 40, 0, 11}}, kWood);
    club.stroke(curve({{-2, 16}, {-4, 27}, {-3, 36}}), 1, darker(kWood, 0.5f));
    bristle(club.at(0, 39, 0), {10, 11, 10}, 8, 8, 0.75f, kSteel);

    const Joint head = headOn(body, {0, 57, 5});
    head.egg({0, 2, 0}, {25, 22, 22}, kSkin);
    head.egg({0, -9, 4}, {24, 14, 19}, kSkin);
    eyes(head, {11, 4, 7, 6});
    mouth(head, {.y = -12, .width = 16, .gape = 8, .smile = 6, .teeth = 6});
    head.limb({{0, 0, 20, 3.6f}, {0, -2, 28, 4.6f}, {0, -6, 34, 2}}, darker(kSkin, 0.1f));
    for (const Joint& side : head.sides())
        pointedEar(side.at(20, 3, 0).roll(14).turn(10), 36, 10, kSkin, 0xf09a88);
    // Placed on head itself rather than inside the loop over sides(), so there is a single
    // earring.
    head.at(38, -2, -1).pitch(90).hoop({}, 4, 4, 1.2f, kGold);
    // Three tufts fan out over the crown by pitch. The wave enters only the last point's x, so the
    // tips flick while the roots stay still.
    for (const float lean : {-28.f, 4.f, 36.f})
        head.pitch(-lean).limb({{0, 21, 0, 4.5f}, {0, 29, 0, 3.4f}, {1.5f * head.wave(0.4f), 36, -6, 0.3f}}, 0xd8582c);
}

void gremlin(const Joint& ground) {
    constexpr Coat kSkin = 0x62b8dc, kFur = 0xf2f0e4;
    const Joint body = standOn(ground, 22, 3).pitch(10);
    body.egg({0, 13, 0}, {13, 16, 12}, kSkin);
    body.paint(ellipse({0, 12}, 8, 11), kFur);
    legs(ground, body, {{8, 1, 0}, {15, 0, 0}, 6.5f, 4, kSkin, Foot::Clawed, kSkin, {6, 3, 7}});
    arms(body, {{11, 22, 0}, {13, -8, 0}, {20, -1, 11}, 3.6f, 4, kSkin, Hand::Claws, kSkin, 30});
    // Kept in a variable because the tuft below needs the same swayed curve; swaying it afresh
    // from other numbers would part the two.
    const Spine tail =
        swaying(body, {{0, 2, -8, 3.5f}, {8, -6, -26, 2.6f}, {16, 4, -42, 2}, {16, 18, -42, 2}}, {7, 0, 0});
    body.limb(tail, kSkin);
    tipOf(body, tail).limb({{0, 0, 0, 3}, {0, 6, 0, 5}, {0, 16, 0, 0.3f}}, kFur);

    const Joint head = headOn(body, {0, 46, 5}, 12).roll(5 * body.wave(0.1f));
    head.egg({}, {26, 20, 20}, kSkin);
    head.turn(180).stroke(line({0, 20}, {0, -14}), 7, kFur);
    eyes(head, {11, 4, 8, 8, lit(0xff5a2c), Pupil::Slit, 0.3f, 0.7f, lit(0xfff29a)});
    mouth(head, {.y = -8, .width = 19, .gape = 8.5f, .smile = 5, .teeth = 8});
    head.egg({0, -2.5f, 20}, {3, 2, 2}, gloss(0x3c4a80));
    for (const Joint& side : head.sides()) {
        // Outline, inner colour and ribs are all drawn in this one joint's coordinates, so they
        // turn together when the ear bobs.
        const Joint ear = side.at(19, 4, -2).roll(30 + 7 * side.bob(0.3f));
        ear.beginPart();
        ear.plate(blob({{0, 8},
                        {18, 22},
                        {54, 16, kCorner},
                        {44, 1, kCorner},
                        {40, -12, kCorner},
                        {28, -13},
                        {19, -20, kCorner},
                        {2, -9}}),
                  4, kSkin);
        ear.paint(blob({{6, 3}, {20, 16}, {45, 13, kCorner}, {35, -6}, {18, -12}}), 0xf8a0b4);
        // The ribs fan out from (8, 0) and shorten downwards with the ear's slant: 10 ends at (39,
        // 10), 1 at (34.5, 1) and -7 at (30.5, -7).
        for (const float rib : {10.f, 1.f, -7.f})
            ear.stroke(line({8, 0}, {34 + rib / 2, rib}), 1, 0xc86088);
    }
    // The outer tufts mirror each other. For a lean of 26 the tip lies at x = -3.25 and y = 29.8,
    // while the middle one rises straight to 35.
    for (const float lean : {-26.f, 0.f, 26.f})
        head.roll(lean).limb({{0, 16, 7, 4.5f}, {0, 25, 7, 3.6f}, {-lean / 8, 35 - std::abs(lean) / 5, 10, 0.3f}},
                             kFur);
}

void bombMan(const Joint& ground) {
    constexpr Coat kShell = gloss(0x626c94);
    // The scale swells and shrinks by 2.5 percent if wave() spans -1 to 1. Everything hung on
    // body, down to the fuse and its spark, breathes along with it.
    const Joint body = standOn(ground, 22, 3).at(0, 34, 0).glance(6).pitch(-10).scaled(1 + 0.025f * ground.wave());
    body.ball({}, 39, kShell);
    // A band from y = -8 to 4, cut off at z = -8 so that it stays behind the face.
    body.paintWhere([](Vec3 p) { return p.z < -8 && std::abs(p.y + 2) < 6; }, 0xf8c43c);
    eyes(body, {14, 8, 10, 10, lit(0xff4a2a), Pupil::Round, 0.6f, 0.4f, kEyeWhite});
    mouth(body, {.y = -12, .width = 22, .gape = 14, .smile = 6, .teeth = 6, .inside = lit(0xff8a24)});
    body.stroke(polyline({{27, 26}, {24, 19}, {31, 15}, {29, 7}}), 1.6f, kLava);
    legs(ground, body, {{13, -30, 0}, {17, 0, 0}, 4.5f, 4.5f, kIron, Foot::Point});
    // A second pass over the same leg positions adds the boots. Its first radius is 1 against 4.5
    // above, so the shaft vanishes inside the iron leg. Change the positions in both calls.
    legs(ground, body, {{13, -30, 0}, {17, 0, 0}, 1, 7, kIron, Foot::Boot, kCrimson, {0, -6, 0}});
    arms(body, {{36, -4, 0}, {13, -6, 2}, {19, 5, 9}, 4, 6, kIron, Hand::Fist, 0xfaf4e6, 32});

    // Rolling before moving swings the neck around the ball's centre, so it stays on the surface,
    // sunk 3 into the radius of 39. In the other order it would tilt on the spot at the top.
    const Joint neck = body.roll(-14).at(0, 36, 0);
    neck.lathe(curve({{0, 11}, {11, 11, kCorner}, {11, 0}}), kGold);
    neck.hoop({0, 2, 0}, 12, 12, 2.2f, darker(kGold));
    // The fuse starts at y = 9, below the cap's top at 11, which hides its cut end.
    const Spine fuse =
        swaying(neck, {{0, 9, 0, 3}, {1, 21, 0, 2.8f}, {11, 27, -2, 2.6f}, {21, 24, -4, 2.6f}}, {0, 3, 0});
    neck.limb(fuse, 0xe8cc90);
    neck.stripes({3, 4, 0}, 0.3f, kLeather);
    // The rays stand 45 degrees apart, so a turn of 45 degrees maps the star onto itself. If
    // cycle() runs from 0 to 1, the animation loops without a jump.
    const Joint spark = neck.at(fuse.back().place).roll(45 * ground.cycle());
    spark.ball({}, 6 + ground.bob(), kFlame);
    for (const float ray : countTo(8))
        spark.roll(45 * ray).spike({}, {0, 14, 0}, 3, fire(0xffb020));
}

void bodach(const Joint& ground) {
    constexpr Coat kShade = 0x6a5c9c, kSack = 0xc8a470;
    const Joint body = standOn(ground, 42, 1.5f);
    legs(ground, body,
         {{7, 0, 0}, {11, 0, 2}, 3.5f, 3.2f, darker(kShade, 0.5f), Foot::Talon, darker(kShade, 0.5f), {4, 0, 9}, 14});
    body.limb({{0, 6, -2, 15}, {0, 26, -2, 19}, {0, 38, 8, 15}}, kShade);
    cloth(body.at(0, 28, -1), {18, 30, 54, darker(kShade), 8, 17, 360, 3});
    cloth(body.at(0, 44, 4).pitch(10), {13, 29, 27, kShade, 9, 11});

    const Joint sack = body.at(20, 42, -20).roll(4 * body.bob(0.3f));
    sack.egg({6, -6, -6}, {20, 23, 19}, kSack);
    // The offset repeats the centre of the egg above. Turning about that point keeps both patches
    // on the cloth.
    for (const float facing : {50.f, 180.f})
        sack.at(6, -6, -6).turn(facing).paintOutlined(rectangle({-2, -9, 9, 2}), 0xb0604c);
    sack.limb({{2, 10, 0, 9}, {-1, 17, 13, 4}, {-1, 10, 30, 3}, {0, 0, 36, 5}}, kSack);
    // The hand is given relative to the shoulder: (17 + 3, 30 + 8, 4 + 13) = (20, 38, 17). The
    // sack's neck ends at about (20, 42, 16) in body coordinates, so the fist meets it. Moving
    // either means moving both.
    arm(body,
        {{17, 30, 4}, {9, -12, 10}, {3, 8, 13}, 3.5f, 3.5f, darker(kShade, 0.5f), Hand::Fist, lighter(kShade), 3});
    const Joint hand =
        arm(body.mirrored(), {{17, 32, 6}, {16, -12, 4}, {26, -2, 18}, 4, 3, darker(kShade, 0.5f), Hand::None});
    // Each finger passes its own phase, from -0.25 to 0.275, so the tips ripple one after another
    // instead of curling together.
    for (const float finger : {-50.f, -15.f, 20.f, 55.f})
        hand.roll(finger - 50)
            .limb({{0, 0, 0, 3}, {0, 12, 3, 2}, {0, 19 + 2 * hand.wave(finger / 200), 12, 0.3f}}, lighter(kShade));

    const Joint head = headOn(body, {0, 52, 20}, 12);
    head.egg({}, {21, 19, 18}, 0x40345e);
    eyes(head, {9, 3, 6, 6.5f, lit(0xfff060), Pupil::None, 0.55f, 0.4f});
    mouth(head, {.y = -8, .width = 16, .gape = 7, .smile = 7, .teeth = 7, .inside = lit(0xb45cf0)});
    const Joint hat = head.at(0, 14, -3).aside(180).pitch(-14).roll(-10);
    hat.lathe(curve({{0, 2}, {20, 1}, {31, -1, kCorner}, {0, -1}}), kShade);
    // Only the crown takes this extra roll, so it wobbles on a steady brim. The brim's profile
    // points reach no higher than y = 2, which keeps the band painted from 2.5 to 8 on the crown.
    hat.roll(3 * hat.wave(0.4f)).lathe(curve({{0, 25}, {17, 26, kCorner}, {13.5f, 12}, {15, 0}}), kShade);
    hat.paintWhere([](Vec3 p) { return p.y > 2.5f && p.y < 8; }, 0xb45cf0);
}

} // namespace assetgen::monsters
