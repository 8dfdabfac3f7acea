#pragma once

#include "assetgen/draw/Vec.h"

#include <functional>
#include <vector>

namespace assetgen {

/// An outline made of lines and cubic curves. It is a plain value: build it once, then fill, stroke or clip with it.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Vec to;
        Vec control1;
        Vec control2;
    };

    Path& moveTo(Vec to);
    Path& lineTo(Vec to);
    Path& curveTo(Vec control1, Vec control2, Vec to);
    Path& close();
    Path& operator+=(const Path& other);

    Path mapped(const std::function<Vec(Vec)>& map) const;
    Path moved(Vec by) const;
    Path scaled(double factor, Vec about = {}) const;
    Path turned(double degrees, Vec about = {}) const;
    /// Reflected in the upright line through `axisX`.
    Path mirrored(double axisX = 0) const;

    /// Points along the path, `perCurve` of them for each curve.
    std::vector<Vec> flattened(int perCurve = 12) const;
    const std::vector<Step>& steps() const { return stepList; }

private:
    std::vector<Step> stepList;
};

inline Path operator+(Path a, const Path& b) {
    return a += b;
}

inline constexpr bool kCorner = true;

/// A point that a spline passes through: smoothly as `{x, y}`, or sharply as `{x, y, kCorner}`.
struct Knot {
    constexpr Knot(Number x, Number y, bool sharp = false) : at(x, y), corner(sharp) {}
    constexpr Knot(Vec point, bool sharp = false) : at(point), corner(sharp) {}
    Vec at;
    bool corner;
};
using Knots = std::vector<Knot>;

/// A closed spline.
Path blob(const Knots& knots);
/// An open spline.
Path curve(const Knots& knots);
/// A closed spline made of the given half and its reflection in x = 0. Knots on that line are not repeated.
Path symmetric(const Knots& half);

Path polygon(const std::vector<Vec>& corners);
Path polyline(const std::vector<Vec>& corners);
Path line(Vec from, Vec to);
Path ellipse(Vec centre, double radiusX, double radiusY);
Path circle(Vec centre, double radius);
Path arc(Vec centre, double radius, double fromDegrees, double toDegrees);
Path rectangle(Box box);
Path roundedBox(Box box, double radius);
/// The first point is straight up.
Path star(Vec centre, int points, double outerRadius, double innerRadius);
/// The closed outline of a round-ended stroke along a spline whose width changes evenly: a tail, a horn, a flame.
Path taper(const Knots& spine, double startWidth, double endWidth);
/// The same with the width given as a function of how far along it is, from 0 to 1.
Path taper(const Knots& spine, const std::function<double(double)>& widthAt);

} // namespace assetgen
