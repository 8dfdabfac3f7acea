/*
 * Paints short flashes of light, each moment worked out from `t` alone with nothing kept between
 * calls. The ring effects share drawRing, which sets light pixel by pixel, while the cuts share
 * cutAt, which returns a path for blaze to light up. Rays come from a fixed seed on each call, so
 * successive moments show the same rays further on.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/effects/Cells.h"
#include "assetgen/effects/Light.h"

namespace assetgen::cells {
namespace {
using namespace light;

/// The part of a cut that is alight: its head races along the arc and its tail catches up.
Path cutAt(Vec pivot, double radius, double fromDegrees, double toDegrees, double width, double t) {
    constexpr int kKnots = 8;
    // Already about 0.53 at `t` 0, so the first cell shows half the arc, and 1 from about `t`
    // 0.49. The tail waits until 0.15 and stops at 0.85, so some of the arc stays lit to the end.
    const double head = easeOut(0.22 + t * 1.6);
    const double tail = 0.85 * smoothstep(0.15, 1, t);
    Knots spine;
    for (int i = 0; i <= kKnots; ++i)
        spine.emplace_back(pivot + polar(radius, mix(fromDegrees, toDegrees, mix(tail, head, 1.0 * i / kKnots))));
    return streak(spine, width * (1 - 0.85 * t));
}

void drawRing(Canvas& canvas, const Ramp& ramp, double radius, double strength) {
    shine(canvas, ramp, [=](Vec at) {
        const double beyond = length(at - kCentre) - radius;
        // Both widths give the same value at distance 0, so the sharp outer side and the soft
        // inner side meet without a seam.
        return (0.7 * bell(beyond, 2.2) + 0.45 * bell(beyond, beyond > 0 ? 3 : 11)) * strength;
    });
}

} // namespace

void tapRing(Canvas& canvas, double t) {
    drawRing(canvas, kFrost, mix(16, 50, easeOut(t)), 1.1 - t);
    sparkle(canvas, kCentre, 34 * (1 - t), palette::kIce.alpha(1 - t));
    sparks(canvas, {.centre = kCentre, .count = 8, .reach = 60, .color = palette::kCyan}, 0.1 + 0.7 * t);
}

// Slim and brief: an army lands dozens of these at once, and their light adds up over the monster.
void hitSpark(Canvas& canvas, double t) {
    constexpr int kRays = 6;
    Random random(4);
    Path rays;
    for (int i = 0; i < kRays; ++i) {
        // Each ray owns a sector of 60 degrees and strays over at most half of it, so neighbours
        // stay at least 30 degrees apart.
        const double angle = 360 * (i + random.range(0, 0.5)) / kRays;
        const double reach = (i % 2 == 0 ? 42 : 26) * random.range(0.85, 1) * easeOut(0.25 + t * 1.5);
        // The root moves out until it meets the tip at `t` 1, which shrinks the ray to nothing.
        const Vec root = polar(reach * smoothstep(0.1, 1, t), angle);
        const Vec tip = polar(reach, angle);
        const Vec waist = mix(root, tip, 0.25);
        const Vec side = polar(2.6 * (1 - t), angle + 90);
        rays += polygon({root, waist - side, tip, waist + side}).moved(kCentre);
    }
    canvas.glow(kCentre, 22, palette::kOrange.alpha(0.5 * smoothstep(0.5, 0, t)));
    blaze(canvas, rays, rgb(0xffb030).alpha(0.85 * (1 - t)), 1);
    canvas.glow(kCentre, 10, palette::kWhite.alpha(smoothstep(0.35, 0, t)));
}

void slash(Canvas& canvas, double t) {
    // The pivot lies just below the cell, so an arc of radius 74 passes 8 above the centre.
    const Vec pivot = kCentre - Vec{0, 66};
    const Color steel = rgb(0x60b8ff).alpha(1 - t * t);
    canvas.fill(cutAt(pivot, 63, 135, 52, 9, t), steel.alpha(0.45));
    blaze(canvas, cutAt(pivot, 74, 140, 42, 13, t), steel);
    sparks(canvas, {.centre = kCentre, .count = 6, .reach = 52, .color = palette::kIce, .from = -30, .to = 70}, t);
}

void claws(Canvas& canvas, double t) {
    const Vec pivot = kCentre + Vec{66, -58};
    Path cuts;
    // The middle cut has radius 90 and runs from 106 to 172 degrees; the outer two, at 71 and 109,
    // run from 112 to 166.
    for (const int finger : {-1, 0, 1})
        cuts += cutAt(pivot, 90 + finger * 19, 106 + std::abs(finger) * 6, 172 - std::abs(finger) * 6, 9, t);
    blaze(canvas, cuts, rgb(0xff2838).alpha(1 - t * t), 4);
    sparks(canvas, {.centre = kCentre, .count = 8, .color = palette::kRed, .from = 180, .to = 290}, t);
}

void shockRing(Canvas& canvas, double t) {
    drawRing(canvas, kHoly, mix(6, 54, easeOut(t)), 1 - t);
    drawRing(canvas, kHoly, mix(0, 40, t), 0.6 * swell(t, 0.3));
}

} // namespace assetgen::cells
