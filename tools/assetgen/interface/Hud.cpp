/*
 * Registers the status plates, gauges, panels and marks shown during play, along with the strip of
 * digits. Most entries are frames or buttons with a painter of their own; the digits go in as one
 * plain image. Positions are in canvas units with y pointing up, and a sign's centre is often tied
 * to the plate or glow behind it, so the two have to be moved together.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

#include <fmt/format.h>

namespace assetgen::ui {
namespace {

constexpr Size kStatusSize = {176, 56};
constexpr Vec kStatusIconCentre = {38, 28};
constexpr Size kDigitCell = {30, 46};
// The characters stand in the order of their ASCII codes without a gap, so a cell's index is the
// code minus that of the full stop: '7' is 55 - 46 = 9.
constexpr std::string_view kDigitMap = "./0123456789";

void statusPlate(Canvas& canvas, ButtonState state) {
    // The layer fades plate and glow as one, so overlapping parts do not show through each other.
    // It ends with this function, and a sign that the caller adds afterwards is not faded by it.
    const auto seeThrough = canvas.layer(0.92);
    plate(canvas, canvas.bounds().inset(1),
          inState({.face = kSlateDark, .radius = 10, .rim = 1.5, .gloss = 0.4}, state));
    const auto inside = canvas.clip(roundedBox(canvas.bounds().inset(4), 7));
    canvas.glow(kStatusIconCentre, 40, kBlue.alpha(0.4));
}

void gaugeFill(Canvas& canvas, Color color) {
    canvas.wash(
        linear({0, canvas.bounds().top}, {}, {{0, lighter(color, 0.5)}, {0.4, color}, {1, darker(color, 0.25)}}));
}

void enemyPanel(Canvas& canvas) {
    plate(canvas, canvas.bounds(), {.radius = 8, .rim = 1.5});
    well(canvas, {49, 5, 229, 15}, 1);
    // The sides are 40 long and the radius is 20, which makes a circle around (25, 26), the centre
    // of the skull.
    plate(canvas, {5, 6, 45, 46}, {.face = kCrimson, .radius = 20, .rim = 1, .sunken = true});
    emboss(canvas, motif::skull, {25, 26}, 27);
}

void waveCountPlate(Canvas& canvas) {
    plate(canvas, canvas.bounds(), {.radius = 12, .rim = 1.5, .gloss = 0.4});
    emboss(
        canvas, [](Canvas& sign) { bothSides(sign, motif::sword); }, {21, 18}, 22);
}

void stageChevrons(Canvas& canvas) {
    for (const double x : {9, 75})
        canvas.shape(polygon({{1, 5}, {5.5, 5}, {11.3, 12}, {5.5, 19}, {1, 19}, {5, 12}}).moved({x, 0}), kGold,
                     {.depth = 1});
}

void dungeonButton(Canvas& canvas, ButtonState state) {
    const bool open = state != ButtonState::Disabled;
    emboss(
        canvas, [=](Canvas& sign) { motif::dragonGate(sign, open); }, {48, 49},
        state == ButtonState::Pressed ? 71 : 76);
    // This recolours the finished picture, gate and shadow together, so it has to come after the
    // drawing.
    if (!open)
        canvas.image().mapPixels([](Vec, Color color) { return darker(greyed(color), 0.12); });
}

void digitMap(Canvas& canvas) {
    constexpr double kOutline = 2.6;
    // Comes to 30 - 5.2 - 2 = 22.8. The widest stroke below adds 6.8, so a glyph takes at most
    // 29.6 of its cell's 30 units and does not spill into the next.
    constexpr double kWidestGlyph = kDigitCell.width - 2 * kOutline - 2;
    double centreX = kDigitCell.width / 2.0;
    for (const char character : kDigitMap) {
        const Path natural =
            character == '/' ? lettering("/", {0, 10}, {.size = 42}) : lettering({character}, {0, 5.5}, {.size = 50});
        const Box box = boundsOf(natural);
        // Narrows wide glyphs and leaves the others as they are: one of 28.5 units gets a factor
        // of 0.8. Heights do not change, so the digits stay equally tall.
        const double squeeze = std::min(1.0, kWidestGlyph / box.width());
        const Path glyph = natural.mapped([&](Vec p) { return Vec{centreX + (p.x - box.centre().x) * squeeze, p.y}; });
        // The white stroke adds 0.8 to the glyph on either side, and the ink beneath reaches 3.4,
        // which leaves 2.6 of it in view.
        canvas.stroke(glyph, kInk, 2 * kOutline + 1.6);
        canvas.stroke(glyph, kWhite, 1.6);
        canvas.fill(glyph, kWhite);
        centreX += kDigitCell.width;
    }
}

void addStatusPlates(Catalog& catalog) {
    addFrame(catalog, "state_baseBG", {220, 50}, [](Canvas& canvas) {
        // It is shown stretched, and so would its dither be; a 16-bit texture holds this shade exactly.
        const auto shade = rgb(0x141427);
        canvas.wash(linear({180, 0}, {220, 0}, {{0, shade.alpha(13.0 / 15)}, {1, shade.alpha(0)}}));
    });
    addFrame(catalog, "icon_vip", {44, 40}, [](Canvas& canvas) { stamp(canvas, motif::crown, {22, 20}, 42); });
    addFrame(catalog, "state_blessBG", kStatusSize, [](Canvas& canvas) { statusPlate(canvas, ButtonState::Normal); });
    // Both ends count, so five frames arise, from `heart_0` to `heart_4`.
    for (int quarters = 0; quarters <= 4; ++quarters)
        addFrame(catalog, fmt::format("heart_{}", quarters), {48, 44}, [=](Canvas& canvas) {
            stamp(
                canvas, [=](Canvas& sign) { motif::quarteredHeart(sign, quarters); }, {24, 23}, 46);
        });

    const std::pair<const char*, Drawing> buttons[] = {{"state_hammer", motif::blazingHammer},
                                                       {"state_airPlane", motif::airShip},
                                                       {"state_dragon", motif::dragonProfile}};
    for (const auto& row : buttons)
        addButton(catalog, row.first, kStatusSize, [sign = row.second](Canvas& canvas, ButtonState state) {
            statusPlate(canvas, state);
            emboss(canvas, sign, kStatusIconCentre, state == ButtonState::Pressed ? 43 : 46);
        });
}

} // namespace

void addHud(Catalog& catalog) {
    addStatusPlates(catalog);
    addFrame(catalog, "levelBG", {130, 36}, waveCountPlate);
    addFrame(catalog, "bossInfoBG", {240, 52}, enemyPanel);
    addFrame(catalog, "rank_gaugeBar", {180, 10}, [](Canvas& canvas) { gaugeFill(canvas, rgb(0xf42c2c)); });
    addFrame(catalog, "hpBar", {40, 5}, [](Canvas& canvas) { gaugeFill(canvas, rgb(0x52dc48)); });
    addFrame(catalog, "hpBar_back", {40, 5}, [](Canvas& canvas) { canvas.wash(kSlateDeep); });
    addFrame(catalog, "mapArrowSpr", {96, 24}, stageChevrons);
    addFrame(catalog, "dragonDungeonMark", {160, 48}, [](Canvas& canvas) {
        // The wings reach 160 units to either side, far beyond the usual 100 across; at this size
        // they span about 147 of the 160 units.
        stamp(canvas, motif::dragonCrest, {80, 24}, 46);
    });
    addButton(catalog, "btn_enterDungeon", {96, 96}, dungeonButton, true);
    // One cell per character: 12 * 30 = 360 wide and 46 high.
    catalog.image("ui/numSpr.png", {kDigitCell.width * static_cast<int>(kDigitMap.size()), kDigitCell.height},
                  digitMap);
}

} // namespace assetgen::ui
