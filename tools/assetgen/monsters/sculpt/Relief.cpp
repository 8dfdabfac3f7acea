/*
 * Draws meshes into a grid of samples, keeping the surface nearest the viewer at each one; a
 * greater depth is nearer. add() assigns the part number, grows the extents, averages normals over
 * the mesh and splits each cell into two triangles for fill(). Depth is compared sample by sample,
 * so solids can be added in any order and still overlap properly, though their order decides the
 * part numbers.
 */
#include "assetgen/monsters/sculpt/Relief.h"

#include <array>

namespace assetgen::monsters {
namespace {

/// Calls visit(row, column, corners) for every cell of a mesh, with the indices of its four corners.
template <typename Visit>
void forEachCell(const Mesh& mesh, Visit visit) {
    const int columns = mesh.columns, rows = static_cast<int>(mesh.points.size()) / columns;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column < (mesh.wraps ? columns : columns - 1); ++column) {
            // The remainder joins the last column of a wrapping mesh to the first; in an open mesh
            // it changes nothing.
            const int here = row * columns + column, next = row * columns + (column + 1) % columns;
            visit(row, column, std::array{here, next, next + columns, here + columns});
        }
}

} // namespace

Relief::Relief(int width, int height)
    : columnCount(width * kSamplesPerPoint), rowCount(height * kSamplesPerPoint),
      samples(static_cast<std::size_t>(columnCount) * rowCount) {}

Relief::Window Relief::windowOver(const Extent& extent, int margin) const {
    // Extents are in points but the margin is in samples. Clamping keeps the window inside the
    // grid, with its right and top limits excluded.
    const auto index = [](float place, int shift, int limit) {
        return std::clamp(static_cast<int>(std::lround(place * kSamplesPerPoint)) + shift, 0, limit);
    };
    return {index(extent.left, -margin, columnCount), index(extent.bottom, -margin, rowCount),
            index(extent.right, margin, columnCount), index(extent.top, margin, rowCount)};
}

void Relief::add(const Mesh& mesh, Coat coat) {
    // Solids added in a row with the same coat share a part, so no seam is drawn between them.
    if (coat != partCoat) {
        ++latestPart;
        partCoat = coat;
        partExtent = {};
    }
    const std::vector<Vec3>& points = mesh.points;
    for (const Vec3 point : points) {
        wholeExtent.add(point);
        partExtent.add(point);
    }
    // The extents are already updated, so a relief of zero size can be used just to measure a
    // figure.
    if (samples.empty())
        return;

    std::vector<Vec3> normals(points.size());
    forEachCell(mesh, [&](int, int, std::array<int, 4> cell) {
        // The cross product of the diagonals still gives a direction when two corners meet at a
        // pole. Its length grows with the cell's area, so larger cells count for more in the
        // shared normals.
        const Vec3 normal = cross(points[cell[2]] - points[cell[0]], points[cell[3]] - points[cell[1]]);
        for (const int corner : cell)
            normals[corner] = normals[corner] + normal;
    });
    std::transform(normals.begin(), normals.end(), normals.begin(), unit);
    forEachCell(mesh, [&](int row, int column, std::array<int, 4> cell) {
        const auto corner = [&](int i) { return Corner{points[cell[i]], normals[cell[i]]}; };
        // A pattern changes the coat of a cell but not its part, so bands are not outlined.
        const Coat cellCoat = mesh.pattern ? mesh.pattern(row, column) : coat;
        fill(corner(0), corner(1), corner(2), cellCoat, mesh.faceted);
        fill(corner(0), corner(2), corner(3), cellCoat, mesh.faceted);
    });
}

void Relief::fill(Corner a, Corner b, Corner c, Coat coat, bool faceted) {
    const Vec3 toB = b.place - a.place, toC = c.place - a.place, face = cross(toB, toC);
    // A triangle seen edge on covers nothing, and its area is a divisor below.
    if (std::abs(face.z) < 1e-6f)
        return;
    if (faceted)
        a.normal = b.normal = c.normal = unit(face);
    // Surfaces have two sides, and mirrored joints turn them inside out, so the side we see is always the outside.
    const float outward = face.z > 0 ? 1 : -1, perArea = 1 / face.z;
    // Samples a hair outside are accepted, so that rounding leaves no gaps between neighbouring
    // triangles.
    constexpr float kSeam = -1e-4f;

    Extent extent;
    for (const Vec3 place : {a.place, b.place, c.place})
        extent.add(place);
    const Window window = windowOver(extent);
    for (int y = window.bottom; y < window.top; ++y)
        for (int x = window.left; x < window.right; ++x) {
            const float dx = centreOf(x) - a.place.x, dy = centreOf(y) - a.place.y;
            // These are the weights of b and c, with the rest going to a. For toB (4, 0), toC (0,
            // 4) and an offset of (1, 2), the area term is 16, u is 0.25 and v is 0.5. The signed
            // area makes this work for either winding.
            const float u = (dx * toC.y - dy * toC.x) * perArea, v = (dy * toB.x - dx * toB.y) * perArea;
            if (u < kSeam || v < kSeam || 1 - u - v < kSeam)
                continue;
            const float depth = a.place.z + toB.z * u + toC.z * v;
            // At equal depth the earlier surface stays.
            if (Sample& sample = samples[y * columnCount + x]; depth > sample.depth)
                sample = {depth, (a.normal * (1 - u - v) + b.normal * u + c.normal * v) * outward, coat, latestPart};
        }
}

} // namespace assetgen::monsters
