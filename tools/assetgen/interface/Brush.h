#pragma once

#include "assetgen/draw/Canvas.h"
#include "assetgen/draw/Lettering.h"

/// A motif is a drawing about 100 units across, centred on the origin. The same motif serves as a 16-point mark and as
/// a large picture, because the strokes of this file keep their outline near one pixel at any scale.
namespace assetgen::ui {

using namespace palette;

/// Draws a motif `size` across.
void stamp(Canvas& canvas, const Drawing& motif, Vec centre, double size, double angle = 0);
/// Draws with a blurred silhouette of the drawing behind it: a drop shadow, or with a bright colour a halo.
void withHalo(Canvas& canvas, Color color, int radius, Vec offset, const Drawing& drawing);
/// `stamp` with a drop shadow.
void emboss(Canvas& canvas, const Drawing& motif, Vec centre, double size, double angle = 0);

/// The outline's width in the present units.
double inkWidth(const Canvas& canvas);
Box boundsOf(const Path& path);
Path plusSign(double reach, double halfWidth);

/// A matt form: cloth, wood, hide.
void solid(Canvas& canvas, const Path& path, Color color, double depth = 5);
/// A shining form: metal, glass, enamel.
void polished(Canvas& canvas, const Path& path, Color color);
void flat(Canvas& canvas, const Path& path, const Paint& paint);
void rod(Canvas& canvas, const Path& path, Color color, double width);
void ball(Canvas& canvas, Vec centre, double radius, Color color);
void gem(Canvas& canvas, Vec centre, double radius, Color color);
void sparkle(Canvas& canvas, Vec centre, double radius, Color color = kWhite);
void flame(Canvas& canvas, Vec foot, double height, double angle = 0);
/// Beams of light that fade toward `radius`.
void rays(Canvas& canvas, Vec centre, double radius, int count, Color color);
/// Draws the right half of something and then its reflection in x = 0.
void bothSides(Canvas& canvas, const Drawing& half);
void inkedText(Canvas& canvas, const Path& letters, const Paint& paint, double outline = 1.3);

} // namespace assetgen::ui
