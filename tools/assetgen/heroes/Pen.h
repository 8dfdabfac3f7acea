#pragma once

#include "assetgen/draw/Canvas.h"

namespace assetgen::heroes {

/// The house style for figures only fifty pixels tall, which a full outline round every part would turn to soot:
/// fine tinted lines inside the figure and one bold contour round the whole of it.
class Pen {
public:
    /// `zoom` is the scale the figure is drawn at; lines grow more slowly than the figure does.
    explicit Pen(Canvas& target, double zoom = 1) : canvas(target), weight(1 / std::sqrt(zoom)) {}

    void shape(const Path& path, Color color, double depth = 1.3) const;
    /// A small shape with a line round it and no shading.
    void patch(const Path& path, Color color) const { shape(path, color, 0); }
    void rod(const Path& path, Color color, double width) const;
    void fill(const Path& path, const Paint& paint) const { canvas.fill(path, paint); }
    void stroke(const Path& path, Color color, double width) const { canvas.stroke(path, color, width); }
    void gem(Vec centre, double radius, Color color) const;
    void sparkle(Vec centre, double radius, Color color) const;
    /// A tongue of fire standing on `base`; `lick` bends its tip, from -1 to 1.
    void flame(Vec base, double height, Color color, double lick) const;

    Canvas& canvas;

private:
    void contour(const Path& path, double width) const;

    double weight;
};

} // namespace assetgen::heroes
