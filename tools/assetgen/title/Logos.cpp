/*
 * Draws two logos and the application icon, and registers each as an image of its own rather than
 * as a frame of a sheet. The coordinates are written for the sizes given in addLogos, so a size
 * and its drawing have to change together. Within a drawing, later shapes cover earlier ones.
 */
#include "assetgen/draw/Lettering.h"
#include "assetgen/effects/Light.h"
#include "assetgen/scenery/Props.h"
#include "assetgen/title/Heraldry.h"
#include "assetgen/title/Title.h"

namespace assetgen {
namespace {
using namespace palette;

/// A lantern with a heart for its flame.
void drawMakerLogo(Canvas& canvas) {
    constexpr Color kDark = rgb(0x3c2848);
    canvas.fill(lettering("Pellacor", {240, 22}, {.size = 68, .spacing = 2}), kDark);

    const auto mark = canvas.place({.at = {240, 148}});
    for (const double angle : {-24.0, 0.0, 24.0, 156.0, 180.0, 204.0})
        canvas.stroke(line(polar(56, angle), polar(76, angle)), kGold, 7);
    const Path glass = polygon({{-27, -40}, {-38, 32}, {38, 32}, {27, -40}});
    canvas.fill(glass, radial({}, 56, {{0.2, rgb(0xfff4c0)}, {1, kGold}}));
    canvas.stroke(glass + circle({0, 68}, 11) + line({-34, -46}, {34, -46}), kDark, 7);
    // The roof's peak at 58 covers the bottom of the ring, which reaches down to 57, so the two
    // look joined.
    canvas.fill(symmetric({{0, 58}, {20, 52}, {48, 30, kCorner}}), kDark);
    canvas.fill(symmetric({{0, 8, kCorner}, {10, 16}, {20, 7}, {14, -9}, {0, -23, kCorner}}), kRed);
}

/// A mosaic lozenge whose top tile is just being set.
void drawFamilyLogo(Canvas& canvas) {
    constexpr double kPitch = 29;
    canvas.fill(lettering("TESSARINE", {240, 26}, {.size = 50, .font = kRegularFont, .spacing = 10}), kNavy);
    const auto mark = canvas.place({.at = {240, 152}, .angle = 45});
    for (int across = -1; across <= 1; ++across)
        for (int up = -1; up <= 1; ++up) {
            // Only the tile at (1, 1) sums to 2, and the turn of 45 degrees brings that corner to
            // the top.
            const bool last = across + up == 2;
            const auto tile =
                canvas.place({.at = Vec{across, up} * (last ? kPitch + 8 : kPitch), .angle = last ? -14.0 : 0});
            // For the other tiles across + up runs from -2 to 1, so the mix goes from 0, plain
            // navy, at the bottom to 1, full teal, beside the gold tile.
            const Color color = last ? kGold : mix(kNavy, rgb(0x30d0c8), (across + up + 2) / 3.0);
            canvas.fill(roundedBox({-12.5, -12.5, 12.5, 12.5}, 3.5), vertical(-12, color, 40, kWhite));
        }
}

void drawIcon(Canvas& canvas) {
    constexpr Vec kLightAt = {120, 146};
    const Path frame = roundedBox({10, 10, 246, 246}, 48);
    {
        // The clip lasts until this block closes. The frame is stroked after that, as the clip
        // would cut off the outer half of its strokes.
        const auto inside = canvas.clip(frame);
        canvas.wash(radial(kLightAt, 160, {{0, rgb(0xffe8a0)}, {0.4, rgb(0xe08c88)}, {1, rgb(0x482c88)}}));
        for (int ray = 0; ray < 360; ray += 30)
            canvas.fill(polygon({{}, polar(220, ray), polar(220, ray + 13)}).moved(kLightAt), kWhite.alpha(0.1));
        Motif{props::hill, rgb(0x805098), {200, 20}, 6}.draw(canvas);
        Motif{props::hill, rgb(0x3c7848), {80, 0}, 6.5}.draw(canvas);
        const auto wreath = canvas.place({.at = {128, 0}, .scale = 1.35});
        heraldry::bramble(canvas, {{30, 18}, {-24, 22}, {-62, 44}, {-72, 76}}, 11);
        heraldry::bramble(canvas, {{0, 14}, {50, 30}, {72, 70}, {68, 112}, {54, 140}}, 11);
    }
    canvas.stroke(frame, kInk, 13);
    // Over 13 units of ink, 7 of brass leave a dark rim of 3 on either side.
    canvas.stroke(frame, vertical(0, kBrass, 256, kBrassLight), 7);
    heraldry::hammer(canvas, {.at = {110, 162}, .angle = 28, .scale = 1.18});
    heraldry::berrySprig(canvas, {.at = {76, 56}, .angle = 10, .scale = 1.35});
    light::sparkle(canvas, {146, 212}, 22, kYellow);
}

} // namespace

void addLogos(Catalog& catalog) {
    catalog.image("ui/pellacor.png", {480, 240}, drawMakerLogo);
    catalog.image("ui/tessarine.png", {480, 240}, drawFamilyLogo);
    catalog.image("icon.png", {256, 256}, drawIcon);
}

} // namespace assetgen
