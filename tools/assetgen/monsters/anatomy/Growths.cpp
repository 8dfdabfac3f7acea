/*
 * Grows manes, bristles, horns, flames, feathers and wings out of a joint. Movement comes from the
 * joint's wave and cycle, with offsets in time that keep neighbouring pieces out of step.
 * Unevenness comes from scatter() applied to a piece's number. Both wings start from beating(),
 * which moves the whole shoulder, and then add a later movement of their own toward the tips.
 */
#include "assetgen/monsters/anatomy/Growths.h"

#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {
namespace {

/// The shoulder of a beating wing.
Joint beating(const Joint& root, float beat, float lag) {
    const float stroke = beat * (root.walking() ? 1.15f : 1);
    // The sweep back and forth is offset by 0.75 from the beat, so the wing circles a little and
    // does not just flap up and down.
    return root.turn(5 - 0.35f * stroke * root.wave(lag + 0.75f)).roll(stroke * root.wave(lag));
}

} // namespace

void ruff(const Joint& centre, int tufts, float inner, float outer, Coat coat) {
    // Fewer tufts are made thicker, so that neighbours overlap at the root. With 13 tufts and an
    // inner radius of 17 they stand 6.6 apart and are about 12 thick.
    const float girth = 3.5f * inner / static_cast<float>(tufts) + 1.5f;
    for (int i = 0; i < tufts; ++i) {
        const float turn = static_cast<float>(i) / static_cast<float>(tufts),
                    reach = outer * (0.92f + 0.14f * scatter(i));
        // The sine has opposite signs on the left and right, which bends the tufts on both sides
        // the same way; at the top and bottom only the bobbing is left.
        const float droop = 4 * std::sin(kTurn * turn) + centre.bob(0.3f);
        centre.roll(360 * turn)
            .limb({{0, inner * 0.8f, 0, girth},
                   {0, (inner + reach) / 2 - 1, -1, girth * 0.85f},
                   {-droop, reach, -5, Joint::kSharp}},
                  coat);
    }
}

void bristle(const Joint& centre, Vec3 radii, int count, float reach, float cover, Coat coat) {
    constexpr float kGoldenAngle = 2.39996f;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<float>(i);
        // Spreads the spikes evenly in height from the top down to 1 - 2 * cover. Ten spikes with
        // a cover of 0.5 run from 0.97 to 0.07, the upper half. A cover above 1 could take the
        // root of a negative number.
        const float y = 1 - 2 * cover * (n + 0.3f) / static_cast<float>(count), girth = std::sqrt(1 - y * y);
        // Turning by the golden angle from spike to spike keeps them from falling into rows.
        const Vec3 out{girth * std::cos(n * kGoldenAngle), y, girth * std::sin(n * kGoldenAngle)};
        const Vec3 root{out.x * radii.x, out.y * radii.y, out.z * radii.z};
        // The root sinks in by a tenth of the reach, so the spike does not float on the curved
        // surface.
        centre.spike(root - out * (0.1f * reach), root + out * reach, 0.4f * reach, coat);
    }
}

void alongBack(const Joint& body, const Spine& spine, int count, float from, float to,
               const std::function<void(const Joint&)>& grow) {
    const std::vector<Ring> rings = sweep(spine);
    for (int i = 0; i < count; ++i) {
        // count must be at least 2, as it is divided by count - 1. Five growths from 0.2 to 0.8
        // stand at 0.2, 0.35, 0.5, 0.65 and 0.8.
        const float along = std::lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
        const Ring& ring = rings[std::lround(along * static_cast<float>(rings.size() - 1))];
        // The new joint has y pointing out of the back and z along the spine. It sits slightly
        // under the skin, and its scale follows the thickness of the body: a radius of 10 gives 1,
        // and thinner places get smaller growths.
        grow(body.within({ring.side, ring.back, ring.along, ring.centre + ring.back * (0.92f * ring.radius)})
                 .scaled(0.5f + ring.radius / 20));
    }
}

