#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTau = 2 * kPi;

/// A number that may be written as an integer or a real inside braces, where C++ would refuse to narrow it.
struct Number {
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr Number(T number) : value(static_cast<double>(number)) {}
    double value;
};

/// A point or a direction. Everywhere in the generator y points up and angles are degrees, anticlockwise from +x.
struct Vec {
    constexpr Vec() = default;
    constexpr Vec(Number across, Number up) : x(across.value), y(up.value) {}
    double x = 0;
    double y = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec operator-(Vec a) {
    return {-a.x, -a.y};
}
constexpr Vec operator*(Vec a, double factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Vec operator/(Vec a, double divisor) {
    return {a.x / divisor, a.y / divisor};
}

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}
constexpr double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}
constexpr double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
constexpr Vec mix(Vec a, Vec b, double t) {
    return a + (b - a) * t;
}

/// Rises gently from 0 at `from` to 1 at `to`.
constexpr double smoothstep(double from, double to, double value) {
    const double t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline double length(Vec v) {
    return std::hypot(v.x, v.y);
}
inline double angleOf(Vec v) {
    return std::atan2(v.y, v.x) * 180 / kPi;
}
inline Vec normalized(Vec v) {
    return length(v) > 0 ? v / length(v) : Vec{1, 0};
}
constexpr Vec perpendicular(Vec v) {
    return {-v.y, v.x};
}
inline Vec polar(double radius, double degrees) {
    return Vec{std::cos(radians(degrees)), std::sin(radians(degrees))} * radius;
}
inline Vec rotated(Vec v, double degrees) {
    return polar(v.x, degrees) + polar(v.y, degrees + 90);
}

/// A size in whole pixels. One pixel is one point of the game's layout.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// A box given by its edges.
struct Box {
    constexpr Box() = default;
    constexpr Box(Number x0, Number y0, Number x1, Number y1)
        : left(x0.value), bottom(y0.value), right(x1.value), top(y1.value) {}

    constexpr double width() const { return right - left; }
    constexpr double height() const { return top - bottom; }
    constexpr Vec centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr Box inset(double by) const { return {left + by, bottom + by, right - by, top - by}; }
    constexpr Box moved(Vec by) const { return {left + by.x, bottom + by.y, right + by.x, top + by.y}; }

    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

} // namespace assetgen
