#pragma once

#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {

/// The hips of a two-legged figure: they breathe when it stands, and bounce and sway when it walks.
Joint standOn(const Joint& ground, float height, float bounce = 2);

/// The middle of a four-legged figure.
Joint crouchOn(const Joint& ground, float height);

/// The middle of a flying figure, which rises on the downstroke and leans into its flight.
Joint hoverOver(const Joint& ground, float rise = 4);

/// A head that nods a little after the body, tipped up so that the viewer sees the face.
Joint headOn(const Joint& body, Vec3 place, float glance = 8);

enum class Foot { Bare, Clawed, Boot, Hoof, Talon, Point };

struct Legs {
    Vec3 hip;           ///< On the body.
    Vec3 stance;        ///< On the ground.
    float thigh, ankle; ///< Radii.
    Coat coat;
    Foot foot = Foot::Clawed;
    Coat footCoat = coat;
    Vec3 knee{1, 0, 4}; ///< How far the knee is from the straight line.
    float stride = 11;
    float lag = 0;
};

/// A pair of legs whose feet stay planted, or step in turn, whatever the body does.
void legs(const Joint& ground, const Joint& body, const Legs& pair);

/// Forelegs, and the hind legs that mirror them and trot on the other beat.
void fourLegs(const Joint& ground, const Joint& body, const Legs& fore, float haunch);

/// A pair of legs that trail under a flying body. `stance` is the ankle's place on the body.
void danglingLegs(const Joint& body, const Legs& pair);

enum class Hand { Fist, Claws, None };

struct Arm {
    Vec3 shoulder;      ///< On the body.
    Vec3 elbow, wrist;  ///< From the shoulder.
    float upper, lower; ///< Radii.
    Coat coat;
    Hand hand = Hand::Fist;
    Coat handCoat = coat;
    float swing = 20;
};

/// One arm, on the +x side of `body`. Gives the grip, whose y axis is up.
Joint arm(const Joint& body, const Arm& shape);

/// Both arms. Gives the grips: the one nearer the viewer first, then the weapon hand.
std::array<Joint, 2> arms(const Joint& body, const Arm& shape);

/// A spine with a wave running down it, growing to `reach` at the far end.
Spine swaying(const Joint& joint, Spine spine, Vec3 reach, float lag = 0);

/// A joint on the last bead of a spine, with its y axis pointing onward.
Joint tipOf(const Joint& joint, const Spine& spine);

} // namespace assetgen::monsters
