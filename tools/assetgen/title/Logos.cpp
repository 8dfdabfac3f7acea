#include "assetgen/draw/Lettering.h"
#include "assetgen/effects/Light.h"
#include "assetgen/scenery/Props.h"
#include "assetgen/title/Heraldry.h"
#include "assetgen/title/Title.h"

namespace assetgen {
namespace {
using namespace palette;

/// A fox asleep, curled round in its own tail.
void drawMakerLogo(Canvas& canvas) {
    constexpr Color kFur = rgb(0xf0742c);
    constexpr Color kDeepFur = rgb(0xc8481c);
    constexpr Color kCream = rgb(0xffe8c8);
    constexpr Color kDark = rgb(0x3c2838);
    canvas.fill(lettering("Pellacor", {240, 22}, {.size = 68, .spacing = 2}), kDark);

    const auto mark = canvas.place({.at = {240, 160}});
    canvas.fill(circle({}, 64), kDeepFur);
    const Path tail = blob({{58, 27, kCorner},
                            {63, -14},
                            {38, -53},
                            {-10, -65},
                            {-52, -44},
                            {-72, -4, kCorner},
                            {-36, -26},
                            {8, -30},
                            {44, -10}});
    canvas.fill(tail, kFur);
    {
        const auto inside = canvas.clip(tail);
        canvas.fill(
            polygon({{-80, 0}, {-34, -20}, {-24, -34}, {-34, -38}, {-20, -48}, {-32, -52}, {-24, -70}, {-80, -70}}),
            kCream);
    }
    const auto head = canvas.place({.at = {-12, 18}, .angle = 14});
    const Path face = symmetric(
        {{0, 25}, {15, 23, kCorner}, {37, 46, kCorner}, {36, 14}, {44, -4, kCorner}, {20, -20}, {0, -36, kCorner}});
    canvas.stroke(face, kWhite, 7);
    canvas.fill(face, kFur);
    for (const bool flip : {false, true}) {
        const auto side = canvas.place({.flip = flip});
        canvas.fill(blob({{44, -4, kCorner}, {20, -20}, {0, -36, kCorner}, {7, -12}, {22, 1}}), kCream);
        canvas.fill(polygon({{22, 22}, {33, 35}, {32, 16}}), kDark);
        canvas.stroke(curve({{12, -7}, {18, -9.5}, {25, -5}}), kDark, 2.6);
    }
    canvas.fill(ellipse({0, -32}, 5.4, 4.4), kDark);
}

/// A mosaic lozenge whose top tile is just being set.
void drawFamilyLogo(Canvas& canvas) {
    constexpr double kPitch = 29;
    canvas.fill(lettering("TESSARINE", {240, 26}, {.size = 50, .font = kRegularFont, .spacing = 10}), kNavy);
    const auto mark = canvas.place({.at = {240, 152}, .angle = 45});
    for (int across = -1; across <= 1; ++across)
        for (int up = -1; up <= 1; ++up) {
            const bool last = across + up == 2;
            const auto tile =
                canvas.place({.at = Vec{across, up} * (last ? kPitch + 8 : kPitch), .angle = last ? -14.0 : 0});
            const Color color = last ? kGold : mix(kNavy, rgb(0x30d0c8), (across + up + 2) / 3.0);
            canvas.fill(roundedBox({-12.5, -12.5, 12.5, 12.5}, 3.5), vertical(-12, color, 40, kWhite));
        }
}

void drawIcon(Canvas& canvas) {
    constexpr Vec kLightAt = {120, 146};
    const Path frame = roundedBox({10, 10, 246, 246}, 48);
    {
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
