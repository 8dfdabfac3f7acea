/*
 * Wraps colours and gradients as Cairo patterns. The gradient helpers all end in the constructor
 * that takes over the pattern and adds its stops.
 */
#include "assetgen/draw/Paint.h"

namespace assetgen {

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes ownership of the pattern; copies of the paint share it. The stop list must be empty for a
// plain colour.
Paint::Paint(cairo_pattern_t* gradient, const std::vector<Stop>& stops) : source(gradient, cairo_pattern_destroy) {
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
}

Paint linear(Vec from, Vec to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

// The inner circle has no radius, so stop 0 is the centre and stop 1 the rim.
Paint radial(Vec centre, double radius, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

Paint vertical(double bottomY, Color bottom, double topY, Color top) {
    return linear({0, bottomY}, {0, topY}, {{0, bottom}, {1, top}});
}

} // namespace assetgen
