#pragma once

#include "assetgen/draw/Vec.h"

#include <numeric>
#include <vector>

namespace assetgen::monsters {

inline constexpr float kTurn = static_cast<float>(kTau);

/// A place on a creature: x to its side, y up, z the way it faces.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vec3 between(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}

inline Vec3 unit(Vec3 v) {
    const float size = length(v);
    return size > 0 ? v * (1 / size) : Vec3{0, 0, 1};
}

/// An affine map, given by where it sends the three axes and the origin.
struct Basis {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{};

    constexpr Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 operator()(Vec3 point) const { return origin + direction(point); }

    constexpr Basis operator*(const Basis& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), (*this)(inner.origin)};
    }

    constexpr Basis inverse() const {
        const float k = 1 / dot(x, cross(y, z));
        const Vec3 a = cross(y, z) * k, b = cross(z, x) * k, c = cross(x, y) * k;
        Basis undo{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
        undo.origin = undo.direction(origin) * -1;
        return undo;
    }
};

/// 0, 1, 2 and so on, for counting things that are placed by their number.
inline std::vector<float> countTo(float limit) {
    std::vector<float> numbers(static_cast<std::size_t>(limit));
    std::iota(numbers.begin(), numbers.end(), 0.f);
    return numbers;
}

/// A repeatable number from 0 to 1 for each seed.
constexpr float scatter(int seed) {
    auto bits = static_cast<unsigned>(seed) * 0x9e3779b1u + 0x7f4a7c15u;
    bits = (bits ^ (bits >> 15)) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
    return static_cast<float>(bits >> 16) / 65535;
}

/// The Catmull-Rom curve from b to c, for anything that adds and scales.
template <typename T>
constexpr T curveBetween(T a, T b, T c, T d, float t) {
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

} // namespace assetgen::monsters
