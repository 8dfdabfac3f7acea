/*
 * Models four undead figures that stand on the caller's ground joint. Each derives a body joint,
 * gives the legs both joints, builds torso and arms on the body and ends with a head from
 * headOn(). The joints that arm() and arms() return at the hands carry weapons, a shield or
 * hand-made fingers. Paired parts are written once and repeated through sides(), while deliberate
 * differences between left and right use mirrored() or isMirrored(). The vampire's cape and collar
 * are the exception in method, being computed point by point as surfaces.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Gear.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

namespace {

/// A bone with a knob at each end.
void bone(const Joint& frame, Vec3 from, Vec3 to, float radius) {
    // The knobs are pairs of balls set apart along the frame's x axis whatever way the bone runs,
    // so this suits bones lying across x. A radius of 4 puts balls of 5.2 at 3.2 to either side,
    // 8.4 out in all.
    frame.limb({{from, radius}, {to, radius}}, kBone);
    for (const Vec3 end : {from, to})
        for (const float x : {-0.8f, 0.8f})
            frame.ball(end + Vec3{x * radius, 0, 0}, 1.3f * radius, kBone);
}

} // namespace

void skeleton(const Joint& ground) {
    const Joint body = standOn(ground, 36, 2.5f);
    legs(ground, body, {{7, 0, 0}, {13, 0, 0}, 3, 3.4f, kBone, Foot::Bare, kBone, {4, 0, 6}});
    body.limb({{0, 0, -2, 3}, {0, 20, -7, 3}, {0, 42, -1, 3}}, kBone);
    body.stripes({0, 4, 0}, 0.25f, darker(kBone, 0.5f));
    for (const Joint& side : body.sides()) {
        side.egg({6, 2, 0}, {7, 5.5f, 5}, kBone);
        side.limb({{0, 35, 3, 2.4f}, {18, 35, 0, 2.8f}}, kBone);
        side.ball({18, 34, 0}, 4.6f, kBone);
    }
    // A dark filling narrower than the ribs around it, 9 by 6 against 10 by 8 for the smallest
    // hoop, so a gap remains and the cage looks hollow.
    body.egg({0, 23, 0}, {9, 10, 6}, 0x584468);
    // The squared term narrows the cage faster towards the bottom: the widths are 14, 13 and 10 at
    // heights 29, 22.5 and 16.
    for (const float rib : {0.f, 1.f, 2.f})
        body.at(0, 29 - 6.5f * rib, 0).pitch(10).hoop({}, 14 - rib * rib, 10 - rib, 2, kBone);
    body.limb({{0, 32, 10, 2.4f}, {0, 19, 10, 2}}, kBone);
    arm(body, {{18, 34, 0}, {8, -13, -3}, {12, -23, 7}, 2.8f, 3.4f, kBone, Hand::Claws});
    const Joint grip =
        arm(body.mirrored(), {{18, 34, 0}, {9, -12, 2}, {19, -8, 13}, 2.8f, 3.4f, kBone}).roll(-18).pitch(10);
    bone(grip, {0, -11, 0}, {0, 40, 0}, 4);
    skull(headOn(body, {0, 64, 3}).scaled(1.2f).roll(5 * body.wave(0.2f)), lit(0x6cf0ff));
}

void armorSkeleton(const Joint& ground) {
    constexpr Coat kPlate = gloss(0x98a6c4), kRag = 0x9c3458;
    const Joint body = standOn(ground, 34);
    cloth(body.at(0, 38, -3), {15, 30, 62, kRag, 5, 13, 170, 3});
    legs(ground, body, {{8, 0, 0}, {14, 0, 0}, 3, 5, kBone, Foot::Boot, kPlate});
    body.limb({{0, 2, 0, 11}, {0, 24, 0, 17}}, kPlate);
    body.stroke(line({0, 36}, {0, 8}), 1.2f, darker(kPlate, 0.5f));
    body.paintOutlined(star({0, 22}, 4, 8, 3.5f), kRag);
    cloth(body.at(0, 6, 0), {13, 20, 15, kIron, 8, 3, 360, 0.5f});
    belt(body.at(0, 7, 0), 13, 12.5f, kLeather, kGold);
    const auto grips = arms(body, {{19, 31, 0}, {9, -12, 0}, {15, -12, 14}, 3, 4.4f, kBone, Hand::Fist, kIron, 12});
    for (const Joint& side : body.sides()) {
        pauldron(side.at(21, 34, 0), 11, kPlate, kGold);
        side.spike({25, 40, 0}, {32, 52, 0}, 3.4f, kBone);
    }
    // The sword takes grips[1] and the shield grips[0]; swap both together to change hands.
    sword(grips[1].roll(-14).pitch(10).squared(-25), 62, 5.5f, kSteel, kGold);
    const Joint shield = grips[0].at(0, -2, 7).turn(28);
    shield.plate(symmetric({{0, 23, kCorner}, {17, 17, kCorner}, {14, -8}, {0, -26, kCorner}}), 4, kIron);
    // Each point lies inside the matching point of the plate above, 23 against 19 at the top and
    // -26 against -21 at the bottom, which leaves an iron rim showing. Both lists give one half,
    // starting and ending on x = 0.
    shield.paintOutlined(symmetric({{0, 19, kCorner}, {13, 14, kCorner}, {11, -7}, {0, -21, kCorner}}), kRag);
    // The line starts at x = -6, beyond the middle, so it and its mirror image cross.
    for (const Joint& side : shield.sides())
        side.stroke(line({-6, -7}, {7, 9}), 3.4f, kBone);

    const Joint head = headOn(body, {0, 59, 3});
    skull(head, lit(0xff4a40));
    const Joint helm = head.at(0, 9, -1).pitch(-14);
    // The profile pairs a radius with a height and ends at radius 21, height 0. The gold hoop uses
    // the same 21 to sit on that edge.
    helm.lathe(curve({{0, 19}, {14, 14}, {21, 0}}), kPlate);
    helm.hoop({}, 21, 21, 2.2f, kGold);
    helm.spike({0, 3, 21}, {0, -13, 22}, 3, kGold);
    for (const Joint& side : helm.sides())
        horn(side, {{16, 7, 0, 5.5f}, {29, 11, 0, 4.6f}, {33, 22, 2, 3}, {28, 33, 4, 0.3f}}, kBone);
}

void zombie(const Joint& ground) {
    constexpr Coat kSkin = 0x9cc4a4, kShirt = 0xb08458, kTrousers = 0x5c68a8;
    // With wave() between -1 and 1 the roll stays between 1 and 9 degrees, so the figure sways but
    // never stands upright.
    const Joint body = standOn(ground, 33, 1.2f).roll(5 + 4 * ground.wave()).pitch(10);
    legs(ground, body, {{8, 0, 0}, {14, 0, 0}, 7.5f, 5, kTrousers, Foot::Bare, kSkin, {-3, 0, 5}, 8});
    body.limb({{0, 8, 0, 14}, {0, 26, -1, 17}}, kShirt);
    body.paintOutlined(polygon({{-4, 34}, {8, 34}, {6, 22}, {9, 15}, {1, 10}, {-2, 18}, {-6, 21}}), kSkin);
    body.turn(180).paintOutlined(polygon({{-8, 28}, {3, 30}, {9, 20}, {3, 21}, {-1, 13}, {-4, 20}}), kSkin);
    cloth(body.at(0, 10, 0), {15, 19, 17, kShirt, 7, 9});
    for (const Joint& side : body.sides()) {
        // The arms are held at unequal heights. Without swing, the mirrored hand is at 8 with its
        // elbow at 2, and the other hand at -3 with its elbow at -3.5. The elbow stays 2 below
        // half the lift, which gives both arms a slight sag.
        const float lift = (side.isMirrored() ? 8 : -3) + 2 * side.swing(0.2f);
        const Joint hand =
            arm(side, {{17, 31, 0}, {3, lift / 2 - 2, 18}, {2, lift, 36}, 5, 4, kSkin, Hand::None, kSkin, 6});
        hand.egg({}, {6, 3.5f, 6}, kSkin);
        for (const float x : {-4.2f, 0.f, 4.2f})
            hand.limb({{x, 0, 3, 2}, {x * 1.2f, -2, 8, 1.9f}, {x * 1.2f, -9, 9, 1.5f}}, kSkin);
        side.limb({{16, 31, 0, 8}, {19, 30, 10, 7}}, kShirt);
    }

    const Joint head = headOn(body, {0, 58, 7}, 12).roll(-16).pitch(-6);
    head.egg({0, 3, 0}, {23, 21, 21}, kSkin);
    head.block({0, -12, 5}, {15, 11, 14}, kSkin);
    head.paint(ellipse({9, 1}, 10, 10), darker(kSkin));
    eye(head, {9, 2, 7.5f, 7.5f, lit(0xfff8c0), Pupil::Round, 0, 1.2f});
    // Drawn apart from the first eye so that size and lid can differ. The mirrored joint takes a
    // positive x to the other side of the face.
    eye(head.mirrored(), {10, 1, 5, 5, lit(0xfff8c0), Pupil::Round, -0.3f, 0.2f});
    mouth(head, {.y = -10, .width = 10, .gape = 9, .smile = -4});
    for (const float x : {-5.f, 2.f})
        head.paint(rectangle({x, -14.5f, x + 3.4f, -10}), lit(0xf4e8a8));
    // The same seam is drawn on the front and, through a half turn, on the back of the head. Each
    // stitch runs 3 across and 5 down, nearly at right angles to the seam.
    for (const Joint& face : {head, head.turn(180)}) {
        face.stroke(curve({{-19, 9}, {-10, 13}, {-3, 20}}), 1.2f);
        for (const Vec stitch : {Vec{-15, 10.5f}, Vec{-10, 13}, Vec{-6, 16.5f}})
            face.stroke(line(stitch + Vec{-1.5f, 2.5f}, stitch + Vec{1.5f, -2.5f}), 1);
    }
    head.egg({8, 18, 1}, {13, 10, 14}, 0xf898b0);
    head.cracks(6, 1.4f, 0xb8486c);
    for (const float lean : {20.f, 42.f, 64.f})
        head.roll(lean).limb({{0, 21, -3, 2.5f}, {-1, 28, -3, 1.6f}, {-6, 32, -3, 0.3f}}, 0x504460);
}

void vampire(const Joint& ground) {
    constexpr Coat kSkin = 0xe8e0f4, kSuit = 0x60588c, kHair = gloss(0x3c3458), kLining = 0xdc2c48;
    const Joint body = standOn(ground, 36, 1.4f);
    legs(ground, body, {{6, 0, 0}, {8, 0, 0}, 6, 3.8f, kSuit, Foot::Boot, kHair});
    body.limb({{0, 4, 0, 10}, {0, 26, 0, 14}}, kSuit);
    body.paintOutlined(polygon({{-9, 38}, {9, 38}, {0, 8}}), 0xfffaf0);
    body.ball({0, 29, 14}, 3.2f, gloss(kLining.rgb));
    // The hands reach x = 14 + 33 = 47, y = 32 + 7 = 39, close to the cape's upper outer corner at
    // (49, 42). Change the two together, or the cape slips out of the claws.
    arms(body, {{14, 32, 0}, {17, -3, 2}, {33, 7, 2}, 5, 3.6f, kSuit, Hand::Claws, kSkin, 5});

    // The cape is held wide like a pair of wings; its two layers are the red lining and the dark cloth behind it.
    for (const Joint& side : body.sides())
        for (const float layer : {0.f, 1.f}) {
            const Coat coat = layer == 0 ? kLining : kSuit;
            side.sheet(
                8, 19,
                [&](float down, float out) {
                    // Over one and a half turns the absolute sine makes three arches, so the hem
                    // hangs in points at out = 0, 1/3, 2/3 and 1 and rises by 11 between them. The
                    // flutter's phase grows with out and down, so the ripple travels across the
                    // cloth.
                    const float scallop = std::abs(std::sin(out * 1.5f * kTurn)),
                                flutter = (side.walking() ? 6 : 3) * side.wave(out + down / 2);
                    const Vec3 top{49 * out, 38 + 4 * out * out, -13 + 12 * out},
                        hem{66 * out, -30 + 34 * out * out + 11 * scallop,
                            -27 + 20 * out * out + flutter + 3 * scallop};
                    // At down = 0 this gives top without flutter or scallop, so the upper edge
                    // stays still. The layer term sets the dark cloth 1.5 behind the lining;
                    // without it the two surfaces would coincide.
                    return between(top, hem, down) - Vec3{0, 0, 1.5f * layer + 6 * down * scallop};
                },
                coat);
            side.sheet(
                4, 7,
                [&](float up, float out) {
                    // The angle runs from straight behind the neck to almost 90 degrees at the
                    // side, so the mirrored halves meet at x = 0. On the lining, the rim goes from
                    // (0, 60, -27.8) at the back to about (31, 72, -3.5) at the side.
                    const float radius = 12 + 19 * up * up + 1.5f * layer, angle = out * 1.55f;
                    return Vec3{radius * std::sin(angle), 36 + up * (24 + 12 * out * out),
                                -0.8f * radius * std::cos(angle) - 3};
                },
                coat);
        }

    const Joint head = headOn(body, {0, 59, 3});
    head.egg({0, 2, 0}, {19, 19, 18}, kSkin);
    head.egg({0, -8, 4}, {13, 13, 13}, kSkin);
    head.paintWhere(
        [](Vec3 p) {
            // From the front, the hairline dips to 8 in the middle, climbs to 16 at |x| = 10 and
            // falls again towards the temples. Behind z = 4 it drops by 1.6 per unit, so at z = -8
            // it is down to -11.2 and covers the back of the head; the second test stops it at
            // -12.
            return p.y > 8 + std::min(std::abs(p.x), 20 - std::abs(p.x)) * 0.8f - 1.6f * std::max(0.f, 4 - p.z) &&
                   p.y > -12;
        },
        kHair);
    eyes(head, {8, 0.5f, 5.4f, 4.6f, lit(0xf02840), Pupil::Round, 0.45f, 0.45f, kEyeWhite});
    mouth(head, {.y = -9.5f, .width = 9, .gape = 6, .smile = 3, .fangs = 7});
    for (const Joint& side : head.sides()) {
        pointedEar(side.at(16, -2, 2).roll(30), 15, 4.5f, kSkin, 0xd8a8cc);
        side.limb({{9, 13, -2, 8}, {15, 19, -9, 5}, {19, 28, -15, 0.3f}}, kHair);
    }
}

} // namespace assetgen::monsters
