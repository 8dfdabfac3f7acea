/*
 * Draws vector shapes into an image through Cairo, with y counting upwards from the lower left
 * corner. Placing, clipping, blending and layers change Cairo's stack of states and hand back a
 * Scope that undoes the change, so scopes must end in the reverse order of their making. Errors
 * stay inside Cairo until `render` asks for them after the drawing.
 */
#include "assetgen/draw/Canvas.h"

#include <array>
#include <stdexcept>

namespace assetgen {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo takes writable pixels even for a surface that it only reads.
Surface surfaceOf(const Image& image) {
    // The surface borrows the pixels and does not copy them, so the image must outlive it.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.row(0)));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                                image.width() * 4),
            cairo_surface_destroy};
}

cairo_operator_t operatorOf(Blend mode) {
    constexpr std::array kOperators = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD,      CAIRO_OPERATOR_MULTIPLY,
                                       CAIRO_OPERATOR_ATOP, CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_DEST_OVER};
    // The mode's number is the index, so the table must keep the order of `Blend`.
    return kOperators[static_cast<std::size_t>(mode)];
}

// A scale of zero would put Cairo into an error state for good.
double invertible(double scale) {
    constexpr double kSmallest = 1e-3;
    return std::abs(scale) < kSmallest ? kSmallest : scale;
}

} // namespace

// The context holds its own reference to the surface, so the temporary may go. The shift and flip
// put y = 0 at the bottom edge of the image and y = height at the top.
Canvas::Canvas(Image& target) : picture(target), context(cairo_create(surfaceOf(target).get()), cairo_destroy) {
    cairo_translate(cairo(), 0, target.height());
    cairo_scale(cairo(), 1, -1);
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

Canvas::Scope Canvas::restorer() {
    return Scope([this] { cairo_restore(cairo()); });
}

Canvas::Scope Canvas::place(const Placement& placement) {
    const Vec scale = placement.stretch * placement.scale;
    cairo_save(cairo());
    cairo_translate(cairo(), placement.at.x, placement.at.y);
    cairo_rotate(cairo(), radians(placement.angle));
    // Cairo applies the latest transform to points first: a shape is mirrored and scaled about its
    // own origin, then turned, then moved. A flip therefore leaves `at` where it is.
    cairo_scale(cairo(), invertible(placement.flip ? -scale.x : scale.x), invertible(scale.y));
    return restorer();
}

Canvas::Scope Canvas::clip(const Path& path) {
    cairo_save(cairo());
    trace(path);
    cairo_clip(cairo());
    return restorer();
}

Canvas::Scope Canvas::clipOutside(const Path& path) {
    Box all;
    cairo_clip_extents(cairo(), &all.left, &all.bottom, &all.right, &all.top);
    cairo_save(cairo());
    // Under the even-odd rule a point inside the path lies within two outlines and is left out,
    // while one outside lies within the rectangle alone and stays. The rule is set back at once so
    // that later fills use winding again.
    trace(rectangle(all) + path);
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cairo());
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_WINDING);
    return restorer();
}

Canvas::Scope Canvas::blend(Blend mode) {
    cairo_save(cairo());
    cairo_set_operator(cairo(), operatorOf(mode));
    return restorer();
}

Canvas::Scope Canvas::layer(double opacity, Blend mode) {
    cairo_push_group(cairo());
    cairo_set_operator(cairo(), CAIRO_OPERATOR_OVER);
    return Scope([this, opacity, mode] {
        cairo_pop_group_to_source(cairo());
        // Popping the group also restores the state from before it, so the mode is set only now.
        // The layer is blended as one picture, and at opacity 0.5 its overlapping shapes do not
        // show through each other.
        const auto blending = blend(mode);
        cairo_paint_with_alpha(cairo(), opacity);
    });
}

void Canvas::wash(const Paint& paint) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_paint(cairo());
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    cairo_set_source(cairo(), paint.pattern());
    cairo_fill(cairo());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    trace(path);
    cairo_set_source(cairo(), paint.pattern());
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

