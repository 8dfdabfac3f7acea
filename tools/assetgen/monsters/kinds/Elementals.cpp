/*
 * Shapes three monsters out of arms, wind and burning rock, with many positions computed from an
 * angle, a height or the animation cycle. Formulas that describe a form, such as the centre line
 * of the whirlwind, sit in lambdas that later shapes call again, so one change moves them
 * together. Parts that must stay attached read the last point of a swayed spine or the joint that
 * an arm returns.
 */
#include "assetgen/monsters/kinds/Kinds.h"

#include "assetgen/monsters/anatomy/Faces.h"
#include "assetgen/monsters/anatomy/Growths.h"
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {

using namespace coats;

void tentacles(const Joint& ground) {
    constexpr Coat kFlesh = gloss(0xd870b8), kSucker = 0xffe0d0;
    const float writhe = ground.walking() ? 11 : 7;
    // The nine bearings are 40 degrees apart and fill the circle. rear follows a cosine from 0 at
    // bearing 20 to about 0.97 at 180 and 220, and it drives height, reach and shade below.
    for (const float i : countTo(9)) {
        // Those on the far side rear up high, and those near the viewer creep along the ground.
        const float bearing = 20 + 40 * i, rear = 0.5f - 0.5f * std::cos(static_cast<float>(radians(bearing - 20)));
        const float top = 20 + 88 * rear * (0.75f + 0.25f * scatter(static_cast<int>(i))), out = 50 - 4 * rear;
        const Joint root = ground.aside(150).turn(bearing);
        const float curl = static_cast<int>(i) % 2 == 0 ? 1 : -1;
        const Spine arm = swaying(root,
                                  {{0, 14, 12, 12},
                                   {0, 8 + 0.1f * top, 34, 10},
                                   {9 * curl, 0.42f * top, out, 8},
                                   {-6 * curl, 0.78f * top, out - 12 * rear + 7, 6},
                                   {curl, top + 6, out + 2, 4.4f},
                                   {15 * curl, top + 4, out + 8, 3},
                                   {14 * curl, top - 7, out + 8, 1}},
                                  {writhe, 2, 4}, 0.37f * i);
        root.limb(arm, darker(kFlesh, 0.05f + 0.15f * rear));
        const std::vector<Ring> rings = sweep(arm);
        // Adding 5 to ring, instead of taking 5 from the unsigned size, keeps a short sweep from
        // wrapping round to a huge limit. With 20 rings the suckers sit on 8, 11 and 14, clear of
        // both the root and the thin tip.
        for (std::size_t ring = 8; ring + 5 < rings.size(); ring += 3)
            for (const float face : {-0.78f, 0.78f})
                root.ball(rings[ring].centre + rings[ring].back * (face * rings[ring].radius),
                          0.48f * rings[ring].radius, kSucker);
    }
    const Joint mass = standOn(ground, 12, 2.5f).at(0, 26, 4).glance(8).pitch(-10);
    mass.egg({0, 8, 0}, {28, 31, 26}, kFlesh);
    mass.egg({0, -12, 0}, {31, 18, 29}, kFlesh);
    mass.spots(14, 3.6f, lighter(kFlesh));
    eye(mass, {0, 13, 13, 12, lit(0x88e030), Pupil::Slit, 0.3f, 0.6f, lit(0xfff8c8)});
    eyes(mass, {20, 6, 3.6f, 4, lit(0xfff060), Pupil::Round, 0, 2});
    mouth(mass, {.y = -6, .width = 17, .gape = 12, .teeth = 7});
}

void hurricano(const Joint& ground) {
    constexpr Coat kWind = 0xa8e4ec, kCloud = 0xf4faff;
    // Shared by the funnel, face, whirls and crown so that they lean together. The factor 1.1 - up
    // makes the foot swing eleven times as far as the top: 1.1 against 0.1.
    const auto axis = [&](float up) {
        return Vec3{(ground.walking() ? 9.f : 6.f) * ground.wave(up * 0.8f) * (1.1f - up), 4 + 88 * up, 0};
    };
    const auto girth = [](float up) { return 3 + 30 * up + 6 * up * up; };
    ground.sheet(
        20, 29,
        [&](float up, float round) {
            const float radius = girth(up) + 1.5f * std::sin(kTurn * (5 * up + round + ground.cycle()));
            return axis(up) + Vec3{radius * std::sin(round * kTurn), 0, radius * std::cos(round * kTurn)};
        },
        kWind);
    // Adding height to the angle winds the band into a helix that repeats about every 17 units up
    // (a full turn divided by 0.36). The sine exceeds 0.45 over roughly a third of each turn.
    ground.paintWhere(
        [&](Vec3 p) { return std::sin(p.y * 0.36f + std::atan2(p.x, p.z) + kTurn * ground.cycle()) > 0.45f; },
        0x68b0dc);
    const Joint face = ground.at(axis(0.72f)).glance(12).scaled(1.1f);
    eyes(face, {12, 2, 8.5f, 7.5f, lit(0xfff060), Pupil::Round, 0.55f, 0.4f});
    mouth(face, {.y = -12, .width = 13, .gape = 10, .teeth = 5, .inside = lit(0x28407c)});
    for (const float up : {0.06f, 0.19f, 0.33f}) {
        const Joint whirl = ground.at(axis(up)).roll(8).turn(-360 * ground.cycle(2.3f * up));
        const float r = girth(up) + 11;
        whirl.limb({{r, 0, 0, 0.4f},
                    {0.7f * r, 1, 0.7f * r, 2},
                    {0, 2, r, 2.6f},
                    {-0.7f * r, 3, 0.7f * r, 2},
                    {-r, 4, 0, 0.4f}},
                   kCloud);
        feather(whirl.at(0, 4, -r - 8).roll(60), 13, 4, 0x88c848, 0xe0a040);
    }
    const Joint crown = ground.at(axis(1));
    crown.egg({0, 8, 0}, {31, 18, 29}, kCloud);
    for (const float puff : countTo(9))
        crown.turn(40 * puff).ball({0, 5 + 2 * crown.wave(puff / 4.5f), 30}, 11.5f + 1.5f * crown.wave(puff / 9),
                                   kCloud);
    for (const Joint& side : crown.sides()) {
        side.at(19, 18, 4).roll(-22).plate(polygon({{-4, 0}, {4, 0}, {2, 10}, {9, 10}, {-1, 30}, {0, 17}, {-7, 17}}),
                                           2.5f, lit(0xffe448));
        const Spine gust = swaying(side, {{26, -26, -4, 8}, {48, -36, 0, 6}, {62, -22, 6, 8}}, {2, 6, 0},
                                   side.isMirrored() ? 0.5f : 0);
        side.limb(gust, kWind);
        const Joint fist = side.at(gust.back().place);
        fist.ball({}, 10, kCloud);
        for (const float knuckle : {-50.f, 0.f, 50.f})
            fist.roll(knuckle - 20).ball({0, 7, 3}, 5.5f, kCloud);
    }
}

void volcano(const Joint& ground) {
    constexpr Coat kBasalt = 0x806870;
    // The glow is worked out from ground, not from joint, so all boulders share one blend at any
    // moment. beginPart comes before the rock, and the cracks are drawn last, over it.
    const auto boulder = [&](const Joint& joint, Vec3 centre, Vec3 radii) {
        joint.beginPart();
        joint.rock(centre, radii, kBasalt);
        joint.cracks(17, 2.4f, lit(blend(0xff6a20, 0xffd040, 0.5f + 0.4f * ground.wave())));
    };
    const Joint body = standOn(ground, 28);
    legs(ground, body, {{14, 0, 0}, {21, 0, 0}, 11, 10, darker(kBasalt), Foot::Hoof, kBasalt, {3, 0, 2}, 9});
    // The fire spans heights -4 to 24 inside two rocks, one ending at 14 and the other beginning
    // at 10. Both are narrow where they overlap, so the flame shows through at the waist.
    body.egg({0, 10, 0}, {19, 14, 16}, kFlame);
    boulder(body, {0, 4, 0}, {22, 10, 18});
    boulder(body, {0, 34, -3}, {33, 24, 24});
    for (const Joint& side : body.sides()) {
        const Joint fist = arm(side, {{36, 42, 0}, {13, -14, 0}, {16, -28, 8}, 8, 7, kFlame, Hand::None});
        boulder(side, {39, 47, 0}, {16, 14, 16});
        boulder(fist, {0, -3, 0}, {16, 18, 16});
    }

    // Its head is the mountain itself.
    const Joint head = headOn(body, {0, 50, 10}).pitch(6);
    head.lathe(curve({{0, 30}, {10, 31}, {13, 35, kCorner}, {16, 20}, {24, 2}, {22, -10}, {0, -14}}),
               darker(kBasalt, 0.12f));
    // Six tongues of lava run down from the crater, their lower edge waving between y 21.5 and
    // 30.5. The rim stands at 35 and the crater floor at 30.
    head.paintWhere([](Vec3 p) { return p.y > 26 + 4.5f * std::sin(6 * std::atan2(p.x, p.z)); }, lit(0xff8424));
    eyes(head, {9.5f, 11, 6.4f, 5, lit(0xffd840), Pupil::None, 0.5f, 0.4f});
    mouth(head, {.y = 1, .width = 14, .gape = 9, .smile = -3, .teeth = 5, .inside = lit(0xff7a20)});
    flame(head.at(0, 29, 0), 30);
    rising(head.at(0, 36, 0), {0, 28, 0}, 3.4f, 4, kFlame);
}

} // namespace assetgen::monsters
