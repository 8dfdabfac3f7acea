#pragma once

#include "assetgen/draw/Vec.h"

#include <cstdint>

namespace assetgen {

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// The same colour with its opacity multiplied.
    constexpr Color alpha(double opacity) const { return {r, g, b, a * opacity}; }
};

constexpr Color rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Color mix(Color from, Color to, double t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

constexpr Color greyed(Color color) {
    const double light = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b;
    return {light, light, light, color.a};
}

} // namespace assetgen
