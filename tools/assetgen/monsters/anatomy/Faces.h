#pragma once

#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {

enum class Pupil { Round, Slit, None };

struct Eye {
    float x, y;
    float width, height; ///< Half of each.
    Coat iris = lit(0xffd630);
    Pupil pupil = Pupil::Slit;
    float scowl = 0.5f; ///< How steeply the lid falls toward the nose; negative looks mournful.
    float open = 0.55f; ///< How high the lid is, up to 1.
    Coat white = iris;
    float splay = 0; ///< Degrees round the side of the head.
};

inline constexpr Coat kEyeWhite = lit(0xfffdf2);

// These paint on the latest part, so they come straight after the solids of the head.
void eye(const Joint& head, const Eye& shape);
void eyes(const Joint& head, const Eye& shape);

struct Mouth {
    float y;
    float width; ///< Half.
    float gape;
    float smile = 3; ///< How far the corners rise.
    int teeth = 0;   ///< In each jaw.
    float fangs = 0; ///< The length of the two upper fangs.
    Coat inside = coats::kMaw;
};

/// A mouth that works a little as the monster breathes.
void mouth(const Joint& head, const Mouth& shape);

/// A leaf-shaped ear pointing along +x.
void pointedEar(const Joint& root, float reach, float breadth, Coat coat, Coat lining);

/// A long pair of jaws pointing along +z, with the hinge at the joint.
void jaws(const Joint& hinge, float reach, float breadth, float gape, Coat upper, Coat lower);

/// A girl's head of radius 17 with a wicked little smile. It is left unshaded, or her hair would keep it in the dark.
void fairFace(const Joint& head, Coat skin, Coat iris);

/// A skull of radius 20 with a chattering jaw.
void skull(const Joint& head, Coat glow);

/// A lion's head of radius 18 in its mane.
void lionHead(const Joint& head, Coat fur, Coat mane);

/// A snake's head of radius 5 on the end of a spine.
void snakeHead(const Joint& neck, Coat coat);

} // namespace assetgen::monsters
