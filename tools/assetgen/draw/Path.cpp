/*
 * Builds outlines as lists of move, line, curve and close steps. Splines and arcs are both reduced
 * to cubic curves, and the ready-made shapes are composed from those and straight lines.
 * Transforms return changed copies, whereas the building methods append in place and return the
 * path for chaining. Tapered strokes first flatten a spline to points, then trace round them on
 * both sides.
 */
#include "assetgen/draw/Path.h"

namespace assetgen {
namespace {

/// The handles follow the line between a knot's neighbours and scale with their own span, so a short span beside a
/// long one does not overshoot.
Path spline(const Knots& knots, bool closed) {
    Path path;
    const int count = static_cast<int>(knots.size());
    if (count == 0)
        return path;
    // Closed splines wrap round, so knot -1 is the last. Open ones repeat the end knot, so the
    // heading there follows the only span it has.
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto handle = [&](int i, double span) {
        constexpr double kReach = 0.36;
        // A corner gets no handle, which lets the two sides meet at an angle. Otherwise a span of
        // 10 gets handles 3.6 long.
        return knot(i).corner ? Vec{} : normalized(knot(i + 1).at - knot(i - 1).at) * (span * kReach);
    };
    path.moveTo(knots.front().at);
    // A closed spline has one span more, from the last knot back to the first.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec from = knot(i).at;
        const Vec to = knot(i + 1).at;
        const double span = length(to - from);
        path.curveTo(from + handle(i, span), to - handle(i + 1, span), to);
    }
    return closed ? path.close() : path;
}

/// Continues a path that already stands at the start of the arc.
void appendArc(Path& path, Vec centre, double radius, double from, double to) {
    // A single cubic follows a circle closely only over a modest angle, so pieces span at most 90
    // degrees: 100 degrees makes two of 50.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    // The usual handle length for a circular arc, about 0.552 of the radius for a quarter turn. A
    // backward sweep makes it negative, which turns the handles round as well.
    const double reach = radius * 4 / 3 * std::tan(radians(sweep) / 4);
    for (int i = 0; i < pieces; ++i) {
        const double angle = from + sweep * i;
        const Vec end = centre + polar(radius, angle + sweep);
        path.curveTo(centre + polar(radius, angle) + polar(reach, angle + 90), end - polar(reach, angle + sweep + 90),
                     end);
    }
}

} // namespace

Path& Path::moveTo(Vec to) {
    stepList.push_back({Verb::Move, to});
    return *this;
}

// The first point of an empty path becomes a move, so loops can add all their corners alike.
Path& Path::lineTo(Vec to) {
    stepList.push_back({stepList.empty() ? Verb::Move : Verb::Line, to});
    return *this;
}

