/*
 * Models solids as meshes in a joint's own space and passes them to the relief in view space. The
 * movement methods return changed copies, so a chain of calls leaves the joint it started from as
 * it was. Each solid lays out rows of points, through grid(), globe() or tube(), and ends in
 * add(), which applies the joint's transform. Normals are worked out afterwards from the moved
 * points, so scaling and mirroring need no correction here.
 */
#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {
namespace {

constexpr int kCapRows = 4;

// Calls place() with fractions for each row and column. A wrapping mesh stops one step short of 1,
// because its last column joins the first: four columns give 0, 0.25, 0.5 and 0.75, against 0,
// 1/3, 2/3 and 1 for an open one. There must be at least two rows, and two columns if open.
template <typename Place>
Mesh grid(int rows, int columns, bool wraps, Place place) {
    Mesh mesh{.columns = columns, .points{}, .wraps = wraps};
    mesh.points.reserve(static_cast<std::size_t>(rows) * columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.points.push_back(
                place(static_cast<float>(row) / static_cast<float>(rows - 1),
                      static_cast<float>(column) / static_cast<float>(wraps ? columns : columns - 1)));
    return mesh;
}

/// A sphere whose points have been pushed about by shape(), then stretched to the radii.
template <typename Shape>
Mesh globe(Vec3 centre, Vec3 radii, int facets, Shape shape) {
    // Rows run from the top pole to the bottom one, where the girth shrinks to nothing and a whole
    // row meets in one point.
    return grid(facets / 2 + 1, facets, true, [&](float down, float round) {
        const float girth = std::sin(down * kTurn / 2);
        const Vec3 p =
            shape(Vec3{girth * std::sin(round * kTurn), std::cos(down * kTurn / 2), girth * std::cos(round * kTurn)});
        return centre + Vec3{p.x * radii.x, p.y * radii.y, p.z * radii.z};
    });
}

} // namespace

Joint Joint::within(const Basis& basis) const {
    Joint joint = *this;
    // The new basis is applied first, within this joint's frame, so the order of a chain matters:
    // moving and then turning pivots about the new place.
    joint.toView = toView * basis;
    return joint;
}

Joint Joint::pitch(float angle) const {
    const float c = std::cos(radians(angle)), s = std::sin(radians(angle));
    // At 90 degrees the joint's y axis points along the old +z and its z axis along the old -y.
    return within({.y = {0, c, s}, .z = {0, -s, c}});
}

Joint Joint::turn(float angle) const {
    const float c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return within({.x = {c, 0, -s}, .z = {s, 0, c}});
}

Joint Joint::roll(float angle) const {
    const float c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return within({.x = {c, s, 0}, .y = {-s, c, 0}});
}

Joint Joint::mirrored() const {
    Joint joint = scaled(-1, 1, 1);
    // Toggled rather than set, so mirroring twice restores the original side for swing().
    joint.flipped = !flipped;
    return joint;
}

void Joint::add(Mesh mesh, Coat coat) const {
    for (Vec3& point : mesh.points)
        point = toView(point);
    relief->add(mesh, coat);
}

int Joint::facetsFor(float radius) const {
    // Detail grows with the square root of the size in view, taking the length of the y axis as
    // the scale. The count is even and runs from 8 to 44: radius 9 at scale 1 gives 10.8, cut to
    // 10, so 20 facets.
    return 2 * std::clamp(static_cast<int>(3.6f * std::sqrt(radius * length(toView.y))), 4, 22);
}

void Joint::egg(Vec3 centre, Vec3 radii, Coat coat) const {
    add(globe(centre, radii, facetsFor(std::max({radii.x, radii.y, radii.z})), [](Vec3 p) { return p; }), coat);
}

void Joint::block(Vec3 centre, Vec3 radii, Coat coat) const {
    // Pushes points outward until the fourth powers of their coordinates sum to 1, which makes a
    // rounded box. A point on an axis stays put, while (0.707, 0.707, 0) moves to about (0.841,
    // 0.841, 0).
    const auto squared = [](Vec3 p) { return p * (1 / std::sqrt(length({p.x * p.x, p.y * p.y, p.z * p.z}))); };
    add(globe(centre, radii, facetsFor(length(radii)), squared), coat);
}

void Joint::rock(Vec3 centre, Vec3 radii, Coat coat) const {
    const auto chipped = [&](Vec3 p) {
        // The seed comes from the point and the radius, not from a counter, so the same rock keeps
        // its shape from one drawing to the next and the points at the top pole move together.
        const int seed = static_cast<int>(std::lround(p.x * 17 + p.y * 131 + p.z * 59 + radii.x * 7));
        return p * (0.96f + 0.2f * scatter(seed));
    };
    Mesh mesh = globe(centre, radii, 8, chipped);
    mesh.faceted = true;
    add(std::move(mesh), coat);
}

void Joint::crystal(Vec3 root, Vec3 tip, float radius, Coat coat) const {
    // The sweep serves just to find two directions across the axis; its radii are not used.
    const Ring foot = sweep({{root, 1}, {tip, 1}}).front();
    Mesh mesh = grid(3, 5, true, [&](float up, float round) {
        const Vec3 out = foot.side * std::cos(round * kTurn) + foot.back * std::sin(round * kTurn);
        // The three rows are the root at 0.8 of the radius, the widest ring at full radius 60% of
        // the way along, and the tip, where all five columns meet.
        return up == 1 ? tip : between(root, tip, up * 1.2f) + out * (radius * (0.8f + 0.4f * up));
    });
    mesh.faceted = true;
    add(std::move(mesh), coat);
}

Mesh Joint::tube(const Spine& spine, int columns) const {
    std::vector<Vec3> circle;
    for (int column = 0; column < columns; ++column) {
        const float angle = kTurn * static_cast<float>(column) / static_cast<float>(columns);
        circle.push_back({std::sin(angle), std::cos(angle)});
    }
    Mesh mesh{.columns = columns, .points{}};
    const auto addRing = [&](const Ring& ring, float capRow) {
        // Cap rows run from -4 to -1 before the first ring and from 1 to 4 after the last. The
        // angle thus spans a quarter turn at each end, closing the tube with half a ball.
        const float angle = capRow * kTurn / 4 / kCapRows, radius = ring.radius * std::cos(angle);
        const Vec3 centre = ring.centre + ring.along * (ring.radius * std::sin(angle));
        for (const Vec3 out : circle)
            mesh.points.push_back(centre + (ring.side * out.x + ring.back * out.y) * radius);
    };
    const std::vector<Ring> rings = sweep(spine);
    for (const float row : countTo(kCapRows))
        addRing(rings.front(), row - kCapRows);
    for (const Ring& ring : rings)
        addRing(ring, 0);
    for (const float row : countTo(kCapRows))
        addRing(rings.back(), row + 1);
    return mesh;
}

void Joint::limb(const Spine& spine, Coat coat) const {
    float widest = 0;
    for (const Bead& bead : spine)
        widest = std::max(widest, bead.radius);
    add(tube(spine, facetsFor(widest)), coat);
}

void Joint::trunk(const Spine& spine, Coat coat, Coat belly) const {
    constexpr int kColumns = 28, kBellyFrom = 9;
    Mesh mesh = tube(spine, kColumns);
    // The belly takes columns 9 to 18 of 28, centred on the side opposite the ring's back
    // direction. Rows include those of the caps, so the banding starts at the tip of the first
    // cap.
    mesh.pattern = [=](int row, int column) {
        if (column < kBellyFrom || column >= kColumns - kBellyFrom)
            return coat;
        return row % 3 == 0 ? darker(belly, 0.2f) : belly;
    };
    add(std::move(mesh), coat);
}

void Joint::hoop(Vec3 centre, float radiusX, float radiusZ, float thickness, Coat coat) const {
    // Rows go round the tube's thickness, starting and ending on the inner side. The mesh wraps by
    // column alone, so the eleventh row repeats the first to close it.
    add(grid(11, facetsFor(radiusX + 4), true,
             [&](float over, float round) {
                 const float out = -thickness * std::cos(over * kTurn);
                 return centre + Vec3{(radiusX + out) * std::sin(round * kTurn), thickness * std::sin(over * kTurn),
                                      (radiusZ + out) * std::cos(round * kTurn)};
             }),
        coat);
}

void Joint::plate(const Path& path, float thickness, Coat coat) const {
    const Contour shape = contourOf(path);
    constexpr float kRows = 8;
    Vec3 middle;
    for (const Vec3 point : shape)
        middle = middle + point * (1 / static_cast<float>(shape.size()));
    Mesh mesh{.columns = static_cast<int>(shape.size()), .points{}};
    for (const float row : countTo(kRows + 1)) {
        // Half a turn leads from the middle of the front face, out to the outline at row 4, and
        // back to the middle of the rear face. Points move straight between middle and outline, so
        // the whole outline must be visible from the average of its points or the surface folds
        // over itself.
        const float angle = row / kRows * kTurn / 2;
        for (const Vec3 point : shape)
            mesh.points.push_back(between(middle, point, std::sin(angle)) + Vec3{0, 0, thickness * std::cos(angle)});
    }
    add(std::move(mesh), coat);
}

void Joint::lathe(const Path& path, Coat coat) const {
    const Contour profile = contourOf(path);
    const int rows = static_cast<int>(profile.size());
    add(grid(rows, 28, true,
             [&](float down, float round) {
                 // Rounding recovers the whole row number from the fraction that grid() made of
                 // it.
                 const Vec3 edge = profile[std::lround(down * static_cast<float>(rows - 1))];
                 return Vec3{edge.x * std::sin(round * kTurn), edge.y, edge.x * std::cos(round * kTurn)};
             }),
        coat);
}

void Joint::sheet(int rows, int columns, const std::function<Vec3(float, float)>& place, Coat coat) const {
    add(grid(rows, columns, false, place), coat);
}

} // namespace assetgen::monsters
