/*
 * Models four low creatures: a spider, a scorpion-like beast, a turtle and a salamander. The first
 * two walk on fans of arched legs built here, and the others use the shared four-legged gait. In
 * both cases the body joint is made first and handed over together with the ground, so that hips
 * ride with the body and feet keep to the ground. Tails, shells and heads are then placed from the
 * body joint, and mirrored details are drawn in a loop over the two sides.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

namespace {

/// Pairs of arched legs that fan out from the body and step in two alternating sets.
void manyLegs(const Joint& ground, const Joint& body, std::initializer_list<float> bearings, float reach, float arch,
              Coat coat, Coat joints) {
    float lag = 0;
    for (const float bearing : bearings) {
        for (const std::size_t i : {0, 1}) {
            const Joint side = ground.sides()[i];
            // `out` is the leg's direction as a vector of length 1 in the ground's side frame. The
            // hip is taken 12 along it on the body and then converted to that frame, so all the
            // points of a leg share one set of coordinates.
            const Vec3 out = side.locate(side.turn(-bearing), {1, 0, 0}), hip = side.locate(body.sides()[i], out * 12);
            // With a step of 0 the toes stay still while the figure stands; the knees still bob a
            // little.
            const float step = ground.walking() ? 8 : 0;
            const Vec3 lift{0, step * std::max(0.f, side.swing(lag - 0.25f)), step * side.swing(lag)};
            // The knee takes 0.6 of the toe's movement, so the leg flexes as it steps. For a reach
            // of 72 the knee is at about 47.5 along `out`.
            const Vec3 knee = out * (0.66f * reach) + Vec3{0, arch + 1.5f * side.bob(lag / 2 + 0.2f), 0} + lift * 0.6f,
                       toe = out * reach + lift;
            side.limb({{hip, 4.6f}, {knee, 3.8f}}, coat);
            // The shin's middle bead is pushed 6 outward, which bows it instead of leaving a
            // straight line from knee to toe.
            side.limb({{knee, 4}, {between(knee, toe, 0.45f) + out * 6, 4}, {toe, 0.6f}}, coat);
            side.paintWhere([&](Vec3 p) { return length(p - toe) < 11; }, joints);
            side.ball(knee, 5, joints);
        }
        // Half a cycle between neighbouring pairs makes one pair swing forward as the next swings
        // back; the third is in step with the first.
        lag += 0.5f;
    }
}

} // namespace

void spider(const Joint& ground) {
    constexpr Coat kHide = 0x9c7cd0, kMark = 0xffa434;
    const Joint body = crouchOn(ground, 28).at(0, 0, 8);
    // Four bearings on two sides give eight legs. The arch of 54 is nearly twice the body's height
    // of 28, so the knees stand above the body.
    manyLegs(ground, body, {44, 12, -20, -52}, 72, 54, darker(kHide), kMark);
    const Joint belly = body.at(0, 28, -32).pitch(24 + 3 * body.bob(0.25f));
    belly.egg({}, {33, 31, 37}, gloss(kHide.rgb));
    // The mark is painted on two faces of the belly, one tipped upward and one turned to the rear.
    // Given as half an outline, it narrows from 11 at the ends to 2.5 at the waist.
    for (const Joint& face : {belly.pitch(-62), belly.turn(180).pitch(-12)}) {
        face.paintOutlined(
            symmetric({{0, 17, kCorner}, {11, 17, kCorner}, {2.5f, 2, kCorner}, {11, -13, kCorner}, {0, -13, kCorner}}),
            kMark);
        for (const Joint& side : face.sides())
            side.paint(circle({20, 2}, 4), kMark);
    }
    // The spike begins inside the egg, whose half length is 37, and ends 10 beyond it.
    belly.spike({0, -2, -34}, {0, -4, -47}, 6, darker(kHide));

    const Joint head = headOn(body, {0, 6, 14}, 12);
    ruff(head.at(0, 0, -5), 12, 16, 30, darker(kHide, 0.4f));
    head.egg({}, {24, 20, 20}, kHide);
    eyes(head, {9, 1, 7.5f, 7.5f, lit(0xff4848), Pupil::Round, 0.4f, 0.6f, lit(0xffe8a0)});
    eyes(head, {5, 14, 2.8f, 2.4f, lit(0xff4848), Pupil::None, 0, 2});
    eyes(head, {14, 12, 2.8f, 2.4f, lit(0xff4848), Pupil::None, 0, 2});
    for (const Joint& side : head.sides()) {
        const Joint fang = side.at(8, -11, 16).roll(10 * side.bob(0.1f));
        fang.ball({}, 6, darker(kHide));
        fang.limb({{0, -3, 3, 4}, {1, -11, 6, 3}, {-4, -19, 6, 0.3f}}, kBone);
    }
}

void scolpion(const Joint& ground) {
    constexpr Coat kShell = gloss(0xf0a040), kDark = gloss(0xb85430), kPincer = gloss(0xf0583c);
    const Joint body = crouchOn(ground, 22);
    manyLegs(ground, body.at(0, 0, -6), {12, -20, -52}, 58, 30, kDark, kShell);
    // The segments run from the rear forward, shrinking and growing paler toward the tail: ring 3
    // is 15.5 wide at z = -33, and ring 0 is 23 wide at z = 0. A spacing of 11 against a half
    // depth of 12 makes them overlap.
    for (const float ring : {3.f, 2.f, 1.f, 0.f})
        body.egg({0, 4, -11 * ring}, {23 - 2.5f * ring, 16 - ring, 12}, lighter(kShell, 0.04f * ring));
    const Spine tail = swaying(
        body, {{0, 6, -40, 10}, {0, 30, -58, 9.5f}, {0, 62, -54, 9}, {0, 84, -30, 8}, {0, 84, -6, 7}}, {5, 2, 5});
    const std::vector<Ring> rings = sweep(tail);
    // A step of 3 makes i alternate between even and odd, so i % 2 is enough to alternate the
    // shades. An even step would give a single colour.
    for (std::size_t i = 0; i < rings.size(); i += 3)
        body.ball(rings[i].centre, rings[i].radius + 1, i % 2 == 0 ? kShell : darker(kShell, 0.12f));
    const Joint sting = body.at(tail.back().place);
    sting.egg({0, -3, 10}, {10, 10, 12}, gloss(0xb050d0));
    sting.limb({{0, -5, 18, 5}, {0, -11, 28, 3.2f}, {0, -24, 30, 0.3f}}, kBone);

    for (const Joint& side : body.sides()) {
        // The sides are already mirror images, so changing the sign of the last roll turns both
        // claws the same way round and breaks the symmetry.
        const Joint claw =
            side.at(52, 8 + 3 * side.swing(0.1f), 12).roll(-22).pitch(-72).roll(side.isMirrored() ? -25 : 25);
        // The arm ends at the claw's origin, located afresh, so it stays attached while the claw
        // rises and falls by 3.
        side.limb({{16, 0, 8, 6}, {34, -6, 16, 5}, {side.locate(claw, {}), 6}}, kDark);
        claw.egg({0, 0, 7}, {13, 9.5f, 14}, kPincer);
        claw.limb({{5, 0, 13, 8}, {8, 0, 27, 6}, {-1, 0, 41, 0.4f}}, kPincer);
        // This finger hinges at its own base. Its turn goes from -30 at a swing of 1 to -2 at a
        // swing of -1, so the pincer opens and closes without the angle changing sign.
        claw.at(-6, 0, 13)
            .turn(-16 - 14 * side.swing())
            .limb({{0, 0, 0, 5.5f}, {-3, 0, 12, 4.2f}, {3, 0, 23, 0.4f}}, kDark);
    }
    const Joint head = headOn(body, {0, 11, 20}, 12).scaled(1.15f);
    head.egg({}, {21, 17, 17}, kShell);
    eyes(head, {9, 3, 6.5f, 6, lit(0x7cf070)});
    mouth(head, {.y = -7, .width = 9, .gape = 5, .smile = -1, .teeth = 4});
    for (const Joint& side : head.sides())
        side.spike({9, 13, 2}, {15, 26, -3}, 4, kDark);
}

void turtle(const Joint& ground) {
    constexpr Coat kSkin = 0x70c8c0, kShell = 0xd08848;
    const Joint body = crouchOn(ground, 24).at(0, 0, -6);
    fourLegs(ground, body, {{25, 0, 22}, {31, 0, 23}, 11, 8.5f, kSkin, Foot::Clawed, kSkin, {3, 0, 0}, 7}, 11);
    body.limb(swaying(body, {{0, 0, -36, 8}, {0, -4, -54, 5}, {0, 4, -66, 0.4f}}, {7, 0, 0}), kSkin);
    body.egg({0, 0, 0}, {33, 13, 39}, lighter(kSkin));
    // Stretching z turns the round shell into an oval: the rim of radius 38 reaches about 42.6
    // fore and aft, which covers the body's 39.
    const Joint shell = body.at(0, 6, 0).scaled(1, 1, 1.12f);
    shell.lathe(curve({{0, 42}, {22, 35}, {35, 16}, {38, 0}}), kShell);
    shell.cracks(21, 3, darker(kShell, 0.55f));
    shell.hoop({}, 38, 38, 4.6f, darker(kShell, 0.3f));
    // The egg that carries the spikes is slightly smaller than the shell, 40 high against 42, so
    // their roots are buried. They cover the top 0.36 of it.
    bristle(shell, {36, 40, 36}, 13, 17, 0.36f, kSteel);

    // The head slides 2 forward and back as well as nodding, and the neck is drawn to its located
    // position to stay joined.
    const Joint head = headOn(body, {0, 21, 56 + 2 * body.wave(0.2f)}, 24).scaled(1.12f);
    body.limb({{0, 2, 30, 12}, {body.locate(head, {0, -4, -6}), 11}}, kSkin);
    head.egg({}, {19, 17, 18}, kSkin);
    head.egg({0, -6, 7}, {17, 11, 15}, kSkin);
    for (const Vec spot : {Vec{0, 14}, Vec{7, 14.5f}, Vec{-7, 14.5f}})
        head.paint(ellipse(spot, 2.4f, 1.6f), darker(kSkin));
    eyes(head, {9, 5, 5.6f, 5.6f, lit(0xe04830), Pupil::Round, 0.5f, 0.45f, kEyeWhite});
    mouth(head, {.y = -6, .width = 13, .gape = 7, .smile = 2, .teeth = 5});
    for (const Joint& side : head.sides())
        side.paint(circle({2.6f, -2}, 1), kLine);
}

void salamander(const Joint& ground) {
    constexpr Coat kSkin = gloss(0xd84458), kBelly = 0xffe090;
    const Joint body = crouchOn(ground, 22);
    // The first bead is the neck and takes no sway, so it stays under the head, which is placed
    // from the body and not from the spine. The sway doubles during a walk.
    const Spine spine = swaying(
        body,
        {{0, 22, 34, 13}, {0, 4, 20, 17}, {0, 0, -10, 17}, {0, -2, -38, 11}, {4, 10, -60, 7.5f}, {6, 34, -62, 4.5f}},
        {body.walking() ? 12.f : 6.f, 0, 0});
    body.trunk(spine, kSkin, kBelly);
    body.paintWhere(
        [](Vec3 p) { return p.y > 3 && p.z < 18 && std::sin(p.z * 0.36f) * std::sin(p.x * 0.3f + p.y * 0.2f) > 0.55f; },
        0xffcc40);
    fourLegs(ground, body, {{13, 0, 19}, {32, 0, 23}, 7.5f, 4.2f, kSkin, Foot::Talon, kSkin, {7, 8, -3}, 10}, 9);
    float lag = 0;
    // The lambda raises the shared lag on each call, giving the three flames lags of 0.3, 0.6 and
    // 0.9 so that they flicker apart. Their bases are sunk 3 into the skin.
    alongBack(body, spine, 3, 0.26f, 0.58f,
              [&](const Joint& root) { flame(root.at(0, -3, 0).turn(90), 22, lag += 0.3f); });
    flame(body.at(spine.back().place).at(0, -3, 0).turn(60), 42);

    const Joint head = headOn(body, {0, 32, 42}, 24).aside(22);
    for (const Joint& side : head.sides())
        for (const float fan : {-38.f, -78.f})
            flame(side.at(15, 2, -8).roll(fan), 22, fan / 100);
    head.egg({}, {23, 15, 20}, kSkin);
    head.egg({0, -3, 10}, {19, 11, 17}, kSkin);
    for (const Joint& side : head.sides())
        side.ball({12, 11, 5}, 9, kSkin);
    head.paintWhere([](Vec3 p) { return p.y < -7 && length(p) < 30; }, kBelly);
    eyes(head, {12, 12, 6.4f, 6, lit(0xb8ff50)});
    mouth(head, {.y = -4, .width = 18, .gape = 6.5f, .smile = 4, .teeth = 8});
    for (const Joint& side : head.sides())
        side.paint(circle({4, 2}, 1.1f), kLine);
}

} // namespace assetgen::monsters