Path& Path::curveTo(Vec control1, Vec control2, Vec to) {
    stepList.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Path& Path::close() {
    stepList.push_back({Verb::Close});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    stepList.insert(stepList.end(), other.stepList.begin(), other.stepList.end());
    return *this;
}

// Moves the handles along with the ends. That is exact for shifts, turns, scalings and
// reflections; a map that bends lines only approximates the true curve.
Path Path::mapped(const std::function<Vec(Vec)>& map) const {
    Path result = *this;
    for (Step& step : result.stepList)
        step = {step.verb, map(step.to), map(step.control1), map(step.control2)};
    return result;
}

Path Path::moved(Vec by) const {
    return mapped([=](Vec p) { return p + by; });
}
Path Path::scaled(double factor, Vec about) const {
    return mapped([=](Vec p) { return mix(about, p, factor); });
}
Path Path::turned(double degrees, Vec about) const {
    return mapped([=](Vec p) { return about + rotated(p - about, degrees); });
}
Path Path::mirrored(double axisX) const {
    return mapped([=](Vec p) { return Vec{2 * axisX - p.x, p.y}; });
}

// Curves leave out their start, which is already the last point. Closing adds nothing, and
// separate contours run together into one list. One move and two curves give 25 points by default.
std::vector<Vec> Path::flattened(int perCurve) const {
    std::vector<Vec> points;
    for (const Step& step : stepList) {
        if (step.verb == Verb::Curve) {
            const Vec from = points.empty() ? step.control1 : points.back();
            for (int i = 1; i <= perCurve; ++i) {
                const double t = static_cast<double>(i) / perCurve;
                const Vec middle = mix(step.control1, step.control2, t);
                // De Casteljau's construction: repeated blending of the four control points.
                points.push_back(mix(mix(mix(from, step.control1, t), middle, t),
                                     mix(middle, mix(step.control2, step.to, t), t), t));
            }
        } else if (step.verb != Verb::Close) {
            points.push_back(step.to);
        }
    }
    return points;
}

Path blob(const Knots& knots) {
    return spline(knots, true);
}
Path curve(const Knots& knots) {
    return spline(knots, false);
}

// Walks the half backwards so the outline continues from its last knot. The knots (0, 10), (5, 0),
// (0, -10) gain only (-5, 0). The test is exact, so a knot merely near the axis is doubled.
Path symmetric(const Knots& half) {
    Knots whole = half;
    for (auto knot = half.rbegin(); knot != half.rend(); ++knot)
        if (knot->at.x != 0)
            whole.emplace_back(-knot->at.x, knot->at.y, knot->corner);
    return blob(whole);
}

Path polyline(const std::vector<Vec>& corners) {
    Path path;
    for (Vec corner : corners)
        path.lineTo(corner);
    return path;
}

Path polygon(const std::vector<Vec>& corners) {
    return polyline(corners).close();
}
Path line(Vec from, Vec to) {
    return Path().moveTo(from).lineTo(to);
}

Path arc(Vec centre, double radius, double fromDegrees, double toDegrees) {
    Path path;
    path.moveTo(centre + polar(radius, fromDegrees));
    appendArc(path, centre, radius, fromDegrees, toDegrees);
    return path;
}

// Stretching a unit circle's handles with its points gives the ellipse directly.
Path ellipse(Vec centre, double radiusX, double radiusY) {
    return arc({}, 1, 0, 360).close().mapped([=](Vec p) { return centre + Vec{p.x * radiusX, p.y * radiusY}; });
}

Path circle(Vec centre, double radius) {
    return ellipse(centre, radius, radius);
}

Path rectangle(Box box) {
    return polygon({{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}});
}

Path roundedBox(Box box, double radius) {
    // Keeps the corner circles from overlapping: a box 10 by 4 asked for radius 3 gets 2. A
    // negative radius counts as 0.
    radius = std::max(0.0, std::min({radius, box.width() / 2, box.height() / 2}));
    const Box core = box.inset(radius);
    Path path;
    double angle = 0;
    // The centres must stay in this order to match the angle, which starts at 0 on the right and
    // grows by a quarter turn per corner. The line to each arc's start draws the straight side.
    for (Vec centre : {Vec{core.right, core.top}, Vec{core.left, core.top}, Vec{core.left, core.bottom},
                       Vec{core.right, core.bottom}}) {
        path.lineTo(centre + polar(radius, angle));
        appendArc(path, centre, radius, angle, angle + 90);
        angle += 90;
    }
    return path.close();
}

Path star(Vec centre, int points, double outerRadius, double innerRadius) {
    Path path;
    // Tips and notches alternate, 180 / points degrees apart: 36 for a five-pointed star.
    for (int i = 0; i < 2 * points; ++i)
        path.lineTo(centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 90 + 180.0 * i / points));
    return path.close();
}

Path taper(const Knots& spine, double startWidth, double endWidth) {
    return taper(spine, [=](double t) { return mix(startWidth, endWidth, t); });
}

// Offsets each point of the flattened spine by half the width to either side, then joins the two
// sides with half circles.
Path taper(const Knots& spine, const std::function<double(double)>& widthAt) {
    const std::vector<Vec> points = curve(spine).flattened();
    const std::size_t count = points.size();
    // A lone knot has no direction to widen across, so the result is empty.
    if (count < 2)
        return {};
    // Width depends on distance rather than on the point's index, because short and long spans
    // hold equally many points.
    std::vector<double> travelled(count);
    for (std::size_t i = 1; i < count; ++i)
        travelled[i] = travelled[i - 1] + length(points[i] - points[i - 1]);

    std::vector<Vec> sides(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Takes the direction from the neighbours on both sides; the ends use the one they have.
        const Vec heading = normalized(points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1]);
        // If all points coincide the total length is 0, and the start width is used instead of
        // dividing by it.
        sides[i] = perpendicular(heading) * (widthAt(travelled.back() > 0 ? travelled[i] / travelled.back() : 0) / 2);
    }

    Path path;
    const auto roundOff = [&](Vec centre, Vec side) {
        appendArc(path, centre, length(side), angleOf(side), angleOf(side) + 180);
    };
    for (std::size_t i = 0; i < count; ++i)
        path.lineTo(points[i] - sides[i]);
    // The way out ends at minus the side, and a half turn from there lands on plus the side, where
    // the way back begins.
    roundOff(points.back(), -sides.back());
    // Tests before it decrements, so the unsigned index still reaches 0 without wrapping.
    for (std::size_t i = count; i-- > 0;)
        path.lineTo(points[i] + sides[i]);
    roundOff(points.front(), sides.front());
    return path.close();
}

} // namespace assetgen
