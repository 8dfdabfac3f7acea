/*
 * Registers the buttons, tabs, switches and slots of the interface in the catalog. An entry pairs
 * a name and a size with a function that paints it; those added by `addButton` also receive a
 * state, while those added by `addFrame` are single pictures. The painters share one pattern: a
 * plate in a style adjusted by `inState`, then an embossed sign or a caption on top. Captured
 * values are copied into the painters, so these do not depend on the loops and tables that created
 * them.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

#include <fmt/format.h>

namespace assetgen::ui {
namespace {

// Dark enough for prices in gold, orange and sky blue alike.
constexpr PlateStyle kPriceButton = {.face = rgb(0x182c58), .radius = 8, .gloss = 0.5};
// Dark enough to carry a blue caption.
constexpr PlateStyle kNavyButton = {.face = rgb(0x111a33), .radius = 8, .gloss = 0.3};
constexpr PlateStyle kBlueButton = {.face = kButtonBlue, .radius = 8, .gloss = 1};
constexpr PlateStyle kRedButton = {.face = rgb(0x861c26), .edge = kGold, .radius = 9, .gloss = 1};
// The plate is drawn on the 52 by 52 canvas inset by 1, so it is 50 across and a radius of 25
// turns it into a circle.
constexpr PlateStyle kRoundButton = {.face = kSlate, .radius = 25, .rim = 3, .gloss = 0.4};
constexpr Size kRoundSize = {52, 52};

/// A pressed button's sign sinks with its face.
Vec signCentre(const Canvas& canvas, ButtonState state) {
    return canvas.bounds().centre() - Vec{0, state == ButtonState::Pressed ? 1 : 0};
}

// When pressed, the sign drops by one unit and shrinks from 30 to 28, so that it seems to move
// away together with the face.
void roundButton(Canvas& canvas, const Drawing& sign, ButtonState state) {
    plate(canvas, canvas.bounds().inset(1), inState(kRoundButton, state));
    emboss(canvas, sign, signCentre(canvas, state), state == ButtonState::Pressed ? 28 : 30);
}

void addRoundButtons(Catalog& catalog) {
    const std::pair<const char*, Drawing> signs[] = {{"btn_setting", motif::cog},
                                                     {"btn_pause", motif::pause},
                                                     {"btn_play", motif::play},
                                                     {"btn_circle_ac", motif::medal},
                                                     {"btn_circle_rb", motif::podium}};
    // `row` refers to an array that ends with this function, so the painter takes its own copy of
    // the drawing.
    for (const auto& row : signs)
        addButton(catalog, row.first, kRoundSize,
                  [sign = row.second](Canvas& canvas, ButtonState state) { roundButton(canvas, sign, state); });
    addFrame(catalog, "btn_optionLock_off", kRoundSize,
             [](Canvas& canvas) { roundButton(canvas, motif::openPadlock, ButtonState::Normal); });
    addFrame(catalog, "btn_optionLock_on", kRoundSize,
             [](Canvas& canvas) { roundButton(canvas, motif::closedPadlock, ButtonState::Normal); });
}

void studdedButton(Canvas& canvas, const PlateStyle& style) {
    const Box box = canvas.bounds();
    plate(canvas, box, style);
    for (const double x : {box.left + 10, box.right - 10})
        for (const double y : {box.bottom + 10, box.top - 10})
            rivet(canvas, {x, y}, 1.8);
}

void claimAllButton(Canvas& canvas, ButtonState state) {
    // The disabled caption is almost black, so this one button pales instead of darkening.
    constexpr PlateStyle kPale = {.face = rgb(0x858a96), .edge = kIron, .radius = 8};
    // The pale style is used as it stands; the other states go through `inState`, which derives
    // them from the green face.
    studdedButton(canvas, state == ButtonState::Disabled
                              ? kPale
                              : inState({.face = rgb(0x2c6440), .radius = 8, .gloss = 1}, state));
}

/// The game disables the tab that is open, so that state is the brightest.
void tab(Canvas& canvas, ButtonState state) {
    // Sides are given as left, bottom, right, top. On the 120 by 52 canvas this leaves 2 units
    // free at the right and 1 at the bottom, in both branches.
    const Box box = {0, 1, 118, 52};
    if (state != ButtonState::Disabled)
        return plate(canvas, box, inState({.face = kSlateDark, .edge = kBrassDark, .rim = 1, .gloss = 0.5}, state));
    plate(canvas, box, {.face = rgb(0x3c62a6), .edge = kGold, .gloss = 1});
    // The clip comes first because its box is in canvas units, and it keeps the light off the rim.
    // The placement then moves the origin to (59, 2) and squashes it, so the glow of radius 64
    // becomes a low ellipse about 19 high that rises from the tab's lower edge.
    const auto inside = canvas.clip(roundedBox(box.inset(3), 4));
    const auto flattened = canvas.place({.at = {59, 2}, .stretch = {1, 0.3}});
    canvas.glow({}, 64, kCyan.alpha(0.7));
}

void stepButton(Canvas& canvas, int step, bool chosen) {
    plate(canvas, canvas.bounds(),
          chosen ? PlateStyle{.face = rgb(0xb8701c), .edge = kGold, .gloss = 1}
                 : PlateStyle{.edge = kSlateLight, .rim = 1, .gloss = 0.4});
    inkedText(canvas, lettering(fmt::format("x{}", step), {30, 13}, {.size = 20, .font = kBoldItalicFont}),
              chosen ? kLight : rgb(0x8f9ab4));
}

void arrowhead(Canvas& canvas, Vec centre, double size, double angle) {
    emboss(
        canvas,
        [](Canvas& sign) {
            // Drawn pointing up, so callers pass an angle of 180 for an arrow that points down.
            polished(sign, polygon({{-50, -26}, {0, -12}, {50, -26}, {0, 32}}), kBrassLight);
        },
        centre, size, angle);
}

void soundSwitch(Canvas& canvas, bool on) {
    plate(
        canvas, canvas.bounds(),
        inState({.face = rgb(0x2f7a45), .radius = 22, .gloss = 0.6}, on ? ButtonState::Normal : ButtonState::Disabled));
    emboss(
        canvas,
        [=](Canvas& sign) {
            polished(sign, polygon({{-62, -18}, {-38, -18}, {-6, -44}, {-6, 44}, {-38, 18}, {-62, 18}}),
                     on ? kLight : kStone);
            // The outermost wave ends at x = -12 + 74 = 62, the same as the right edge of the
            // cross. Both signs thus span -62 to 62, and the loudspeaker stays in place when the
            // switch changes.
            if (on)
                for (const double radius : {30, 52, 74})
                    rod(sign, arc({-12, 0}, radius, -34, 34), kYellow, 9);
            else
                rod(sign, line({18, -22}, {62, 22}) + line({18, 22}, {62, -22}), kRed, 11);
        },
        {54, 22}, 28);
}

// The knob's two centres, 17 and 71, add up to the canvas width of 88, so it stops equally far
// from either end. Its radius is 48 * 0.28, about 13.4, so in the on position it begins near x =
// 57.6 and leaves room for the tick, which ends at 38.
void slidingSwitch(Canvas& canvas, bool on) {
    plate(canvas, canvas.bounds().inset(1),
          {.face = on ? rgb(0x45b854) : rgb(0x4a4f5c), .edge = on ? kBrass : kIron, .radius = 15, .sunken = true});
    emboss(
        canvas,
        [=](Canvas& knob) {
            polished(knob, circle({}, 48), on ? kBrassLight : kSteel);
            knob.stroke(line({-16, -18}, {-16, 18}) + line({0, -18}, {0, 18}) + line({16, -18}, {16, 18}),
                        kInk.alpha(0.35), 5);
        },
        {on ? 71 : 17, 16}, 28);
    if (on)
        canvas.stroke(polyline({{24, 16}, {29, 11}, {38, 21}}), kLight, 3);
}

void equipmentSlot(Canvas& canvas, ButtonState state) {
    // The pressed state differs in its edge alone; a disabled slot would look like a normal one.
    const Color edge = state == ButtonState::Pressed ? kGold : mix(kBrassDark, kIron, 0.5);
    plate(canvas, canvas.bounds(), {.edge = edge, .radius = 6, .rim = 1, .sunken = true});
    canvas.glow(canvas.bounds().centre() + Vec{0, 2}, 26, kSlateLight);
}

void infoBadge(Canvas& canvas) {
    // The badge takes up a circle 22 across in the upper left corner, and the rest of the 120 by
    // 64 frame stays unpainted.
    plate(canvas, {2, 40, 24, 62}, {.face = kBlue, .radius = 11, .rim = 1});
    canvas.fill(circle({13, 55.6}, 1.7) + roundedBox({11.5, 44.5, 14.5, 52.5}, 1), kWhite);
}

void addBlankButtons(Catalog& catalog) {
    addButton(
        catalog, "btn_normal", {140, 56},
        [](Canvas& canvas, ButtonState state) { plate(canvas, canvas.bounds(), inState(kPriceButton, state)); }, true);
    addButton(catalog, "btn_long", {600, 56}, claimAllButton, true);
    addButton(catalog, "btn_tap", {120, 52}, tab, true);
    // Turns a style into a painter for `addButton`. The inner function holds the style by value,
    // since the parameter is gone once this one returns.
    const auto studded = [](PlateStyle style) {
        return [style](Canvas& canvas, ButtonState state) { studdedButton(canvas, inState(style, state)); };
    };
    addButton(catalog, "btn_pop", {148, 52}, studded(kBlueButton));
    addButton(catalog, "btn_optionBar1", {480, 88}, studded(kNavyButton));
    addButton(catalog, "btn_optionBar2", {232, 88}, studded(kNavyButton));
    addFrame(catalog, "btn_exit_n", {140, 46}, [](Canvas& canvas) { plate(canvas, canvas.bounds(), kRedButton); });
    addButton(catalog, "btn_inven", {60, 54}, equipmentSlot);
    addFrame(catalog, "btn_inven2_n", {64, 56}, [](Canvas& canvas) { equipmentSlot(canvas, ButtonState::Normal); });
}

} // namespace

void addButtons(Catalog& catalog) {
    addRoundButtons(catalog);
    addBlankButtons(catalog);
    // Gives six frames: for step 10, `btn_upgrade10_n` is the chosen look and `btn_upgrade10_d`
    // the other.
    for (const int step : {1, 10, 100})
        for (const bool chosen : {true, false})
            addFrame(catalog, fmt::format("btn_upgrade{}_{}", step, chosen ? 'n' : 'd'), {62, 40},
                     [=](Canvas& canvas) { stepButton(canvas, step, chosen); });
    for (const bool up : {true, false})
        addButton(catalog, up ? "btn_menu_up" : "btn_menu_down", {72, 36}, [=](Canvas& canvas, ButtonState state) {
            plate(canvas, canvas.bounds(), inState(kBlueButton, state));
            arrowhead(canvas, signCentre(canvas, state), 28, up ? 0 : 180);
        });
    addButton(catalog, "btn_language", {340, 44}, [](Canvas& canvas, ButtonState state) {
        plate(canvas, canvas.bounds(), inState({.face = kSlate, .gloss = 0.5}, state));
        // A thin divider sets off the last 36 units for the arrow, which is centred there at about
        // x = 321 and keeps that place when pressed.
        canvas.fill(rectangle({303, 8, 304, 36}), kBrassDark);
        arrowhead(canvas, {321, 22}, 19, 180);
    });
    addButton(catalog, "btn_close", {48, 48}, [](Canvas& canvas, ButtonState state) {
        plate(canvas, canvas.bounds().inset(3), inState(kRedButton, state));
        emboss(canvas, motif::cross, signCentre(canvas, state), 24);
    });
    for (const bool on : {true, false}) {
        const std::string suffix = on ? "_on" : "_off";
        addFrame(catalog, "toggle_sound" + suffix, {108, 44}, [=](Canvas& canvas) { soundSwitch(canvas, on); });
        addFrame(catalog, "toggle_btn" + suffix, {88, 32}, [=](Canvas& canvas) { slidingSwitch(canvas, on); });
    }
    addFrame(catalog, "btn_info_n", {120, 64}, infoBadge);
}

} // namespace assetgen::ui
