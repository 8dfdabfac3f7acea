/*
 * Draws the title screen's pictures and registers them as frames of one sheet. Plain functions
 * serve the frames with a single look, while localName and moreGamesButton return a drawing with
 * its variant bound in. The lettered pieces pass their paths to gild, which works in whole-canvas
 * coordinates, so those paths are laid out for the full frame. Sizes in addTitle must match the
 * coordinates inside the drawings: drawLogo, for example, mirrors its brambles about x 320, half
 * of 640.
 */
#include "assetgen/title/Title.h"

#include "assetgen/draw/Lettering.h"
#include "assetgen/effects/Light.h"
#include "assetgen/title/Heraldry.h"
#include "assetgen/title/WorldMap.h"

namespace assetgen {
namespace {
using namespace heraldry;
using namespace palette;

constexpr const char* kSheet = "ui/title.plist";
// Both fonts are read from the system's font folder, so the Noto CJK collections have to be
// installed there.
constexpr Font kSerifFont = {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"};
constexpr Font kBoldCjkFont = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};

/// The name, with a great initial, stretched to fill the logo and bent into a shallow arch.
Path wordmark() {
    constexpr Box kRoom = {40, 58, 600, 166};
    // The initial ends at the origin and the other letters begin there, so the two sizes join
    // without measuring either.
    const Path initial = lettering("B", {}, {.size = 128, .font = kSerifFont, .align = Align::Right});
    const Path name =
        initial.moved({0, -6}) +
        lettering("ramblemoor", {}, {.size = 100, .font = kSerifFont, .align = Align::Left, .spacing = -0.5});
    const Box extent = extentOf(name);
    // Each point becomes a fraction of the name's extent and is then spread over kRoom, so width
    // and height stretch separately. The sine adds nothing at the ends and 12 in the middle: a
    // point halfway across lands at x 320, raised by 12.
    return name.mapped([&](Vec at) {
        const double across = (at.x - extent.left) / extent.width();
        const double up = (at.y - extent.bottom) / extent.height();
        return Vec{mix(kRoom.left, kRoom.right, across),
                   mix(kRoom.bottom, kRoom.top, up) + 12 * std::sin(kPi * across)};
    });
}

void drawLogo(Canvas& canvas) {
    const Path name = wordmark();
    canvas.blurred(7, [&](Canvas& soft) { soft.stroke(name, rgb(0x24143c).alpha(0.7), 22); });
    // The knots are measured from the centre line and drawn once for each half.
    for (const bool flip : {false, true}) {
        const auto side = canvas.place({.at = {320, 0}, .flip = flip});
        bramble(canvas, {{0, 140}, {60, 168}, {120, 156}, {176, 164}, {212, 188}, {194, 208}, {176, 194}}, 11);
        bramble(canvas, {{120, 110}, {200, 134}, {256, 146}, {284, 172}, {266, 194}, {250, 180}}, 9);
        bramble(canvas, {{0, 62}, {56, 48}, {120, 58}, {186, 46}, {250, 44}, {290, 66}}, 9);
    }
    hammer(canvas, {.at = {326, 186}, .angle = -14, .scale = 1});
    // The name follows the brambles and the hammer so that they pass behind it; the sprigs and
    // sparkles then lie on top.
    gild(canvas, name, {.weight = 2.4, .outline = 5});
    berrySprig(canvas, {.at = {320, 50}, .scale = 0.8});
    berrySprig(canvas, {.at = {452, 170}, .angle = -15, .scale = 0.85});
    berrySprig(canvas, {.at = {176, 170}, .angle = 15, .scale = 0.85, .flip = true});
    light::sparkle(canvas, {58, 166}, 17, kYellow);
    light::sparkle(canvas, {594, 128}, 12, kYellow);
}

Drawing localName(const char* name, double size) {
    // The closure copies the pointer, not the text, so `name` must outlive the drawing, as a
    // string literal does.
    return [=](Canvas& canvas) {
        gild(canvas,
             lettering(name, {272, 17}, {.size = size, .font = kBoldCjkFont, .align = Align::Right, .spacing = -0.5}),
             {.weight = 0, .outline = 3.8, .bevel = 0, .top = kWhite, .middle = rgb(0xfff0b8), .bottom = kGold});
    };
}

void drawRuneCircle(Canvas& canvas) {
    constexpr int kRunes = 32;
    constexpr int kPoints = 8;
    constexpr Color kGlow = rgb(0xffc860);
    const auto middle = canvas.place({.at = canvas.bounds().centre()});
    Path fine = circle({}, 220) + circle({}, 180) + circle({}, 104) + star({}, kPoints, 180, 104) +
                star({}, kPoints, 150, 104).turned(180.0 / kPoints) + star({}, kPoints, 96, 40);
    Path bold = circle({}, 227) + circle({}, 187) + circle({}, 96);
    for (int i = 0; i < kRunes; ++i)
        bold += light::rune(i + i / kPoints, 18).moved({0, 203.5}).turned(360.0 * i / kRunes);
    for (int i = 0; i < kPoints; ++i) {
        const Vec at = polar(164, 360 * (i + 0.5) / kPoints);
        fine += circle(at, 13) + star(at, 4, 8, 2.5);
    }
    canvas.blurred(3, [&](Canvas& soft) { soft.stroke(fine + bold, kGlow.alpha(0.4), 4); });
    canvas.stroke(fine, lighter(kGlow).alpha(0.6), 1.3);
    canvas.stroke(bold, lighter(kGlow).alpha(0.85), 2.4);
}

void drawStartPrompt(Canvas& canvas) {
    const Path ornament = star({}, 4, 11, 4).moved({190, 0}) + star({}, 4, 5.5, 2.2).moved({213, 0});
    const Path words = lettering("Tap to start", {240, 43}, {.size = 62, .spacing = 1});
    gild(canvas, words + (ornament + ornament.mirrored()).moved({240, 61}),
         {.weight = 0.8, .outline = 4.5, .bevel = 0, .top = kWhite, .middle = kWhite, .bottom = rgb(0xffdc80)});
}

Drawing moreGamesButton(bool pressed) {
    return [=](Canvas& canvas) {
        const Path plate = roundedBox({4, 8, 136, 59}, 10);
        canvas.fill(plate.moved({0, -5}), kInk.alpha(0.5));
        const auto sunk = canvas.place({.at = {0, pressed ? -3 : 0}});
        canvas.fill(plate, vertical(8, pressed ? kSlate : kSlateDark, 59, pressed ? kSlateDeep : kSlateLight));
        canvas.stroke(plate, kInk, 5);
        canvas.stroke(plate, vertical(8, kBrassDark, 59, pressed ? kBrass : kBrassLight), 2.4);
        const Path words = lettering("More games", {70, 27}, {.size = 21});
        canvas.stroke(words, kSlateDeep, 3);
        canvas.fill(words, pressed ? kBrassLight : kWhite);
    };
}

void drawNotice(Canvas& canvas) {
    canvas.fill(
        lettering("© Pellacor  ·  A Tessarine game", {240, 19}, {.size = 18, .font = kRegularFont, .spacing = 0.6}),
        kBone);
}

void drawFootBand(Canvas& canvas) {
    canvas.wash(vertical(0, kSlateDeep, 72, kSlateDark));
    canvas.fill(rectangle({0, 69, 40, 71}), kBrass);
}

} // namespace

void addTitle(Catalog& catalog) {
    catalog.frame(kSheet, "title_worldMap.png", kWorldMapSize, drawWorldMap);
    catalog.frame(kSheet, "titleSpr.png", {640, 240}, drawLogo);
    catalog.frame(kSheet, "titleLocal_kr.png", {280, 56}, localName("브램블무어", 40));
    catalog.frame(kSheet, "titleLocal_jp.png", {280, 56}, localName("ブランブルムーア", 33));
    catalog.frame(kSheet, "magicCircleSpr.png", {480, 480}, drawRuneCircle);
    catalog.frame(kSheet, "tapSpr.png", {480, 120}, drawStartPrompt);
    catalog.frame(kSheet, "btn_more_n.png", {140, 64}, moreGamesButton(false));
    catalog.frame(kSheet, "btn_more_s.png", {140, 64}, moreGamesButton(true));
    catalog.frame(kSheet, "copyright.png", {480, 48}, drawNotice);
    catalog.frame(kSheet, "titleBotBg.png", {40, 72}, drawFootBand);
}

} // namespace assetgen
