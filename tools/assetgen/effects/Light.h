#pragma once

#include "assetgen/draw/Canvas.h"

#include <array>
#include <cstdint>

/// The vocabulary of things that are drawn as light, for the game to add to what lies behind them.
namespace assetgen::light {

/// The colours that a light passes through from its faint fringe to its core.
using Ramp = std::array<Color, 4>;

inline constexpr Ramp kFire = {rgb(0x901004), rgb(0xf04c08), rgb(0xffa828), rgb(0xfff6d0)};
inline constexpr Ramp kSootyFire = {rgb(0x504448), rgb(0xa05c3c), rgb(0xff9028), rgb(0xfff0c0)};
inline constexpr Ramp kSmoke = {rgb(0x383c48), rgb(0x747888), rgb(0xacb0bc), rgb(0xe8e8f0)};
inline constexpr Ramp kHoly = {rgb(0x704810), rgb(0xd09c30), rgb(0xffe088), rgb(0xfffff4)};
inline constexpr Ramp kFrost = {rgb(0x0c2c80), rgb(0x2478e0), rgb(0x70d4ff), rgb(0xf4fcff)};
inline constexpr Ramp kArcane = {rgb(0x380c80), rgb(0x7c34e8), rgb(0xc48cff), rgb(0xfcf0ff)};

/// Nothing at heat 0, the core at heat 1.
Color colorAt(const Ramp& ramp, double heat);

/// Adds light to every pixel, given its heat by position. Like all work on pixels it ignores the transform.
void shine(Canvas& canvas, const Ramp& ramp, const std::function<double(Vec)>& heatAt);

/// A bell curve: 1 at 0, about a third at `width` either way.
double bell(double distance, double width);
/// Fast at first, then settling at 1.
double easeOut(double t);
/// Rises from 0 to 1 by `peak`, and is back at 0 at 1.
double swell(double t, double peak);

/// A white-hot line in a coloured halo.
void beam(Canvas& canvas, const Path& path, Color color, double width);
/// A white-hot shape in a coloured halo.
void blaze(Canvas& canvas, const Path& path, Color color, int halo = 3);
/// A four-pointed twinkle.
void sparkle(Canvas& canvas, Vec at, double radius, Color color);
/// A stroke that is pointed at both ends.
Path streak(const Knots& spine, double width);

struct Spray {
    Vec centre;
    int count = 12;
    double reach = 56;
    Color color = palette::kGold;
    /// The directions that sparks take, in degrees.
    double from = 0;
    double to = 360;
    std::uint64_t seed = 1;
};

/// Sparks flying outward and dying as `t` goes from 0 to 1.
void sparks(Canvas& canvas, const Spray& spray, double t);

/// An angular letter of no alphabet, about `height` tall, centred on the origin.
Path rune(int index, double height);

/// Makes sure that nothing is cut off by the edge of the picture.
void fadeEdges(Image& image, double margin);

} // namespace assetgen::light