void fin(const Joint& root, float height, Coat coat) {
    // The quarter turn lays the flat plate along the body, and its foot starts at -2 to be buried
    // in it.
    root.turn(-90).plate(blob({{-4.5f, -2, kCorner},
                               {-2, height * 0.55f},
                               {4, height, kCorner},
                               {3.4f, height * 0.4f},
                               {5, -2, kCorner}}),
                         2, coat);
}

void horn(const Joint& head, const Spine& spine, Coat coat) {
    // A part of its own keeps the dark rings off the head. The spine must not be empty, since its
    // first point gives the root.
    head.beginPart();
    head.limb(spine, coat);
    const Vec3 root = spine.front().place;
    const float spacing = 1.1f * spine.front().radius;
    head.paintWhere(
        [&](Vec3 p) {
            // The first quarter of each spacing is dark. A root radius of 4 gives a spacing of
            // 4.4, so the second ring runs from 4.4 to 5.5. The limit of 4.3 stops after five
            // rings and leaves the tip plain.
            const float rings = length(p - root) / spacing;
            return rings < 4.3f && rings - std::floor(rings) < 0.25f;
        },
        darker(coat));
}

void flame(const Joint& root, float height, float lag, Coat coat) {
    const Joint base = root.scaled(height / 20);
    const auto tongue = [&](float x, float size, float late) {
        const float top = size * (20 + 3 * root.wave(lag + late + 0.25f));
        base.limb(swaying(base,
                          {{x * 0.4f, 4, 0, 5.6f * size},
                           {x, top * 0.5f, -0.5f, 4.2f * size},
                           {x * 1.1f, top * 0.78f, -1.5f, 1.8f * size},
                           {x, top, -2, 0.2f}},
                          {3, 0, 2}, lag + late),
                  coat);
    };
    // The three tongues run a third of a loop apart, so the fire never rises and sinks as one.
    tongue(0, 1, 0);
    tongue(5.5f, 0.62f, 0.33f);
    tongue(-5.5f, 0.7f, 0.66f);
}

void rising(const Joint& root, Vec3 path, float radius, int count, Coat coat) {
    for (int i = 0; i < count; ++i) {
        // Spreads the ages evenly over the loop, so that there are always balls at different
        // heights.
        const float age = root.cycle(static_cast<float>(i) / static_cast<float>(count));
        const Vec3 drift{(scatter(i + 3) - 0.5f) * path.y, 0, (scatter(i + 40) - 0.5f) * path.y};
        // The size is zero at both ends of a ball's life, so its jump back to the root is not
        // seen. Drift grows with age too: all start at the root and spread out on the way.
        if (const float size = radius * std::sin(age * kTurn / 2); size > 0.6f)
            root.ball((path + drift) * age, size, coat);
    }
}

void barb(const Joint& root, float size, Coat coat) {
    root.turn(60).scaled(size / 10).plate(
        symmetric({{0, 10, kCorner}, {2.6f, 3.5f}, {5.5f, -2, kCorner}, {0, -0.5f, kCorner}}), 1.8f, coat);
}

