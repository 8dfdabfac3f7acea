/*
 * Draws the parts of a figure in colour and ink. Each shape or rod gets a tinted line of its own
 * and then an ink stroke blended behind everything on the canvas, while plain fills, strokes and
 * flames get no such contour. Contour widths are multiplied by the weight, so at zoom 1.75 the
 * contour shows about 1.59 pixels wide instead of 2.1.
 */
#include "assetgen/heroes/Pen.h"

namespace assetgen::heroes {
namespace {

constexpr double kInnerLine = 0.85;
constexpr double kContour = 1.2;

constexpr Color lineFor(Color color) {
    return mix(color, palette::kInk, 0.8);
}

} // namespace

void Pen::shape(const Path& path, Color color, double depth) const {
    canvas.shape(path, color, {.depth = depth, .outline = kInnerLine * weight, .ink = lineFor(color)});
    contour(path, 0);
}

void Pen::rod(const Path& path, Color color, double width) const {
    canvas.stroke(path, lineFor(color), width + 1.5 * kInnerLine * weight);
    canvas.stroke(path, color, width);
    contour(path, width);
}

void Pen::gem(Vec centre, double radius, Color color) const {
    shape(circle(centre, radius), color, radius * 0.3);
    fill(circle(centre + Vec{-0.3, 0.35} * radius, radius * 0.33), palette::kWhite);
}

void Pen::sparkle(Vec centre, double radius, Color color) const {
    fill(star(centre, 4, radius, radius * 0.32), color);
    fill(star(centre, 4, radius * 0.6, radius * 0.2), palette::kWhite);
}

// The tongue is drawn in units of its height: at height 12 a lick of 1 puts the tip 12 * 0.25 = 3
// to the right of the base.
void Pen::flame(Vec base, double height, Color color, double lick) const {
    const Path tongue = blob({{0, 0},
                              {-0.33, 0.25},
                              {-0.27 + lick * 0.06, 0.68, kCorner},
                              {-0.13, 0.55, kCorner},
                              {0.05 + lick * 0.2, 1, kCorner},
                              {0.33, 0.35}});
    canvas.shape(tongue.scaled(height).moved(base), color, {.depth = 0, .outline = weight, .ink = darker(color, 0.55)});
    fill(tongue.scaled(height * 0.58).moved(base + Vec{0, height * 0.06}), lighter(color, 0.75));
}

// Ink laid behind all that is there survives only where no part, earlier or later, covers it: on the silhouette.
void Pen::contour(const Path& path, double width) const {
    const auto behind = canvas.blend(Blend::Behind);
    // Adding twice 1.2 leaves 1.2 beyond each edge of a rod; on a shape, the inner half of the
    // stroke hides under the fill.
    canvas.stroke(path, palette::kInk, width + 2 * kContour * weight);
}

} // namespace assetgen::heroes
