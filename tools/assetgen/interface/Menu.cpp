/*
 * Draws the parts of the bottom menu as battle sheet frames: strips, row backgrounds, captions,
 * badges and slot marks. addMenu pairs each frame name and size with a drawing whose coordinates
 * are pixels from the bottom left of that frame, so size and drawing must change together. The
 * wide strips are built up from horizontal bands, and grain, where used, goes on between the base
 * wash and the details. Small symbols such as the clock and the coin come from the motifs.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

namespace assetgen::ui {
namespace {

constexpr int kMenuWidth = 768;
constexpr Color kCaption = rgb(0xcdd6ea);
constexpr Color kMarkColor = rgb(0xb9c3da);

void band(Canvas& canvas, double bottom, double top, const Paint& paint) {
    canvas.fill(rectangle({0, bottom, kMenuWidth, top}), paint);
}

// The ink reaches one pixel below the rail and the brass then covers the rest, which leaves a dark
// line under it.
void brassRail(Canvas& canvas, double bottom, double top) {
    band(canvas, bottom - 1, top, kInk);
    band(canvas, bottom, top, linear({0, top}, {0, bottom}, {{0, kBrassLight}, {0.45, kBrass}, {1, kBrassDark}}));
}

void tabStrip(Canvas& canvas) {
    // The band ends at 58 of the frame's 64 pixels; the top six stay undrawn.
    band(canvas, 0, 58, vertical(0, rgb(0x0b0d14), 58, kSlateDark));
    brassRail(canvas, 56, 58);
}

void headStrip(Canvas& canvas) {
    canvas.wash(vertical(0, kSlateDark, 50, rgb(0x3a4460)));
    // Grain alters the pixels already there, so it must follow the wash and precede the brass,
    // which would otherwise be mottled too.
    slateGrain(canvas);
    brassRail(canvas, 46, 50);
    brassRail(canvas, 1, 3);
    // The middle rule runs from 84 to 176 and the two others, 5 pixels away, from 99 to 161, all
    // centred on the stud at 130.
    for (const double y : {19, 24, 29})
        divider(canvas, 84 + 3 * std::abs(y - 24), 176 - 3 * std::abs(y - 24), y);
    stamp(
        canvas, [](Canvas& stud) { gem(stud, {}, 42, kBrass); }, {130, 24.5}, 18);
    for (const double x : {20, 82, 686, 748})
        rivet(canvas, {x, 25}, 3);
    well(canvas, {196, 14, 326, 40}, 13);
    well(canvas, {538, 14, 668, 40}, 13);
    emboss(canvas, motif::orb, {196, 27}, 36);
    emboss(canvas, motif::coin, {538, 27}, 33);
}

void rowBackground(Canvas& canvas) {
    canvas.wash(vertical(0, rgb(0x212738), 80, rgb(0x2d354b)));
    slateGrain(canvas);
    band(canvas, 3, 9, kSlateDeep.alpha(0.5));
    band(canvas, 1, 2, kSlateDeep);
    band(canvas, 0, 1, mix(kBrassDark, kSlate, 0.3));
}

void caption(Canvas& canvas, const char* text, Vec baseline) {
    inkedText(canvas, lettering(text, baseline, {.size = 16, .font = kBoldItalicFont}), kCaption, 1);
}

void heroCaptions(Canvas& canvas) {
    caption(canvas, "Lv", {10, 6});
    stamp(canvas, motif::sword, {234, 12}, 16);
    stamp(canvas, motif::heart, {334, 12}, 17);
    stamp(canvas, motif::clock, {434, 12}, 16);
    stamp(canvas, motif::party, {564, 12}, 17);
}

void hammerCaptions(Canvas& canvas) {
    caption(canvas, "Lv", {13, 2});
    caption(canvas, "TAP", {184, 2});
    caption(canvas, "DPS", {344, 2});
}

void lockedPlate(Canvas& canvas) {
    canvas.wash(rgb(0x3c4274));
    canvas.fill(rectangle(canvas.bounds().inset(1)), vertical(0, rgb(0x161930), 64, rgb(0x202444)));
}

void badge(Canvas& canvas) {
    canvas.fill(circle({13, 19}, 13), kInk);
    canvas.fill(circle({13, 19}, 12), kBrassLight);
    canvas.fill(circle({13, 19}, 10.8), vertical(8, kCrimson, 30, rgb(0xf4483e)));
}

void completeStamp(Canvas& canvas) {
    // Turned by 9 degrees, the plate's half size of 39 by 16 grows to about 41 by 22, just inside
    // the 44 by 24 of the half frame.
    const auto tilted = canvas.place({.at = {44, 24}, .angle = 9});
    plate(canvas, {-39, -16, 39, 16}, {.face = rgb(0x2c9444), .edge = kGold, .radius = 8, .gloss = 1});
    for (const double x : {-26, 26})
        canvas.fill(star({x, 0}, 5, 6.5, 2.8), kYellow);
    canvas.limb(polyline({{-11, 1}, {-3, -8}, {13, 14}}), kWhite, 6);
}

void levelStar(Canvas& canvas) {
    stamp(
        canvas,
        [](Canvas& sign) {
            // The star's centre sits 4 low because its points reach 50 up but only about 40 down;
            // the shift brings the middle of its height near zero.
            polished(sign, star({0, -4}, 5, 50, 25), kGold);
        },
        {10, 10}, 19);
}

void addSlotMark(Catalog& catalog, const char* name, const Path& silhouette) {
    addFrame(catalog, name, {16, 16}, [=](Canvas& canvas) {
        // Scaling comes before the move because it works about the origin; the other way round the
        // centre would land at 8.64 instead of 8. The capture copies the path, as the callers pass
        // temporaries.
        inkedText(canvas, silhouette.scaled(1.08).moved({8, 8}), kMarkColor, 1);
    });
}

void addSlotMarks(Catalog& catalog) {
    addSlotMark(catalog, "type_head",
                symmetric({{0, 6},
                           {4, 4.4},
                           {5.5, 0},
                           {5.5, -5.5, kCorner},
                           {2, -5.5, kCorner},
                           {2, -2, kCorner},
                           {3.8, 0.4, kCorner},
                           {0.8, 0.4, kCorner},
                           {0, -2.5, kCorner}}));
    addSlotMark(catalog, "type_body",
                symmetric({{0, 3},
                           {2.4, 5.5, kCorner},
                           {6.5, 4, kCorner},
                           {6, 0.6, kCorner},
                           {3.8, 1, kCorner},
                           {3.2, -2.5},
                           {4.2, -5.5, kCorner}}));
    // Turned by 45 degrees the blade fits: upright, its tip at 8.5 * 1.08 = 9.2 would pass the
    // frame's edge, 8 units from the centre.
    addSlotMark(catalog, "type_weapon",
                polygon({{0, 8.5},
                         {-1.7, 6},
                         {-1.7, -2},
                         {-4, -2},
                         {-4, -4},
                         {-1, -4},
                         {-1, -7.5},
                         {1, -7.5},
                         {1, -4},
                         {4, -4},
                         {4, -2},
                         {1.7, -2},
                         {1.7, 6}})
                    .turned(-45));
}

} // namespace

void addMenu(Catalog& catalog) {
    addFrame(catalog, "battle_menu_top", {kMenuWidth, 64}, tabStrip);
    addFrame(catalog, "battle_top", {kMenuWidth, 50}, headStrip);
    addFrame(catalog, "battle_menu_bar", {kMenuWidth, 96}, rowBackground);
    addFrame(catalog, "paramBG", {632, 22}, heroCaptions);
    addFrame(catalog, "paramHammerBG", {480, 18}, hammerCaptions);
    addFrame(catalog, "unitLockBG", {508, 64}, lockedPlate);
    addFrame(catalog, "classLock", {36, 44}, [](Canvas& canvas) {
        emboss(canvas, motif::closedPadlock, {18, 23}, 39);
    });
    addFrame(catalog, "alarmIcon", {26, 38}, badge);
    addFrame(catalog, "stageStarSpr", {20, 20}, levelStar);
    addFrame(catalog, "completeSpr", {88, 48}, completeStamp);
    addFrame(catalog, "reBG", {112, 28}, [](Canvas& canvas) {
        well(canvas, {27, 1, 109, 19}, 9);
        stamp(canvas, motif::clock, {38, 10}, 15);
    });
    addFrame(catalog, "crystalBar", {212, 24}, [](Canvas& canvas) {
        // A radius of 12 is half the height of 24, which makes the ends round.
        plate(canvas, canvas.bounds(), {.face = kSlateDeep, .radius = 12, .rim = 1, .sunken = true});
        stamp(canvas, motif::crystal, {17, 12}, 23);
    });
    addSlotMarks(catalog);
}

} // namespace assetgen::ui