void Canvas::shape(const Path& path, Color base, const Shading& shading) {
    // With a depth of 10, the lighter copy moves 10 towards the light and leaves a dark edge on
    // the far side. The base then moves 7 the other way inside it, which leaves a light rim on the
    // near side.
    if (shading.depth > 0) {
        constexpr double kRimShare = 0.7;
        fill(path, darker(base));
        const auto inside = clip(path);
        const Path lit = path.moved(towardLight(shading.depth));
        fill(lit, lighter(base));
        const auto insideLit = clip(lit);
        fill(path.moved(towardLight(-shading.depth * kRimShare)), base);
    } else {
        fill(path, base);
    }
    // Both clips ended with the block above, so the outer half of the outline is drawn too.
    if (shading.outline > 0)
        stroke(path, shading.ink, shading.outline);
}

void Canvas::limb(const Path& path, Color color, double width, double outline) {
    // A width of 10 with an outline of 2 gives an ink line of 14, which shows 2 on either side of
    // the colour.
    stroke(path, palette::kInk, width + 2 * outline);
    stroke(path, color, width);
}

void Canvas::glow(Vec centre, double radius, Color color) {
    if (radius <= 0)
        return;
    // The stops fall faster than a straight line, to 0.32 at half the radius, and reach zero at
    // the rim so that no edge shows.
    fill(circle(centre, radius), radial(centre, radius,
                                        {{0, color},
                                         {0.25, color.alpha(0.72)},
                                         {0.5, color.alpha(0.32)},
                                         {0.75, color.alpha(0.08)},
                                         {1, color.alpha(0)}}));
}

void Canvas::draw(const Image& source, Vec lowerLeft, double opacity) {
    // Image rows run downwards, so the picture is flipped about its top edge. At a lower left y of
    // 20 and a height of 30, row 0 starts at y = 50 and the last row ends at 20.
    const auto upright = place({.at = lowerLeft + Vec{0, source.height()}, .stretch = {1, -1}});
    cairo_set_source_surface(cairo(), surfaceOf(source).get(), 0, 0);
    cairo_paint_with_alpha(cairo(), opacity);
}

void Canvas::blurred(int radius, const Drawing& drawing) {
    cairo_matrix_t transform;
    cairo_get_matrix(cairo(), &transform);
    Image soft = render(size(), [&](Canvas& canvas) {
        // The copied transform already contains the upward flip, so it replaces the one the new
        // canvas made instead of adding to it.
        cairo_set_matrix(canvas.cairo(), &transform);
        drawing(canvas);
    });
    soft.blur(radius);

    cairo_save(cairo());
    const auto saved = restorer();
    // The soft image is already in device pixels; the current transform would move it a second
    // time.
    cairo_identity_matrix(cairo());
    cairo_set_source_surface(cairo(), surfaceOf(soft).get(), 0, 0);
    cairo_paint(cairo());
}

void Canvas::trace(const Path& path) {
    cairo_new_path(cairo());
    for (const auto& [verb, to, first, second] : path.steps()) {
        switch (verb) {
        case Path::Verb::Move: cairo_move_to(cairo(), to.x, to.y); break;
        case Path::Verb::Line: cairo_line_to(cairo(), to.x, to.y); break;
        case Path::Verb::Curve: cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, to.x, to.y); break;
        case Path::Verb::Close: cairo_close_path(cairo()); break;
        }
    }
}

Vec Canvas::towardLight(double distance) const {
    // The direction is up and to the left in device space, where y grows downwards. Converting it
    // keeps the light in place however a shape is turned or mirrored, while the length is measured
    // in the shape's own units. On an untransformed canvas a distance of 10 gives about (-6.5,
    // 7.6).
    Vec direction = {-0.65, -0.75};
    cairo_device_to_user_distance(cairo(), &direction.x, &direction.y);
    return normalized(direction) * distance;
}

Image render(Size size, const Drawing& drawing) {
    Image image(size);
    {
        // A Cairo error sticks and turns later calls into no-ops, so one check at the end is
        // enough. The block destroys the context before the image is returned.
        Canvas canvas(image);
        drawing(canvas);
        if (const cairo_status_t status = cairo_status(canvas.cairo()); status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(cairo_status_to_string(status));
    }
    return image;
}

} // namespace assetgen
