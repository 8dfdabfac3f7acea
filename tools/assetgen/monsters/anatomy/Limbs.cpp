/*
 * Draws legs, feet, arms and hands, and supplies the moving joints that whole figures hang from. A
 * figure takes its body joint from a stance function, then draws its limbs from that joint. For
 * walking or standing legs the soles come from the ground and the hips from the body, so the two
 * move apart freely and the limb spans the gap. Motion is read from the joints through wave, swing
 * and bob, with a lag to offset one part from another.
 */
#include "assetgen/monsters/anatomy/Limbs.h"

namespace assetgen::monsters {
namespace {

/// Feet are modelled for an ankle of radius 1 that stands 1 above the sole.
void foot(const Joint& sole, Foot kind, Coat coat) {
    if (kind == Foot::Point)
        return;
    if (kind == Foot::Hoof) {
        sole.lathe(curve({{0, 1.7f}, {1.1f, 1.5f, kCorner}, {1.5f, 0, kCorner}, {0, 0}}), coat);
        return;
    }
    if (kind == Foot::Talon) {
        for (const float splay : {-42.f, 0.f, 42.f, 180.f}) {
            // The toe at 180 degrees points backward and is shortened along z: its claw ends at
            // 0.6 * 4.8 = 2.88, against 4.8 in front.
            const Joint toe = sole.turn(splay).scaled(1, 1, splay > 90 ? 0.6f : 1);
            toe.limb({{0, 1, 0, 0.9f}, {0, 0.9f, 2.6f, 0.75f}}, coat);
            toe.limb({{0, 1, 2.9f, 0.6f}, {0, 0.8f, 4, 0.4f}, {0, 0, 4.8f, 0.05f}}, coats::kBone);
        }
        return;
    }
    sole.egg({0, 0.8f, 0.6f}, {1.35f, 0.9f, 1.85f}, coat);
    if (kind == Foot::Boot) {
        sole.limb({{0, 1, 0, 1.15f}, {0, 2, 0, 1.3f}}, coat);
        return;
    }
    for (const float x : {-0.8f, 0.f, 0.8f}) {
        // The outer toes sit further back, at 2 - 0.4 * 0.8 = 1.68 against 2, which rounds the
        // front of the foot.
        const float z = 2 - 0.4f * std::abs(x);
        if (kind == Foot::Clawed)
            sole.limb({{x, 0.7f, z, 0.42f}, {x * 1.2f, 0.15f, z + 1.1f, 0.04f}}, coats::kBone);
        else
            sole.ball({x, 0.5f, z}, 0.5f, lighter(coat, 0.1f + x / 20));
    }
}

// `hip` is in the coordinates of `frame`, while `sole` may hang from another joint, so the ankle
// is first located in `frame`. The sole must come in unscaled: the ankle height is in figure
// units, and the scaling for the foot model happens here.
void leg(const Joint& frame, Vec3 hip, const Joint& sole, const Legs& pair) {
    const Vec3 ankle = frame.locate(sole, {0, pair.ankle, 0});
    const float knee = pair.foot == Foot::Point ? pair.thigh : 0.4f * pair.thigh + 0.6f * pair.ankle;
    frame.limb({{hip, pair.thigh}, {between(hip, ankle, 0.5f) + pair.knee, knee}, {ankle, pair.ankle}}, pair.coat);
    foot(sole.scaled(pair.ankle), pair.foot, pair.footCoat);
}

/// Hands are modelled for a wrist of radius 1.
void hand(const Joint& grip, Hand kind, Coat coat) {
    if (kind == Hand::None)
        return;
    grip.ball({}, 1.3f, coat);
    if (kind == Hand::Fist) {
        for (const float y : {-0.6f, 0.f, 0.6f})
            grip.limb({{0.5f, y, 0.9f, 0.42f}, {-0.5f, y, 1, 0.42f}}, lighter(coat, 0.06f + y / 20));
        return;
    }
    for (const float x : {-0.85f, 0.f, 0.85f})
        grip.limb({{x, 0.1f, 0.8f, 0.46f}, {x * 1.4f, -0.2f, 1.9f, 0.36f}, {x * 1.5f, -1.4f, 2.5f, 0.04f}},
                  coats::kBone);
}

} // namespace

Joint standOn(const Joint& ground, float height, float bounce) {
    const Joint hips = ground.at(0, height + bounce * ground.bob(), 0);
    if (ground.walking())
        return hips.pitch(5).roll(3 * ground.wave(0.25f)).turn(6 * ground.wave());
    const float breath = 0.02f * ground.wave(0.1f);
    return hips.scaled(1 - breath, 1 + breath, 1 - breath);
}

Joint crouchOn(const Joint& ground, float height) {
    const Joint middle = ground.at(0, height + 1.6f * ground.bob(), 0);
    return ground.walking() ? middle.roll(3 * ground.wave()).pitch(2 * ground.bob(0.25f)) : middle;
}

Joint hoverOver(const Joint& ground, float rise) {
    return ground.at(0, -rise * ground.wave(0.05f), 0).pitch((ground.walking() ? 14 : 2) + 2 * ground.wave(0.3f));
}

Joint headOn(const Joint& body, Vec3 place, float glance) {
    return body.at(place)
        .glance(glance)
        .pitch((body.walking() ? -13 : -9) + 2.5f * body.bob(0.2f))
        .roll(2 * body.wave(0.35f));
}

void legs(const Joint& ground, const Joint& body, const Legs& pair) {
    for (const std::size_t i : {0, 1}) {
        const Joint side = ground.sides()[i];
        Joint sole = side.at(pair.stance);
        if (ground.walking()) {
            // The lift runs a quarter cycle off the forward swing, and its negative half is cut to
            // 0, so the foot slides back along the ground and rises for the other part of the
            // step. With stride 11, a lift of 1 raises it 7.7.
            const float lift = std::max(0.f, side.swing(pair.lag - 0.25f));
            sole = sole.at(0, 0.7f * pair.stride * lift, pair.stride * side.swing(pair.lag)).pitch(22 * lift);
        }
        leg(side, side.locate(body.sides()[i], pair.hip), sole.turn(12), pair);
    }
}

void fourLegs(const Joint& ground, const Joint& body, const Legs& fore, float haunch) {
    Legs hind = fore;
    hind.hip.z = -fore.hip.z;
    hind.stance.z = -fore.stance.z;
    hind.thigh = haunch;
    // The hind knee gets its own z, whatever the forelegs use; its x and y are kept.
    hind.knee.z = 5;
    hind.lag += 0.5f;
    legs(ground, body, hind);
    legs(ground, body, fore);
}

void danglingLegs(const Joint& body, const Legs& pair) {
    for (const Joint& side : body.sides()) {
        const Vec3 trail{0, side.isMirrored() ? 3.f : 0.f, 3 * side.wave(0.2f) - (side.walking() ? 5.f : 0.f)};
        // Stepping down by the ankle radius after the pitch cancels the step up in leg(), so the
        // ankle lands exactly on stance plus trail.
        leg(side, pair.hip, side.at(pair.stance + trail).pitch(42).at(0, -pair.ankle, 0), pair);
    }
}

Joint arm(const Joint& body, const Arm& shape) {
    const Joint socket = body.at(shape.shoulder);
    const Joint shoulder =
        body.walking()
            ? socket.pitch(shape.swing * body.swing())
            : socket.roll(0.18f * shape.swing * body.wave(0.15f)).pitch(0.15f * shape.swing * body.wave(0.3f));
    shoulder.limb(
        {{{}, shape.upper}, {shape.elbow, 0.5f * (shape.upper + shape.lower) - 0.6f}, {shape.wrist, shape.lower}},
        shape.coat);
    // The grip lies 0.7 of the wrist radius beyond the wrist, along the forearm. It is returned
    // unscaled, so held things keep the body's units.
    const Joint grip = shoulder.at(shape.wrist + unit(shape.wrist - shape.elbow) * (0.7f * shape.lower));
    hand(grip.scaled(shape.lower), shape.hand, shape.handCoat);
    return grip;
}

std::array<Joint, 2> arms(const Joint& body, const Arm& shape) {
    return {arm(body, shape), arm(body.mirrored(), shape)};
}

Spine swaying(const Joint& joint, Spine spine, Vec3 reach, float lag) {
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // The first bead stays put and the last moves by the full reach, half a cycle later. A
        // spine needs two beads or more, as one would give 0 / 0 here.
        const float along = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
        spine[i].place = spine[i].place + reach * (along * joint.wave(lag + 0.5f * along));
    }
    return spine;
}

Joint tipOf(const Joint& joint, const Spine& spine) {
    const Ring end = sweep(spine).back();
    return joint.within({end.side, end.along, end.back, end.centre});
}

} // namespace assetgen::monsters
