/*
 * Draws a glowing cube that floats and turns in a closed loop, and registers its frames. There is
 * no 3D library behind it: levelAxis projects directions onto the picture, drawCube picks three at
 * right angles, and drawFace spans a face with them and shades it by how far it turns to the
 * viewer. Light is added, so the faces need no sorting by depth.
 */
#include "assetgen/effects/Effects.h"
#include "assetgen/effects/Light.h"

#include <fmt/format.h>

namespace assetgen {
namespace {
using namespace light;

constexpr int kFrames = 48;
constexpr double kTilt = 26;
constexpr Color kGlow = rgb(0x2c90ff);

/// A direction in space: across and up the picture, and toward the viewer.
struct Axis {
    Vec seen;
    double near;
};

// A level direction seen from 26 degrees above. At 90 degrees it points at the viewer, which gives
// `seen` {0, -0.44} and `near` 0.90: what is nearer lies lower on the picture.
Axis levelAxis(double degrees) {
    const Vec level = polar(1, degrees);
    return {{level.x, -level.y * std::cos(radians(90 - kTilt))}, level.y * std::cos(radians(kTilt))};
}

Axis reversed(Axis axis) {
    return {-axis.seen, -axis.near};
}

/// Far faces show dimly through the near ones. Each face is drawn on the square from -1 to 1.
void drawFace(Canvas& canvas, Axis normal, Vec across, Vec up, double half) {
    const auto onFace = [&](const Path& path) {
        // The normal leads to the middle of the face and the other two axes span it. There is no
        // perspective, so opposite faces are the same size.
        return path.mapped([&](Vec at) { return (normal.seen + across * at.x + up * at.y) * half; });
    };
    // Starts just behind edge-on and is gradual, so a face doesn't pop into view as the cube
    // turns.
    const double facing = smoothstep(-0.1, 0.25, normal.near);
    const double lit = clamp01(0.45 - 0.35 * normal.seen.x + 0.4 * normal.seen.y);
    const Path face = onFace(rectangle({-1, -1, 1, 1}));
    canvas.fill(face, mix(rgb(0x0c2890), rgb(0x2c94f0), lit).alpha(0.6 * facing));
    const Path inlay = onFace(rectangle({-0.74, -0.74, 0.74, 0.74}) + star({}, 4, 0.56, 0.2));
    canvas.stroke(inlay, palette::kCyan.alpha(0.55 * facing), 0.9);
    beam(canvas, face, kGlow.alpha(mix(0.08, 0.62, facing)), 1.2);
}

void drawCube(Canvas& canvas, double t) {
    constexpr double kHalf = 25;
    const double pulse = 0.5 + 0.5 * std::sin(kTau * t);
    const auto floating = canvas.place({.at = {64, 63 + 2 * pulse}});
    const auto adding = canvas.blend(Blend::Add);
    canvas.glow({}, 62, kGlow.alpha(0.4 + 0.1 * pulse));

    // Opposite faces are alike, so half a turn closes the loop.
    const Axis first = levelAxis(20 + 180 * t);
    // Must stay 90 degrees from `first`, or the cube is skewed.
    const Axis second = levelAxis(110 + 180 * t);
    const Axis upright = {{0, std::cos(radians(kTilt))}, std::sin(radians(kTilt))};
    const Axis axes[] = {first, second, upright};
    // The two axes that aren't the normal serve as the edges of the face.
    for (int i = 0; i < 3; ++i)
        for (const Axis normal : {axes[i], reversed(axes[i])})
            drawFace(canvas, normal, axes[(i + 1) % 3].seen, axes[(i + 2) % 3].seen, kHalf);
    canvas.glow({}, 16 + 5 * pulse, palette::kIce.alpha(0.75));

    for (int i = 0; i < 3; ++i) {
        // A third of a turn in a loop takes each sparkle to where another one began, which closes
        // the loop because they are alike.
        const Axis orbit = levelAxis(120 * (i - t));
        sparkle(canvas, rotated(orbit.seen * 50, 18), 5 + 2.5 * orbit.near,
                palette::kCyan.alpha(0.6 + 0.4 * orbit.near));
    }
    // Works on the finished pixels, so it has to come last.
    fadeEdges(canvas.image(), 4);
}

} // namespace

void addStoryCube(Catalog& catalog) {
    // `t` stops at 47/48, because a frame at 1 would show the first picture twice.
    for (int i = 0; i < kFrames; ++i)
        catalog.frame("ui/cube.plist", fmt::format("cube_{:02}.png", i + 1), {128, 128},
                      [i](Canvas& canvas) { drawCube(canvas, 1.0 * i / kFrames); });
}

} // namespace assetgen
