/*
 * Draws the light for buttons, rows and gauges and adds it all as frames of one sheet, kSheet. The
 * blessing and the gauge are loops, with a frame number turned into `t` by dividing by the frame
 * count, so the last frame leads back to the first. The others are single frames with positions
 * fixed for the sizes registered at the end.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/effects/Effects.h"
#include "assetgen/effects/Light.h"

#include <fmt/format.h>

namespace assetgen {
namespace {
using namespace light;

constexpr const char* kSheet = "ui/battle.plist";
constexpr int kBlessFrames = 52;
constexpr int kGaugeFrames = 31;

void drawBlessing(Canvas& canvas, double t) {
    shine(canvas, kHoly, [=](Vec at) {
        // The noise moves 4 units over the loop and repeats every 4, so the rays join up at its
        // ends.
        const double rays = noise({at.x / 3, t * 4}, 2, {0, 4});
        return 0.3 * bell(at.y, 9 + 22 * rays);
    });
    constexpr int kMotes = 7;
    Random random(3);
    for (int i = 0; i < kMotes; ++i) {
        // Each mote has its own phase, the same in every frame because the seed is fixed. On
        // reaching 1 it wraps from the top back to the bottom; swell is 0 at both ends, so the
        // jump isn't seen.
        const double age = std::fmod(t + random.unit(), 1);
        // Narrow, because the frame is stretched to nearly three times its width.
        const auto mote = canvas.place({.at = {6 + i * 8.6, 4 + 44 * age}, .stretch = {0.4, 1}});
        canvas.glow({}, 3.5, palette::kYellow.alpha(0.7 * swell(age, 0.25)));
    }
    fadeEdges(canvas.image(), 3);
}

void drawGaugeFill(Canvas& canvas, double t) {
    canvas.image().mapPixels([=](Vec at, Color) {
        // The wave is 50 pixels long and moves right by one length per loop. Taking y away from x
        // slants its bands.
        const double wave = 0.5 + 0.5 * std::sin(kTau * ((at.x - at.y) / 50 - t));
        const Color body = mix(rgb(0x1484c0), rgb(0x48d4f4), at.y / 6);
        return mix(body, rgb(0xd8fcff), 0.6 * std::pow(wave, 4));
    });
}

void drawRewardRays(Canvas& canvas) {
    shine(canvas, kHoly, [](Vec pixel) {
        const Vec at = pixel - Vec{64, 64};
        const double turn = radians(angleOf(at));
        const double rays = std::pow(0.5 + 0.5 * std::cos(turn * 12), 1.5);
        // The rays come every 30 degrees and this wave every 60, so long rays reaching 63
        // alternate with short ones reaching 51.
        const double reach = 57 + 6 * std::cos(turn * 6);
        return smoothstep(8, 38, length(at)) * smoothstep(reach, 32, length(at)) * (0.14 + 0.5 * rays);
    });
}

void drawSweep(Canvas& canvas) {
    shine(canvas, kHoly, [](Vec at) {
        const double behind = 88 - at.x;
        // The exponent depends on y alone, so the trail breaks into level streaks of uneven
        // length. Ahead of the head at x 88 there is no trail, which also keeps the base of the
        // power from passing 1.
        const double trail = behind > 0 ? std::pow(1 - behind / 88, mix(1.4, 2.8, noise({0, at.y / 4}, 3))) : 0;
        return std::max(0.7 * trail, 0.9 * bell(behind, 5)) * smoothstep(48, 36, std::abs(at.y - 48));
    });
}

/// A wash that is brighter along the top and bottom of its row.
Drawing rowWash(Color color, double middle, double rim) {
    return [=](Canvas& canvas) {
        canvas.image().mapPixels(
            [=](Vec at, Color) { return color.alpha(mix(middle, rim, bell(48 - std::abs(at.y - 48), 14))); });
    };
}

} // namespace

void addInterfaceGlows(Catalog& catalog) {
    for (int i = 0; i < kBlessFrames; ++i)
        catalog.frame(kSheet, fmt::format("blessEffBar{:02}.png", i + 1), {64, 56},
                      [i](Canvas& canvas) { drawBlessing(canvas, 1.0 * i / kBlessFrames); });
    for (int i = 0; i < kGaugeFrames; ++i)
        catalog.frame(kSheet, fmt::format("cooltimeEff_{:02}.png", i + 1), {200, 6},
                      [i](Canvas& canvas) { drawGaugeFill(canvas, 1.0 * i / kGaugeFrames); });
    catalog.frame(kSheet, "rewardEff.png", {128, 128}, drawRewardRays);
    catalog.frame(kSheet, "battle_menu_glow.png", {96, 96}, rowWash(rgb(0xffecc0), 0.5, 0.8));
    catalog.frame(kSheet, "battle_menu_glow2.png", {100, 96}, drawSweep);
    catalog.frame(kSheet, "battle_menu_glow3.png", {96, 96}, rowWash(rgb(0xffa028), 0.13, 0.33));
}

} // namespace assetgen
