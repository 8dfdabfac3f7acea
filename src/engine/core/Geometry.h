#pragma once

#include <cmath>

namespace engine {

inline constexpr float kRadiansPerDegree = 0.017453292f;

// A point or an offset in design points; y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    // The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
               point.y <= origin.y + size.height;
    }
};

// Anchors: the point of a node, as a share of its size, that its position places.
inline constexpr Vec2 kLowerLeft{0, 0};
inline constexpr Vec2 kLowerCentre{0.5f, 0};
inline constexpr Vec2 kLowerRight{1, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};
inline constexpr Vec2 kUpperLeft{0, 1};
inline constexpr Vec2 kUpperCentre{0.5f, 1};
inline constexpr Vec2 kUpperRight{1, 1};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }

    // The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    // The point that maps to `point`. Not a number for a map that flattens everything, so that nothing contains it.
    Vec2 unapply(Vec2 point) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0)
            return {NAN, NAN};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
    }
};

} // namespace engine
