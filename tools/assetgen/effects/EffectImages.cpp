/*
 * Paints the still pictures of spells and the white particle masks, and enters them in the
 * catalog. Pictures are drawn by functions that take a canvas and finish their light with
 * fadeEdges. Masks are plain functions from an offset to an opacity, which whiteMask turns into
 * drawings. Random details use fixed seeds, so each picture comes out the same on every run.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/effects/Effects.h"
#include "assetgen/effects/Light.h"

namespace assetgen {
namespace {
using namespace light;

void drawIce(Canvas& canvas) {
    struct Shard {
        double x;
        double lean;
        double height;
        double halfWidth;
    };
    // Leans are degrees anticlockwise, so shards left of the middle have positive ones and the
    // cluster fans outwards. Later entries paint over earlier ones, which puts the short shards in
    // front of the tall.
    constexpr Shard kShards[] = {{44, 18, 88, 13},  {84, -17, 92, 13}, {64, 1, 106, 16},
                                 {32, 26, 54, 10},  {96, -25, 58, 10}, {24, 42, 26, 6},
                                 {104, -40, 28, 6}, {52, 10, 30, 8},   {76, -12, 36, 8}};
    canvas.blurred(3, [](Canvas& soft) { soft.fill(ellipse({64, 17}, 52, 9), palette::kCyan.alpha(0.7)); });
    for (const Shard& shard : kShards) {
        const auto placed = canvas.place({.at = {shard.x, 16}, .angle = shard.lean});
        const double half = shard.halfWidth;
        // The sides end one and a half half-widths below the tip: the tallest shard, 106 high with
        // half-width 16, narrows from 82 upwards.
        const double shoulder = shard.height - half * 1.5;
        const Vec tip = {0, shard.height};
        // Both faces use this point and the same foot point, so they meet along one edge with no
        // gap. Sitting right of the axis, it makes the lit face the wider one.
        const Vec ridge = {half * 0.2, shoulder - 4};
        const Path lit = polygon({{-half * 0.7, 0}, {-half, shoulder}, tip, ridge, {half * 0.15, -3}});
        const Path shaded = polygon({{half * 0.7, 0}, {half, shoulder}, tip, ridge, {half * 0.15, -3}});
        canvas.fill(lit, vertical(0, rgb(0x3c8ce0).alpha(0.5), tip.y, palette::kIce.alpha(0.85)));
        canvas.fill(shaded, vertical(0, rgb(0x1848b0).alpha(0.5), tip.y, rgb(0x48a4f0).alpha(0.8)));
        canvas.stroke(lit + shaded + polyline({{-half, shoulder}, ridge, {half, shoulder}}),
                      vertical(0, palette::kIce.alpha(0.3), tip.y, palette::kWhite.alpha(0.9)), 1);
    }
    for (const Vec at : {Vec{20, 92}, Vec{108, 96}, Vec{70, 112}})
        sparkle(canvas, at, 8, palette::kIce);
    fadeEdges(canvas.image(), 3);
}

void drawEmbers(Canvas& canvas) {
    shine(canvas, kFire, [](Vec pixel) {
        // Stretching y before taking the length flattens the patch: its outer limit of 62 lies 62
        // across but only 40 up or down.
        const Vec at = {pixel.x - 64, (pixel.y - 48) * 1.55};
        // The noise moves the rim by up to 10 either way.
        const double patch = smoothstep(62, 8, length(at) + 20 * (noise(at / 14, 3) - 0.5));
        // Light gathers where the noise passes through 0.5, which draws thin winding lines instead
        // of blobs.
        const double veins = bell(fractalNoise(at / 13, 2, 8) - 0.5, 0.055);
        return patch * (0.24 + 0.42 * veins + 0.3 * smoothstep(0.75, 0.95, noise(at / 3, 1)));
    });
    fadeEdges(canvas.image(), 6);
}

// Each step strays from the same `angle`, so the crack wanders but keeps its heading. A branch
// gets 2 steps, too few to pass the test for branching, so the recursion goes one level deep. With
// 6 steps, branches leave after the first, third and fifth. The generator is passed by reference
// so that branches carry on its sequence instead of repeating it.
void addCrack(Path& cracks, Vec from, double angle, double width, int steps, Random& random) {
    for (int left = steps; left > 0; --left) {
        const Vec to = from + polar(random.range(8, 12), angle + random.range(-32, 32));
        // Each piece ends 0.2 wider than the next begins, so the joints don't pinch and the last
        // piece doesn't end at 0. With width 6 and 6 steps, the first runs from 6 to 5.2 and the
        // second starts at 5.
        cracks += taper({from, to}, width * left / steps, width * (left - 1) / steps + 0.2);
        if (steps > 3 && left % 2 == 0)
            addCrack(cracks, to, angle + (random.below(2) == 0 ? 55 : -55), width * 0.45, 2, random);
        from = to;
    }
}

void drawCracks(Canvas& canvas) {
    const auto ground = canvas.place({.at = {64, 36}, .stretch = {1, 0.55}});
    Random random(12);
    Path cracks;
    for (int i = 0; i < 8; ++i)
        addCrack(cracks, {}, i * 45 + 10, 6, 6, random);
    canvas.glow({}, 50, rgb(0x281808).alpha(0.45));
    // The pale copy goes down first and slightly lower, so that it shows only as a rim along the
    // dark cracks.
    canvas.fill(cracks.moved({0, -2}), rgb(0xc0a070).alpha(0.55));
    canvas.fill(cracks, rgb(0x1c1210));
    fadeEdges(canvas.image(), 4);
}

void drawMeteor(Canvas& canvas) {
    constexpr Vec kRock = {80, 120};
    shine(canvas, kFire, [=](Vec pixel) {
        const Vec at = pixel - kRock;
        const double up = clamp01(at.y / 196);
        // An egg shape around the rock, 1 at its middle and 0 at its rim. It reaches 200 up and 72
        // down, and its half-width shrinks from 76 to 44 towards the top.
        const double body = 1 - length({at.x / mix(76, 44, up), at.y / (at.y > 0 ? 200 : 72)});
        // The noise bites harder with height, from a factor of 0.08 at the rock to 1.48 at the
        // top, so the flame is steady below and torn above. Dividing y by 60 but x by 11 draws its
        // tongues out upwards.
        const double heat = body * 1.5 - (fractalNoise({at.x / 11, at.y / 60}, 2, 4) - 0.3) * (0.08 + 1.4 * up);
        // Noise below 0.3 adds heat and could light pixels outside the egg; the last factor is 0
        // there and holds the flame in.
        return smoothstep(0, 0.14, heat) * (0.34 + 0.7 * heat) * smoothstep(0, 0.05, body);
    });
    fadeEdges(canvas.image(), 4);

    const auto placed = canvas.place({.at = kRock});
    const Path rock = polygon({{-54, -6},
                               {-44, 14},
                               {-44, 30},
                               {-22, 48},
                               {-4, 45},
                               {16, 54},
                               {42, 34},
                               {46, 12},
                               {55, -8},
                               {38, -40},
                               {18, -45},
                               {0, -55},
                               {-34, -42}});
    canvas.shape(rock, rgb(0x54383a), {.depth = 7, .outline = 2.5, .ink = rgb(0x48140c)});
    // The facets and the wash below may overshoot the outline, as the corner at 60 does where the
    // rock ends at 55; the clip trims them.
    const auto inside = canvas.clip(rock);
    canvas.fill(polygon({{-44, 30}, {-22, 48}, {-4, 45}, {6, 28}, {-2, 8}, {-26, 10}}), rgb(0x70504c));
    canvas.fill(polygon({{6, 28}, {42, 34}, {60, -8}, {38, -34}, {16, -30}, {24, 2}}), rgb(0x3c2830));
    canvas.wash(vertical(-56, rgb(0xff8820).alpha(0.95), -8, palette::kRed.alpha(0)));
    beam(canvas,
         polyline({{-6, -54}, {-10, -30}, {2, -12}, {-2, 8}, {6, 28}}) + polyline({{0, 0}, {24, 2}, {32, 18}}) +
             polyline({{-28, -18}, {-26, 10}, {-34, 20}}) + polyline({{-10, -30}, {-28, -18}, {-44, -2}}) +
             polyline({{2, -12}, {16, -30}, {38, -34}}),
         rgb(0xff7010), 2.2);
}

void drawHolyLight(Canvas& canvas) {
    constexpr Vec kFlare = {64, 128};
    shine(canvas, kHoly, [=](Vec pixel) {
        const Vec at = pixel - kFlare;
        // The noise is sampled at a fixed y, so every column keeps one brightness and the rays run
        // straight up.
        const double rays = mix(0.75, 1.1, noise({at.x / 3.5, 0}, 6));
        const double pillar =
            (0.62 * bell(at.x, 27) * rays + 0.4 * bell(at.x, 9)) * smoothstep(-9, 3, at.y) * smoothstep(130, 20, at.y);
        // Scaling y by 2.8 turns the ring of radius 50 into a flat ellipse about 18 high on either
        // side.
        const double out = length({at.x, at.y * 2.8});
        return pillar + 0.7 * bell(out, 32) + 0.4 * bell(out - 50, 4);
    });
    Random random(5);
    for (int i = 0; i < 7; ++i)
        sparkle(canvas, {random.range(24, 104), 140 + i * 14}, 8 - i * 0.6, palette::kGold);
    fadeEdges(canvas.image(), 5);
}

/// White, with the opacity given for offsets from the middle that run from -1 to 1.
Drawing whiteMask(double (*opacityAt)(Vec)) {
    return [=](Canvas& canvas) {
        // Both offsets are divided by half the width, so -1 to 1 spans the picture in both
        // directions only when it is square.
        const Vec middle = canvas.bounds().centre();
        canvas.image().mapPixels([&](Vec pixel, Color) {
            const Vec at = (pixel - middle) / middle.x;
            // The last factor brings the opacity to 0 by 0.98 of the half-width, so no mask is cut
            // off by the picture's edge.
            return palette::kWhite.alpha(opacityAt(at) * smoothstep(0.98, 0.8, length(at)));
        });
    };
}

double glowMask(Vec at) {
    return bell(length(at), 0.48);
}

double sparkMask(Vec at) {
    // The ray narrows outwards. Using 1.05 and not 1 keeps its width above 0 right up to offset 1,
    // so bell has no division by 0.
    const auto ray = [](double along, double across) { return bell(across, 0.17 * (1.05 - std::abs(along))); };
    return ray(at.x, at.y) + ray(at.y, at.x) + 0.6 * bell(length(at), 0.36);
}

double frostMask(Vec at) {
    // The cosine of three times the angle peaks in size every 60 degrees, which gives six arms.
    // The fourth power makes them slim: the reach is 0.9 along an arm and 0.55 between two.
    const double reach = 0.55 + 0.35 * std::pow(std::abs(std::cos(radians(angleOf(at)) * 3)), 4);
    return 0.9 * smoothstep(reach, reach * 0.3, length(at));
}

double flameMask(Vec at) {
    return 0.85 * smoothstep(0.85, 0.15, length(at) + 0.75 * (fractalNoise(at * 2.6, 2, 7) - 0.5));
}

double puffMask(Vec at) {
    const double grain = fractalNoise(at * 2.4, 3, 15);
    // One grain serves twice: it shifts the rim by up to 0.25 and varies the opacity inside from
    // 0.55 to 1.
    return smoothstep(0.88, 0.45, length(at) + 0.5 * (grain - 0.5)) * mix(0.55, 1, grain);
}

} // namespace

// The drawings use fixed pixel positions, such as the meteor's rock at {80, 120}, so a size here
// can't change without changing its drawing too.
void addEffectImages(Catalog& catalog) {
    catalog.image("effect/iced.png", {128, 128}, drawIce);
    catalog.image("effect/fireGround.png", {128, 96}, drawEmbers);
    catalog.image("effect/earthGround.png", {128, 72}, drawCracks);
    catalog.image("effect/meteor.png", {160, 320}, drawMeteor);
    catalog.image("effect/shiningEff.png", {128, 256}, drawHolyLight);
}

void addParticleTextures(Catalog& catalog) {
    catalog.image("particle/glow.png", {32, 32}, whiteMask(glowMask));
    catalog.image("particle/spark.png", {48, 48}, whiteMask(sparkMask));
    catalog.image("particle/frost.png", {32, 32}, whiteMask(frostMask));
    catalog.image("particle/flame.png", {64, 64}, whiteMask(flameMask));
    catalog.image("particle/puff.png", {64, 64}, whiteMask(puffMask));
}

} // namespace assetgen
