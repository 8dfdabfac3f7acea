/*
 * Paints the inked and shaded forms that motifs are built from, and places finished motifs on a
 * canvas. `stamp` sets position, turn and scale while the motif runs, and the forms inside it ask
 * `inkWidth` for an outline that suits the scale then in force, so a form has to be drawn within
 * the placement. Later paint covers earlier paint, which makes the order of fills and strokes part
 * of a form's look.
 */
#include "assetgen/interface/Brush.h"

namespace assetgen::ui {

void stamp(Canvas& canvas, const Drawing& motif, Vec centre, double size, double angle) {
    const auto placed = canvas.place({.at = centre, .angle = angle, .scale = size / 100});
    motif(canvas);
}

// Runs `drawing` twice, so it must paint the same thing both times. In the first pass the pixels
// keep their coverage but take `color`, and the result is blurred; the second pass lays the sharp
// drawing on top.
void withHalo(Canvas& canvas, Color color, int radius, Vec offset, const Drawing& drawing) {
    canvas.blurred(radius, [&](Canvas& halo) {
        const auto shifted = halo.place({.at = offset});
        drawing(halo);
        halo.image().mapPixels([=](Vec, Color pixel) { return color.alpha(pixel.a); });
    });
    drawing(canvas);
}

void emboss(Canvas& canvas, const Drawing& motif, Vec centre, double size, double angle) {
    withHalo(canvas, kBlack.alpha(0.55), 1, {0.5, -1.2},
             [&](Canvas& target) { stamp(target, motif, centre, size, angle); });
}

// On the device the line measures 0.65 pixel plus 0.95 pixel per unit of scale. At a scale of 1
// that is 1.6 units; at 0.3 it is 0.935 pixel, or about 3.1 units, so small marks keep a visible
// edge. Taking the length of the transformed vector leaves turns and flips without effect.
double inkWidth(const Canvas& canvas) {
    Vec unit = {1, 0};
    cairo_user_to_device_distance(canvas.cairo(), &unit.x, &unit.y);
    const double pixelsPerUnit = length(unit);
    return (0.65 + 0.95 * pixelsPerUnit) / pixelsPerUnit;
}

Box boundsOf(const Path& path) {
    constexpr double kFar = 1e6;
    // The box starts inside out, so the first point sets all four sides. A path without points
    // returns it in that state.
    Box box = {kFar, kFar, -kFar, -kFar};
    for (const Vec point : path.flattened())
        box = {std::min(box.left, point.x), std::min(box.bottom, point.y), std::max(box.right, point.x),
               std::max(box.top, point.y)};
    return box;
}

Path plusSign(double reach, double halfWidth) {
    Path arms;
    // A quarter turn adds the two end corners of an arm and the notch after it: with reach 40 and
    // half width 10, (40, -10), (40, 10), (10, 10), then (10, 40) and so on, twelve points in all.
    for (const double angle : {0, 90, 180, 270})
        for (const Vec corner : {Vec{reach, -halfWidth}, Vec{reach, halfWidth}, Vec{halfWidth, halfWidth}})
            arms.lineTo(rotated(corner, angle));
    return arms.close();
}

void solid(Canvas& canvas, const Path& path, Color color, double depth) {
    canvas.shape(path, color, {.depth = depth, .outline = inkWidth(canvas)});
}

void polished(Canvas& canvas, const Path& path, Color color) {
    const Box box = boundsOf(path);
    // The sheen slants across a squat form and runs straight down a long flat one.
    const double squatness = box.height() / (box.width() + box.height());
    // A form of 100 by 100 leans 25 to either side of its centre; one of 200 by 20 leans less than
    // 2.
    const double lean = box.width() * squatness * squatness;
    canvas.fill(path, linear({box.centre().x - lean, box.top}, {box.centre().x + lean, box.bottom},
                             {{0, lighter(color, 0.7)}, {0.4, color}, {0.6, color}, {1, darker(color, 0.42)}}));
    {
        const double ink = inkWidth(canvas);
        // The clip keeps the part of these shifted strokes that lies within the form: light along
        // the upper left, dark along the lower right. It must end before the outline is drawn, or
        // the outline would lose its outer half.
        const auto inside = canvas.clip(path);
        canvas.stroke(path.moved(Vec{0.5, -0.6} * ink), lighter(color, 0.8).alpha(0.6), ink * 1.1);
        canvas.stroke(path.moved(Vec{-0.5, 0.6} * ink), darker(color, 0.5).alpha(0.45), ink * 1.1);
    }
    canvas.stroke(path, kInk, inkWidth(canvas));
}

void flat(Canvas& canvas, const Path& path, const Paint& paint) {
    canvas.fill(path, paint);
    canvas.stroke(path, kInk, inkWidth(canvas));
}

void rod(Canvas& canvas, const Path& path, Color color, double width) {
    canvas.limb(path, darker(color, 0.2), width, inkWidth(canvas) * 0.85);
    canvas.stroke(path.moved(Vec{-0.14, 0.14} * width), lighter(color, 0.18), width * 0.5);
}

void ball(Canvas& canvas, Vec centre, double radius, Color color) {
    const Vec shine = centre + Vec{-0.32, 0.36} * radius;
    flat(canvas, circle(centre, radius),
         radial(shine, radius * 1.5, {{0, lighter(color, 0.8)}, {0.4, color}, {1, darker(color, 0.5)}}));
    canvas.fill(circle(shine, radius * 0.2), kWhite.alpha(0.9));
}

void gem(Canvas& canvas, Vec centre, double radius, Color color) {
    const Vec up = {0, radius * 1.2};
    const Vec across = {radius * 0.9, 0};
    flat(canvas, polygon({centre + up, centre - across, centre - up, centre + across}), color);
    canvas.fill(polygon({centre + up * 0.8, centre - across * 0.8, centre}), lighter(color, 0.75));
    canvas.fill(polygon({centre - up * 0.8, centre + across * 0.8, centre}), darker(color, 0.3));
}

void sparkle(Canvas& canvas, Vec centre, double radius, Color color) {
    canvas.glow(centre, radius, color.alpha(0.6));
    canvas.fill(star(centre, 4, radius, radius * 0.22), lighter(color, 0.6));
}

void flame(Canvas& canvas, Vec foot, double height, double angle) {
    const Path tongue = blob({{0, 0},
                              {24, 12},
                              {30, 36},
                              {25, 66, kCorner},
                              {15, 52, kCorner},
                              {12, 76},
                              {-4, 100, kCorner},
                              {-5, 78},
                              {-15, 56, kCorner},
                              {-25, 70, kCorner},
                              {-30, 36},
                              {-23, 12}});
    const auto placed = canvas.place({.at = foot, .angle = angle, .scale = height / 100});
    canvas.fill(tongue, vertical(0, kOrange, 90, rgb(0xe8322a)));
    canvas.fill(tongue.scaled(0.72, {0, 6}), vertical(0, kYellow, 75, kOrange));
    canvas.fill(tongue.mirrored().scaled(0.42, {0, 8}), vertical(0, kLight, 50, kYellow));
}

void rays(Canvas& canvas, Vec centre, double radius, int count, Color color) {
    const double step = 360.0 / count;
    Path beams;
    // With 12 beams the step is 30 degrees and a beam fills 13.2 of them. The first beam points
    // straight up.
    for (int i = 0; i < count; ++i)
        beams += polygon(
            {centre, centre + polar(radius, 90 + step * (i - 0.22)), centre + polar(radius, 90 + step * (i + 0.22))});
    canvas.fill(beams, radial(centre, radius, {{0.3, color}, {1, color.alpha(0)}}));
}

void bothSides(Canvas& canvas, const Drawing& half) {
    half(canvas);
    const auto reflected = canvas.place({.flip = true});
    half(canvas);
}

// The stroke straddles the contour, so it is made twice as wide as the outline that shows; the
// fill must follow to cover its inner half.
void inkedText(Canvas& canvas, const Path& letters, const Paint& paint, double outline) {
    canvas.stroke(letters, kInk, 2 * outline);
    canvas.fill(letters, paint);
}

} // namespace assetgen::ui