void batWing(const Joint& root, float span, float beat, Coat bone, Coat membrane, float lag) {
    const Joint wing = beating(root, beat, lag).scaled(span / 100);
    // The finger tips lag behind the arm, which is what makes a wing look supple.
    const float trail = 0.55f * beat * root.wave(lag + 0.22f);
    const Vec3 elbow{20, 10, -3}, wrist{42, 42, 3};
    // Laid out for a span of 100. The outer fingers follow the trail fully or in part, while the
    // last two points do not, so the membrane stays put near the body.
    const std::array<Vec3, 5> tips{{{100, 22 + trail, -4},
                                    {84, -16 + 0.8f * trail, -7},
                                    {54, -32 + 0.4f * trail, -8},
                                    {22, -30, -7},
                                    {-3, -12, -2}}};
    // Arches a finger between wrist and tip. A tip at x = 100 is moved by (6, 10) halfway along
    // and not at all at either end.
    const auto bowed = [&](Vec3 tip, float out) {
        return between(wrist, tip, out) + Vec3{tip.x * 0.06f, tip.x * 0.1f, 0} * std::sin(out * kTurn / 2);
    };
    for (std::size_t i = 0; i + 1 < tips.size(); ++i)
        wing.sheet(
            8, 9,
            [&](float out, float across) {
                // The slack is 0 along the fingers, so neighbouring panels meet exactly on the
                // bones. Midway between them the hem is drawn in to 0.81 of its length and the
                // skin sags back by 5.
                const float slack = std::sin(across * kTurn / 2);
                return bowed(between(tips[i], tips[i + 1], across), out * (1 - 0.19f * slack)) -
                       Vec3{0, 0, 5 * slack * out};
            },
            membrane);
    // Closes the gap between arm and body: the upper edge goes from shoulder to elbow to wrist,
    // and the lower one from the last tip to the wrist. Three columns are needed for the elbow to
    // fall on one.
    wing.sheet(
        2, 3,
        [&](float down, float across) {
            return down == 0 ? (across == 0  ? Vec3{}
                                : across < 1 ? elbow
                                             : wrist)
                             : between(tips.back(), wrist, across);
        },
        membrane);
    wing.limb({{{}, 6}, {elbow, 4.6f}, {wrist, 4.6f}}, bone);
    // The last two points carry no bone. The others run to 1.03, a little past the membrane, as
    // claws.
    for (std::size_t i = 0; i < 3; ++i)
        wing.limb(
            {{wrist, i == 0 ? 4.f : 2.6f}, {bowed(tips[i], 0.5f), i == 0 ? 3.f : 1.9f}, {bowed(tips[i], 1.03f), 0.8f}},
            bone);
    wing.limb({{wrist + Vec3{0, 3, 0}, 3.2f}, {40, 52, 4, 2.2f}, {34, 57, 5, 0.3f}}, coats::kBone);
}

void feather(const Joint& root, float reach, float breadth, Coat coat, Coat tip) {
    root.beginPart();
    root.plate(
        symmetric({{0, reach, kCorner}, {breadth * 0.85f, reach * 0.76f}, {breadth * 0.9f, reach * 0.35f}, {0, 0}}),
        0.3f * breadth, coat);
    // Adding |x| cuts the coloured tip as a chevron: it starts at 0.74 of the reach in the middle
    // and lower down at the edges.
    root.paintWhere([&](Vec3 p) { return p.y + std::abs(p.x) > 0.74f * reach; }, tip);
}

void featherWing(const Joint& root, float span, float beat, Coat coat, Coat tips) {
    const Joint wing = beating(root, beat, 0).scaled(span / 100);
    const Vec3 wrist{46, 32, 0};
    constexpr float kFeathers = 8;
    for (const float i : countTo(kFeathers)) {
        // The angle grows with the power 1.5 of out, so feathers lie close near the body and
        // spread toward the tip: -178 degrees at first, about -133 for the fifth and -74 for the
        // last, before the beat is added. The beat is weighted the same way and leaves the
        // innermost still.
        const float out = i / (kFeathers - 1),
                    fan = -178 + (104 + 0.6f * beat * root.wave(0.2f)) * out * std::sqrt(out);
        // Feathers are set along the arm until out * 1.35 reaches 1; the last two therefore fan
        // out from the wrist itself.
        const Joint quill = wing.at(between({8, 4, 0}, wrist, std::min(1.f, out * 1.35f))).roll(fan).turn(14);
        // The shade changes a little from feather to feather, which tells overlapping ones apart.
        feather(quill, 36 + 24 * out, 8.5f, darker(coat, 0.1f + 0.01f * i), tips);
        quill.egg({0, 11 + 3 * out, 0}, {7.5f, 13 + 4 * out, 4.6f}, lighter(coat, 0.2f + 0.01f * i));
    }
    wing.limb({{{}, 7.5f}, {22, 14, 0, 7}, {wrist, 7}, {62, 37, 0, 2}}, coat);
}

} // namespace assetgen::monsters
