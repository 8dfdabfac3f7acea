/*
 * Recolours samples that are already in the relief and adds no geometry, so a marking has to
 * follow the solid it belongs to and come before the next part. Each sample's place is taken back
 * into the joint's space, where a shape or pattern decides whether it is covered. Flat drawings go
 * through paintWith(), which looks at x and y within a box, while patterns that run through the
 * solid go through paintWhere().
 */
#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {
namespace {

constexpr float kMarkingLine = 1.05f;

Box boxRound(const Contour& points, float margin) {
    Extent extent;
    for (const Vec3 point : points)
        extent.add(point);
    return Box{extent.left, extent.bottom, extent.right, extent.top}.inset(-margin);
}

/// The squared distances to the two seeds nearest to a point, on a lattice with one jittered seed a cell.
struct Neighbours {
    float nearest = Extent::kFar, second = Extent::kFar;
};

Neighbours neighboursOf(Vec3 point) {
    const Vec3 corner{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    Neighbours found;
    for (const float dx : {0.f, 1.f})
        for (const float dy : {0.f, 1.f})
            for (const float dz : {0.f, 1.f}) {
                const Vec3 cell = corner + Vec3{dx, dy, dz};
                // The seed depends on the cell alone, so every sample near a cell finds the same
                // jittered point. Cells next to each other in x are 3 apart, which leaves room for
                // the three values drawn from each.
                const int seed = static_cast<int>(dot(cell, {3, 157, 4513}));
                const Vec3 jitter{scatter(seed) - 0.5f, scatter(seed + 1) - 0.5f, scatter(seed + 2) - 0.5f};
                const Vec3 gap = cell + jitter * 0.62f - point;
                const float distance = dot(gap, gap);
                // The second distance is updated first because it needs the old nearest. From 4
                // and 9, a distance of 1 gives 1 and 4, and a distance of 6 gives 4 and 6.
                found.second = std::min(found.second, std::max(found.nearest, distance));
                found.nearest = std::min(found.nearest, distance);
            }
    return found;
}

} // namespace

void Joint::paintWith(Box area, const std::function<std::optional<Coat>(Vec3)>& brush) const {
    const Basis toLocal = toView.inverse();
    relief->overLatestPart([&](Vec3 place, Relief::Sample& sample) {
        // Surfaces turned away from the joint's front are skipped, so a face is not repeated on
        // the back of the head.
        if (dot(sample.normal, toView.z) <= 0)
            return;
        const Vec3 local = toLocal(place);
        if (local.x > area.left && local.x < area.right && local.y > area.bottom && local.y < area.top)
            sample.coat = brush(local).value_or(sample.coat);
    });
}

void Joint::paint(const Path& path, Coat coat) const {
    const Contour shape = contourOf(path);
    paintWith(boxRound(shape, 0),
              [&](Vec3 p) { return depthInside(shape, p) > 0 ? std::optional{coat} : std::nullopt; });
}

void Joint::paintOutlined(const Path& path, Coat coat) const {
    const Contour shape = contourOf(path);
    paintWith(boxRound(shape, kMarkingLine), [&](Vec3 p) -> std::optional<Coat> {
        const float depth = depthInside(shape, p);
        // The line lies wholly outside the shape, which keeps its full size; the box is widened by
        // the same amount to make room.
        if (depth < -kMarkingLine)
            return std::nullopt;
        return depth > 0 ? coat : coats::kLine;
    });
}

void Joint::stroke(const Path& path, float width, Coat coat) const {
    const Contour line = contourOf(path);
    paintWith(boxRound(line, width),
              [&](Vec3 p) { return distanceToLine(line, p) < width / 2 ? std::optional{coat} : std::nullopt; });
}

void Joint::paintWhere(const std::function<bool(Vec3)>& covers, Coat coat) const {
    const Basis toLocal = toView.inverse();
    relief->overLatestPart([&](Vec3 place, Relief::Sample& sample) {
        if (covers(toLocal(place)))
            sample.coat = coat;
    });
}

void Joint::cracks(float cellSize, float width, Coat coat) const {
    paintWhere(
        [=](Vec3 p) {
            // The two distances are equal midway between seeds, so a small difference marks the
            // border of a cell. Being squares, they differ by twice the seeds' spacing times the
            // distance from that border: seeds one cell apart give a crack of exactly the given
            // width, and wider spacing a thinner one.
            const Neighbours seeds = neighboursOf(p * (1 / cellSize));
            return seeds.second - seeds.nearest < width / cellSize;
        },
        coat);
}

void Joint::spots(float cellSize, float radius, Coat coat) const {
    paintWhere([=](Vec3 p) { return std::sqrt(neighboursOf(p * (1 / cellSize)).nearest) * cellSize < radius; }, coat);
}

void Joint::stripes(Vec3 step, float share, Coat coat) const {
    paintWhere(
        [=](Vec3 p) {
            // Counts steps along the direction, which must not be zero. With a step of (0, 10, 0)
            // and a share of 0.3, y = 12 gives 1.2 and is painted, y = 15 gives 1.5 and is not,
            // and y = -8 gives -0.8, whose remainder of 0.2 is painted.
            const float bands = dot(p, step) / dot(step, step);
            return bands - std::floor(bands) < share;
        },
        coat);
}

} // namespace assetgen::monsters
