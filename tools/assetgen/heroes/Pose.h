#pragma once

#include "assetgen/draw/Vec.h"

#include <vector>

namespace assetgen::heroes {

inline constexpr int kActionFrames = 8;

enum class Mood { Calm, Fierce, Serene, Hurt, Out };

/// One moment of a figure that faces left with its feet on the origin. The weapon is in the leading hand, on the left.
struct Pose {
    /// Moves everything above the legs.
    Vec shift;
    /// Degrees forward, of the body at the hips and of the head on the body.
    double lean = 0;
    double nod = 0;
    Vec hand = {-13, 14};
    /// Where the weapon points: 0 is up, 90 at the enemy, 180 at the ground.
    double aim = 16;
    Vec offHand = {10, 12};
    /// 1 takes the off hand from a two-handed weapon.
    double letGo = 0;
    Vec leadFoot = {-4, 0};
    Vec rearFoot = {4, 0};
    /// From 0, standing, to 1, flat on the ground.
    double fall = 0;
    /// How far capes, plumes and hair stream out behind.
    double wind = 0;
    /// How far a bow is drawn or a spell gathered.
    double power = 0;
    Mood mood = Mood::Calm;

    // What follows lasts for one frame and is never blended.

    /// The arc the weapon has just swept, in degrees.
    double smear = 0;
    /// The size of the burst at the weapon's tip.
    double flash = 0;
    /// The strength of the speed lines behind the figure.
    double rush = 0;
    /// The arrow, bolt or flask has just left.
    bool spent = false;
    /// In a spin: the figure shows its other side, or faces right.
    bool turned = false;
    bool flipped = false;

    /// From 0 to 1 over the action; it drives whatever flutters.
    double phase = 0;
};

struct Key {
    int frame;
    Pose pose;
};

/// Key poses in order of time. The frames between them are blended, and an action begins and ends at rest.
using Keys = std::vector<Key>;

Pose poseAt(const Keys& keys, const Pose& rest, int frame);

} // namespace assetgen::heroes
