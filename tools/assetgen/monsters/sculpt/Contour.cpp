/*
 * Turns a drawn path into a run of points and measures how far other points lie from it, in x and
 * y alone. contourOf() makes the points, and both distance functions read them through one segment
 * helper. depthInside() joins the last point to the first itself, so contourOf() drops a repeated
 * end point.
 */
#include "assetgen/monsters/sculpt/Contour.h"

#include <algorithm>
#include <limits>

namespace assetgen::monsters {
namespace {

constexpr int kStepsPerCurve = 5;

float squaredDistance(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 span = to - from, offset{point.x - from.x, point.y - from.y};
    // The small addend keeps a segment of no length from dividing by zero.
    const Vec3 gap = offset - span * std::clamp(dot(offset, span) / (dot(span, span) + 1e-6f), 0.f, 1.f);
    return dot(gap, gap);
}

} // namespace

Contour contourOf(const Path& path) {
    Contour points;
    for (const Vec point : path.flattened(kStepsPerCurve))
        points.push_back({static_cast<float>(point.x), static_cast<float>(point.y)});
    if (length(points.back() - points.front()) < 1e-4f)
        points.pop_back();
    return points;
}

float distanceToLine(const Contour& line, Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, squaredDistance(line[i - 1], line[i], point));
    return std::sqrt(nearest);
}

float depthInside(const Contour& shape, Vec3 point) {
    bool inside = false;
    float nearest = std::numeric_limits<float>::max();
    Vec3 from = shape.back();
    for (const Vec3 to : shape) {
        // An end exactly at the point's height counts as below, which keeps the parity right at
        // shared corners and rules out level edges before the division.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < between(from, to, (point.y - from.y) / (to.y - from.y)).x)
            inside = !inside;
        nearest = std::min(nearest, squaredDistance(from, to, point));
        from = to;
    }
    return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

} // namespace assetgen::monsters
