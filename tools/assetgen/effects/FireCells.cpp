/*
 * Paints fire and smoke by working out a heat for every pixel and letting shine turn it into light
 * through a ramp. The bursts share one path: billowsOf places the balls of a cloud, drawCloud
 * shades and erodes them, and drawBurst adds sparks. The loops use updraught instead, whose noise
 * repeats over one run of `t`. Seeds are fixed per effect, so its shape holds from one moment to
 * the next.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/effects/Cells.h"
#include "assetgen/effects/Light.h"

namespace assetgen::cells {
namespace {
using namespace light;

/// A ball of billows, measured for a full-sized cell.
struct Cloud {
    // drawBurst colours its sparks with entry 2, so a ramp used there needs at least three
    // entries.
    Ramp ramp;
    int seed;
    Vec centre = kCentre;
    double radius = 50;
    double rise = 8;
    /// Above 1 the young cloud is white-hot.
    double heat = 1.5;
};

struct Billow {
    Vec at;
    double radius;
};

std::vector<Billow> billowsOf(const Cloud& cloud, double t) {
    constexpr int kOuter = 9;
    constexpr int kInner = 5;
    const double size = cloud.radius * mix(0.1, 1, easeOut(t * 1.15));
    // Seeding afresh and drawing the same amount of numbers at every `t` gives each billow the
    // same angle throughout; otherwise the cloud would jump from cell to cell.
    Random random(cloud.seed);
    std::vector<Billow> billows;
    for (int i = 0; i < kOuter + kInner; ++i) {
        const bool outer = i < kOuter;
        // The outer nine are 40 degrees apart and the inner five 72, before the random shift.
        // Inner indices start at 9 and so pass 360 degrees, which only turns their starting point.
        const double angle = 360 * (i + random.range(0, 0.6)) / (outer ? kOuter : kInner);
        const double distance = size * (outer ? random.range(0.56, 0.7) : random.range(0.15, 0.3) + 0.25 * t);
        billows.push_back(
            {cloud.centre + polar(distance, angle) + Vec{0, cloud.rise * t}, size * random.range(0.32, 0.44)});
    }
    return billows;
}

/// The cloud swells, cools, and is eaten away from the middle until only wisps are left.
void drawCloud(Canvas& canvas, const Cloud& cloud, double t) {
    const std::vector<Billow> billows = billowsOf(cloud, t);
    // Converts to the measures of a full cell: in a cell of 64 the zoom is 2, so pixel 32 lands on
    // the centre at 64.
    const double zoom = static_cast<double>(kSide) / canvas.size().width;
    shine(canvas, cloud.ramp, [&](Vec pixel) {
        const Vec at = pixel * zoom;
        const double fromCentre = length(at - cloud.centre) / cloud.radius;
        // The divisor grows with the cloud, so its grain swells too instead of staying fixed while
        // the cloud slides over it.
        const double grain = fractalNoise((at - cloud.centre) / mix(7, 15, easeOut(t)), 3, cloud.seed);
        double body = 0;
        for (const Billow& billow : billows) {
            const Vec offset = (at - billow.at) / billow.radius;
            const double cover = smoothstep(1.04, 0.88, length(offset) + 0.3 * (grain - 0.5));
            // Each billow covers those before it, so the inner ones, last in the list, lie in
            // front. The highlight sits up and left of a billow's middle, and its rim stays
            // darker, which keeps the balls apart.
            body = mix(body, 0.5 + 0.42 * bell(length(offset - Vec{-0.2, 0.35}), 0.75), cover);
        }
        // Falls with time, and sooner near the centre. With grain 0.5 it is half gone at about `t`
        // 0.68 in the middle but 0.94 at the radius, so the rim outlasts the core.
        const double left = smoothstep(-0.2, 0.2, grain + 0.35 * fromCentre + 0.42 - 1.35 * t);
        // The flash peaks at about `t` 0.12 and is over by 0.59, where 1.7 times `t` reaches 1.
        const double flash = bell(fromCentre, mix(0.2, 0.8, easeOut(t * 2))) * swell(t * 1.7, 0.2) * 0.35;
        return (body * left * mix(0.8, 1.15, grain) * std::pow(1 - t, 0.8) + flash) * cloud.heat;
    });
}

void drawBurst(Canvas& canvas, const Cloud& cloud, double t) {
    drawCloud(canvas, cloud, t);
    // Sparks are measured for a full cell, so a cell of 64 needs a scale of 0.5. drawCloud does
    // its own conversion.
    const auto cell = canvas.place({.scale = static_cast<double>(canvas.size().width) / kSide});
    sparks(canvas, {.centre = cloud.centre, .count = 14, .reach = 60, .color = cloud.ramp[2]}, t);
}

/// Turbulence that streams upward and repeats when `t` reaches 1.
double updraught(Vec at, double t) {
    constexpr int kRepeat = 9;
    // Over one loop the sample moves down by 9, exactly the noise's period, so both ends match.
    // Callers set the speed by how they scale y: dividing by 12 makes the pattern climb 108 pixels
    // per loop.
    return fractalNoise({at.x, at.y - t * kRepeat}, 2, 5, {0, kRepeat});
}

} // namespace

void smokePuff(Canvas& canvas, double t) {
    // Starting at 0.06 skips the moment when the cloud is smallest.
    drawCloud(canvas, {.ramp = kSmoke, .seed = 3, .radius = 48, .heat = 1.05}, mix(0.06, 1, t));
}

void explosion(Canvas& canvas, double t) {
    drawBurst(canvas, {.ramp = kFire, .seed = 11, .radius = 48, .heat = 1.25}, t);
}

void smokyExplosion(Canvas& canvas, double t) {
    drawBurst(canvas, {.ramp = kSootyFire, .seed = 24, .radius = 48, .heat = 1.25}, t);
}

void arcaneExplosion(Canvas& canvas, double t) {
    drawBurst(canvas, {.ramp = kArcane, .seed = 8, .radius = 46}, t);
}

void frostExplosion(Canvas& canvas, double t) {
    drawBurst(canvas, {.ramp = kFrost, .seed = 17, .radius = 46}, t);
}

void groundBlast(Canvas& canvas, double t) {
    const Vec ground = kCentre - Vec{0, 6};
    shine(canvas, kFire, [&](Vec at) {
        const Vec flat = {at.x - ground.x, (at.y - ground.y) * 2.3};
        const double beyond = length(flat) - mix(8, 57, easeOut(t));
        // Only the direction goes into the noise, so each part of the ring keeps its brightness as
        // it spreads, and there is no seam where the angle wraps.
        const double ragged = mix(0.7, 1.2, noise(normalized(flat) * 5, 2));
        return bell(beyond, beyond > 0 ? 2.5 : 9) * ragged * (1 - t);
    });
    drawCloud(canvas, {.ramp = kFire, .seed = 6, .centre = ground + Vec{0, 12}, .radius = 30, .rise = 20, .heat = 1.2},
              t);
    sparks(canvas, {.centre = ground, .count = 12, .reach = 60, .from = 20, .to = 160}, t);
}

void flameLoop(Canvas& canvas, double t) {
    // Unlike the other cells here, the flame is placed in raw pixels and fits a cell of side
    // kSmallSide.
    constexpr Vec kFoot = {38, 12};
    shine(canvas, kFire, [&](Vec pixel) {
        const Vec at = pixel - kFoot;
        const double height = clamp01(at.y / 46);
        // A whole row shifts together, by up to 7 either way at the top and not at all at the
        // foot, so the flame bends but stays rooted.
        const double sway = (updraught({3.5, at.y / 22}, t) - 0.5) * 14 * height;
        const double body = 1 - length({(at.x + sway) / mix(17, 10, height), (at.y - 5) / (at.y > 5 ? 46 : 10)});
        const double heat = body - (updraught({at.x / 5, at.y / 12}, t) - 0.3) * (0.25 + 1.1 * height);
        return smoothstep(0, 0.12, heat) * (0.3 + 0.68 * heat) + 0.12 * bell(length({at.x, at.y * 2}), 15);
    });
}

void fireBallLoop(Canvas& canvas, double t) {
    shine(canvas, kFire, [&](Vec pixel) {
        const Vec at = pixel - kCentre;
        // With the noise at 0.5, heat reaches 0 on the ellipse itself: 1.3 - 1 - 0.3. The ellipse
        // reaches 48 up but 28 down, which leaves a tail above the ball.
        const double heat = 1.3 - length({at.x / 30, at.y / (at.y > 0 ? 48 : 28)}) - 0.6 * updraught(at / 12, t);
        return smoothstep(0, 0.15, heat) * (0.3 + 0.8 * heat);
    });
}

} // namespace assetgen::cells
