/*
 * Gives the pose of a hero for one frame of an action. Everything starts from the rest pose of the
 * hero's style, so one set of actions serves heroes who stand differently. Attack, cast, throw,
 * fall and flinch pass keyed poses to poseAt, while idle and walk pass none and add waves that
 * follow the pose's phase.
 */
#include "assetgen/heroes/Actions.h"

namespace assetgen::heroes {
namespace {

// clang-format off
const Keys kCast = {
    {0, {.shift = {0, -2}, .lean = 5, .nod = 5, .hand = {-13, 14}, .aim = 14, .offHand = {4, 15}, .letGo = 1,
         .power = 0.3, .mood = Mood::Serene}},
    {3, {.shift = {0, 1}, .lean = -5, .nod = -4, .hand = {-17, 22}, .aim = 12, .offHand = {15, 23}, .letGo = 1,
         .wind = 1, .power = 1, .mood = Mood::Fierce, .flash = 0.7}},
    {5, {.shift = {0, 1}, .lean = -4, .nod = -3, .hand = {-17, 22}, .aim = 14, .offHand = {15, 22}, .letGo = 1,
         .wind = 0.8, .power = 0.9, .mood = Mood::Fierce}},
};

// `fall` goes 0.75, 1, 0.92, 1, a small bounce on landing. flinchPose borrows the first key, so a
// change to it changes the flinch as well.
const Keys kFall = {
    {0, {.shift = {2, 0}, .lean = -12, .nod = -8, .hand = {-14, 19}, .aim = 35, .offHand = {13, 18}, .letGo = 1,
         .mood = Mood::Hurt}},
    {2, {.shift = {0, -2}, .lean = 6, .nod = 10, .hand = {-13, 12}, .aim = 60, .letGo = 1, .fall = 0.08,
         .mood = Mood::Hurt}},
    {4, {.hand = {-14, 19}, .aim = 30, .offHand = {12, 18}, .letGo = 1, .leadFoot = {-7, 2}, .fall = 0.75,
         .mood = Mood::Out}},
    {5, {.hand = {-13, 16}, .aim = 14, .letGo = 1, .leadFoot = {-8, 2}, .fall = 1, .mood = Mood::Out}},
    {6, {.nod = 6, .hand = {-14, 15}, .aim = 14, .letGo = 1, .leadFoot = {-7, 1}, .fall = 0.92, .mood = Mood::Out}},
    {7, {.hand = {-12, 13}, .aim = 8, .letGo = 1, .fall = 1, .mood = Mood::Out}},
};
// clang-format on

} // namespace

Pose idlePose(const Style& style, int frame) {
    Pose pose = poseAt({}, style.rest, frame);
    const double turn = kTau * pose.phase;
    // From 0 at the start to -1 halfway: the body sinks below its rest height and never rises
    // above it. The sines below are 0 at the start, so the loop begins in the rest pose.
    pose.shift.y += 0.5 * std::cos(turn) - 0.5;
    pose.nod += 1.2 * std::sin(turn);
    pose.hand.y += 0.5 * std::sin(turn);
    pose.offHand.y += 0.5 * std::sin(turn);
    pose.aim -= 1.5 * std::sin(turn);
    return pose;
}

Pose walkPose(const Style& style, int frame) {
    Pose pose = poseAt({}, style.rest, frame);
    const double stride = std::cos(kTau * pose.phase);
    const double lift = std::sin(kTau * pose.phase);
    // The feet are half a cycle apart. While the sine is positive the rear foot swings through the
    // air toward negative x and the lead foot slides back along the ground, then they swap.
    // Without the max, the planted foot would sink into the ground.
    pose.leadFoot = {-1.2 - 5.4 * stride, 3.2 * std::max(0.0, -lift)};
    pose.rearFoot = {1.2 + 5.4 * stride, 3.2 * std::max(0.0, lift)};
    // The absolute value gives two bobs to a cycle, one for each step: lowest, at -0.6, with the
    // feet apart and highest, at 1, as they pass.
    pose.shift.y += 1.6 * std::abs(lift) - 0.6;
    pose.lean += 4;
    pose.nod += 2 * stride - 2;
    pose.hand.x += 1.5 * stride;
    pose.aim += 4 - 4 * stride;
    pose.offHand = pose.offHand + Vec{-2.5 * stride, 1};
    pose.wind = 0.6;
    return pose;
}

Pose attackPose(const Style& style, int frame) {
    return poseAt(style.attack, style.rest, frame);
}

Pose castPose(const Style& style, int frame) {
    return poseAt(kCast, style.rest, frame);
}

Pose throwPose(const Style& style, int frame) {
    // The keys of the toss are common to all heroes, but the rest pose is the hero's own.
    return poseAt(kToss.attack, style.rest, frame);
}

Pose fallPose(const Style& style, int frame) {
    return poseAt(kFall, style.rest, frame);
}

Pose flinchPose(const Style& style, int frame) {
    // Recoils as if to fall, but the second key brings the hero back to rest at frame 3.
    return poseAt({kFall.front(), {3, style.rest}}, style.rest, frame);
}

Pose tiredPose(const Style& style, int) {
    Pose pose = style.rest;
    pose.shift.y -= 2;
    pose.lean += 10;
    // Set and not added, unlike the lean and aim, so all tired heroes hang their heads alike.
    pose.nod = 10;
    pose.aim += 20;
    pose.mood = Mood::Serene;
    return pose;
}

} // namespace assetgen::heroes
