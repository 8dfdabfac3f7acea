#pragma once

#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {

/// A ring of tufts round the z axis, from radius `inner` out to `outer`.
void ruff(const Joint& centre, int tufts, float inner, float outer, Coat coat);

/// Spikes spread evenly over an egg. `cover` is the share of it that has them, from the top down.
void bristle(const Joint& centre, Vec3 radii, int count, float reach, float cover, Coat coat);

/// Calls grow(joint) at even steps along the back of a spine. Each joint stands on the skin with y outward and z toward
/// the tail, and is scaled so that the body's radius there is about 10.
void alongBack(const Joint& body, const Spine& spine, int count, float from, float to,
               const std::function<void(const Joint&)>& grow);

/// A curved fin for alongBack.
void fin(const Joint& root, float height, Coat coat);

/// A horn with growth rings.
void horn(const Joint& head, const Spine& spine, Coat coat);

/// A flickering flame that rises along y.
void flame(const Joint& root, float height, float lag = 0, Coat coat = coats::kFlame);

/// Things that rise, swell and dwindle, one after another: smoke, sparks, bubbles.
void rising(const Joint& root, Vec3 path, float radius, int count, Coat coat);

/// The arrowhead on a devil's or a dragon's tail, pointing along y.
void barb(const Joint& root, float size, Coat coat);

// Wings reach along +x from the joint, and beat by `beat` degrees.
void batWing(const Joint& root, float span, float beat, Coat bone, Coat membrane, float lag = 0);
void featherWing(const Joint& root, float span, float beat, Coat coat, Coat tips);

/// A feather or a leaf along y.
void feather(const Joint& root, float reach, float breadth, Coat coat, Coat tip);

} // namespace assetgen::monsters
