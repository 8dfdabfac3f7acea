#pragma once

#include "assetgen/draw/Canvas.h"

/// The pieces of the game's own emblem, shared by the title and the icon.
namespace assetgen::heraldry {

/// A thorny stem that thins toward its end, with leaves along it.
void bramble(Canvas& canvas, const Knots& spine, double width);
/// A blackberry and a blossom among leaves.
void berrySprig(Canvas& canvas, const Placement& placement);
/// The tap hammer, upright, with the middle of its head on the origin. The head is 96 wide and the haft 120 long.
void hammer(Canvas& canvas, const Placement& placement);

struct Gilding {
    /// How much is added to each side of every stroke.
    double weight = 2;
    double outline = 4;
    /// The radius of the rounded edge, in pixels; 0 leaves small letters flat.
    int bevel = 2;
    Color top = rgb(0xfff4b0);
    Color middle = rgb(0xffcc3c);
    Color bottom = rgb(0xe07c1c);
};

/// Letters cast in metal, standing out from a dark backing. It ignores the canvas's transform.
void gild(Canvas& canvas, const Path& letters, const Gilding& gilding);

/// The smallest box round a path.
Box extentOf(const Path& path);

} // namespace assetgen::heraldry
