#pragma once

#include "assetgen/monsters/sculpt/Contour.h"
#include "assetgen/monsters/sculpt/Relief.h"
#include "assetgen/monsters/sculpt/Sweep.h"

#include <array>
#include <optional>

namespace assetgen::monsters {

/// The instant of a loop that is being drawn.
struct Moment {
    float phase = 0; ///< From 0 to 1 round the loop.
    bool walking = false;
    bool fromBehind = false;
};

/// A place and a bearing on a figure, from which solids are modelled and further joints hang. Angles are in degrees.
class Joint {
public:
    Joint(Relief& target, Moment instant) : relief(&target), moment(instant) {}

    // Further joints.
    Joint at(Vec3 offset) const { return within({.origin = offset}); }
    Joint at(float x, float y, float z) const { return at({x, y, z}); }
    Joint pitch(float angle) const; ///< Nods forward.
    Joint turn(float angle) const;  ///< Swings the front toward +x.
    Joint roll(float angle) const;  ///< Lifts +x.
    Joint scaled(float k) const { return scaled(k, k, k); }
    Joint scaled(float x, float y, float z) const { return within({{x, 0, 0}, {0, y, 0}, {0, 0, z}, {}}); }
    Joint within(const Basis& basis) const;
    Joint mirrored() const;
    std::array<Joint, 2> sides() const { return {*this, mirrored()}; }
    /// Turns toward the viewer when seen from the front, so that the face reads.
    Joint glance(float angle) const { return moment.fromBehind ? *this : turn(angle); }
    /// Turns toward profile when seen from behind, so that a snout or a bow is not lost behind the body.
    Joint aside(float angle) const { return moment.fromBehind ? turn(angle) : *this; }
    /// Turns square to the viewer from either view, so that a pair of wings is never seen edge on.
    Joint squared(float angle) const { return turn(moment.fromBehind ? -angle : angle); }
    /// Where a point of another joint lies, seen from this one.
    Vec3 locate(const Joint& other, Vec3 point) const { return toView.inverse()(other.toView(point)); }

    // Time. Everything that moves is built on these, which is why every loop closes.
    bool walking() const { return moment.walking; }
    bool isMirrored() const { return flipped; }
    /// Runs from 0 to 1 and starts again, `lag` loops late.
    float cycle(float lag = 0) const { return moment.phase - lag - std::floor(moment.phase - lag); }
    float wave(float lag = 0) const { return std::sin(kTurn * cycle(lag)); }
    /// Like wave, but the two sides take turns.
    float swing(float lag = 0) const { return flipped ? -wave(lag) : wave(lag); }
    /// The rise and fall of the body: once a breath, or once a footfall.
    float bob(float lag = 0) const { return walking() ? std::cos(2 * kTurn * cycle(lag / 2)) : wave(lag); }

    // Solids.
    void ball(Vec3 centre, float radius, Coat coat) const { egg(centre, {radius, radius, radius}, coat); }
    void egg(Vec3 centre, Vec3 radii, Coat coat) const;
    void block(Vec3 centre, Vec3 radii, Coat coat) const;
    void rock(Vec3 centre, Vec3 radii, Coat coat) const;
    void crystal(Vec3 root, Vec3 tip, float radius, Coat coat) const;
    void limb(const Spine& spine, Coat coat) const;
    /// A limb listed from head to tail, with a banded belly.
    void trunk(const Spine& spine, Coat coat, Coat belly) const;
    void spike(Vec3 root, Vec3 tip, float radius, Coat coat) const { limb({{root, radius}, {tip, kSharp}}, coat); }
    /// A ring round the y axis.
    void hoop(Vec3 centre, float radiusX, float radiusZ, float thickness, Coat coat) const;
    /// A flat shape, plumped up toward its middle.
    void plate(const Path& path, float thickness, Coat coat) const;
    /// A profile of (radius, height) spun round the y axis.
    void lathe(const Path& path, Coat coat) const;
    /// Any other surface: place(down, across), both from 0 to 1.
    void sheet(int rows, int columns, const std::function<Vec3(float, float)>& place, Coat coat) const;

    /// Starts a new part even if the coat stays the same, to keep markings off what came before.
    void beginPart() const { relief->beginPart(); }

    // Markings. They go on the latest part, and the flat ones are cast on it from the front.
    void paint(const Path& path, Coat coat) const;
    void paintOutlined(const Path& path, Coat coat) const;
    void stroke(const Path& path, float width, Coat coat = coats::kLine) const;
    void paintWith(Box area, const std::function<std::optional<Coat>(Vec3)>& brush) const;
    void paintWhere(const std::function<bool(Vec3)>& covers, Coat coat) const;
    void cracks(float cellSize, float width, Coat coat) const;
    void spots(float cellSize, float radius, Coat coat) const;
    /// Bands that follow one another along `step`.
    void stripes(Vec3 step, float share, Coat coat) const;

    static constexpr float kSharp = 0.25f; ///< The radius of a point.

private:
    void add(Mesh mesh, Coat coat) const;
    int facetsFor(float radius) const;
    Mesh tube(const Spine& spine, int columns) const;

    Relief* relief;
    Moment moment;
    Basis toView;
    bool flipped = false;
};

} // namespace assetgen::monsters
