/*
 * Registers the frames for windows, tutorial highlights and pointers under fixed names and sizes.
 * Most windows share one routine that lays a plate, then grain, then corner brackets, and fit
 * themselves to the canvas bounds. Other drawings use fixed coordinates, so those must change
 * together with the size given at registration.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

namespace assetgen::ui {
namespace {

void window(Canvas& canvas, Box box, double bracketSize) {
    plate(canvas, box, {.face = rgb(0x232a3d), .radius = 8});
    slateGrain(canvas);
    cornerBrackets(canvas, box, bracketSize);
}

void largeWindow(Canvas& canvas) {
    // The window stops at x 506 of 512, so the shadow, which reaches 508 before blurring, shows
    // along its right side.
    canvas.blurred(2, [](Canvas& shadow) { shadow.fill(roundedBox({8, 4, 508, 504}, 8), kBlack.alpha(0.6)); });
    window(canvas, {0, 0, 506, 512}, 20);
}

void equipmentWindow(Canvas& canvas) {
    window(canvas, canvas.bounds(), 22);
    // The dividers leave 10 units at either side of a canvas 380 wide; they do not follow its
    // bounds.
    for (const double y : {195, 137, 76})
        divider(canvas, 10, 370, y);
}

/// The tutorial's frames sit off centre to make up for where the game puts them.
void highlight(Canvas& canvas, Box outerEdge) {
    // Insetting by half the yellow stroke's width of 3 puts that stroke's outer side exactly on
    // `outerEdge`.
    const Path frame = roundedBox(outerEdge.inset(1.5), 9);
    canvas.blurred(1, [&](Canvas& glow) { glow.stroke(frame, kOrange, 4); });
    canvas.stroke(frame, kYellow, 3);
    canvas.stroke(frame, kLight, 1);
}

void tappingHand(Canvas& canvas) {
    constexpr Vec kFingertip = {100, 190};
    constexpr double kHandSize = 170;
    canvas.glow(kFingertip, 40, kYellow.alpha(0.8));
    for (const double radius : {20, 33, 45}) {
        // Rings fade and thin outwards: radius 20 gives about 0.99, 33 gives 0.75 and 45 gives
        // 0.53. A radius under 19.25 would push the opacity above 1.
        const double strength = 1.35 - radius / 55;
        canvas.stroke(circle(kFingertip, radius), kInk.alpha(0.35 * strength), 6 * strength + 2);
        canvas.stroke(circle(kFingertip, radius), lighter(kYellow).alpha(strength), 6 * strength);
    }
    withHalo(canvas, kBlack.alpha(0.5), 3, {4, -5}, [&](Canvas& target) {
        // The stamp is placed by its centre, so it is lowered by 170 * 0.48 = 81.6 to bring the
        // finger up to the rings.
        stamp(target, motif::hand, kFingertip - Vec{0, kHandSize * 0.48}, kHandSize);
    });
}

void goOnArrow(Canvas& canvas) {
    withHalo(canvas, kYellow, 2, {}, [](Canvas& target) {
        // The second chevron starts at x 22, before the first ends at 28, and so overlaps it by 6
        // units.
        for (const double x : {9, 22})
            polished(target, polygon({{0, 10}, {7, 10}, {19, 24}, {7, 38}, {0, 38}, {9, 24}}).moved({x, 0}), kYellow);
    });
}

} // namespace

void addWindows(Catalog& catalog) {
    addFrame(catalog, "blackBG", {128, 128}, [](Canvas& canvas) { canvas.wash(kBlack); });
    addFrame(catalog, "info_pop_box", {512, 512}, largeWindow);
    addFrame(catalog, "notice_pop_box", {388, 304}, [](Canvas& canvas) { window(canvas, canvas.bounds(), 28); });
    addFrame(catalog, "notice_pop_box2", {370, 200}, [](Canvas& canvas) { window(canvas, canvas.bounds(), 28); });
    addFrame(catalog, "item_upgrade_box", {380, 264}, equipmentWindow);
    addFrame(catalog, "tutorialBox", {620, 140}, [](Canvas& canvas) { window(canvas, canvas.bounds(), 18); });
    addFrame(catalog, "tutorialBox2", {160, 80}, [](Canvas& canvas) { highlight(canvas, {2, 12, 152, 78}); });
    addFrame(catalog, "tutorialBox3", {220, 80}, [](Canvas& canvas) { highlight(canvas, {2, 10, 216, 78}); });
    addFrame(catalog, "tapDmgSpr", {200, 240}, tappingHand);
    addFrame(catalog, "fingerArrow", {40, 52}, [](Canvas& canvas) { stamp(canvas, motif::hand, {20, 26}, 52); });
    addFrame(catalog, "notice_next", {48, 48}, goOnArrow);
}

} // namespace assetgen::ui
