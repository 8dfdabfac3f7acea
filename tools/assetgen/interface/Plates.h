#pragma once

#include "assetgen/catalog/Catalog.h"
#include "assetgen/interface/Brush.h"

/// The slate and brass that every button, panel and window is made of.
namespace assetgen::ui {

inline constexpr const char* kBattleSheet = "ui/battle.plist";
inline constexpr const char* kDragonSheet = "ui/dragon.plist";

inline constexpr Color kButtonBlue = rgb(0x31476f);

struct PlateStyle {
    Color face = kSlateDark;
    Color edge = kBrass;
    double radius = 7;
    double rim = 2;
    /// How strongly the upper half shines: 0 for a panel, 1 for a button.
    double gloss = 0;
    bool sunken = false;
};

enum class ButtonState { Normal, Pressed, Disabled };

/// A slate face in a metal rim that fills `box` exactly.
void plate(Canvas& canvas, Box box, const PlateStyle& style = {});
/// A dark hollow for a number or a gauge.
void well(Canvas& canvas, Box box, double radius);
void rivet(Canvas& canvas, Vec centre, double radius = 2);
/// Brass brackets inside the four corners.
void cornerBrackets(Canvas& canvas, Box box, double size);
/// A brass rule that fades toward both ends.
void divider(Canvas& canvas, double left, double right, double y);
/// Faint mottling over what is already drawn, so that wide faces read as stone.
void slateGrain(Canvas& canvas);

/// How a button of this style looks in a state.
PlateStyle inState(PlateStyle style, ButtonState state);

/// Adds `<name>.png` to the battle sheet.
void addFrame(Catalog& catalog, const std::string& name, Size size, Drawing drawing);
/// Adds `<name>_n.png` and `<name>_s.png`, and `<name>_d.png` too if the button can be disabled.
void addButton(Catalog& catalog, const std::string& name, Size size,
               const std::function<void(Canvas&, ButtonState)>& drawing, bool canBeDisabled = false);

} // namespace assetgen::ui
