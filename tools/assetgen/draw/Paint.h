#pragma once

#include "assetgen/draw/Color.h"

#include <cairo.h>

#include <memory>
#include <vector>

namespace assetgen {

struct Stop {
    double at;
    Color color;
};

/// What a shape is filled with. A plain colour converts to it.
class Paint {
public:
    Paint(Color color);
    Paint(cairo_pattern_t* gradient, const std::vector<Stop>& stops);

    cairo_pattern_t* pattern() const { return source.get(); }

private:
    std::shared_ptr<cairo_pattern_t> source;
};

Paint linear(Vec from, Vec to, const std::vector<Stop>& stops);
Paint radial(Vec centre, double radius, const std::vector<Stop>& stops);
Paint vertical(double bottomY, Color bottom, double topY, Color top);

} // namespace assetgen
