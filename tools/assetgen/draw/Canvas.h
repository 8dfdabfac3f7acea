#pragma once

#include "assetgen/draw/Image.h"
#include "assetgen/draw/Paint.h"
#include "assetgen/draw/Palette.h"
#include "assetgen/draw/Path.h"

namespace assetgen {

inline constexpr double kOutlineWidth = 1.3;

/// How `Canvas::shape` models a form. The light comes from the upper left of the picture however the form is turned.
struct Shading {
    /// How far the shadow reaches in from the lower right; 0 fills flat.
    double depth = 2;
    double outline = kOutlineWidth;
    Color ink = palette::kInk;
};

/// Where a part's own coordinates lie in its parent's: scaled and flipped, then turned, then moved.
struct Placement {
    Vec at;
    double angle = 0;
    double scale = 1;
    Vec stretch = {1, 1};
    bool flip = false;
};

/// `Atop` paints only where something is already; `Erase` removes; `Add` is how the game blends light.
enum class Blend { Normal, Add, Multiply, Atop, Erase, Behind };

class Canvas;
using Drawing = std::function<void(Canvas&)>;

/// Draws on an image with the origin at its lower left and y up.
class Canvas {
public:
    /// Undoes a transform, clip, blend mode or layer when it dies: `const auto arm = canvas.place({.at = shoulder});`
    class [[nodiscard]] Scope {
    public:
        explicit Scope(std::function<void()> undo) : onExit(std::move(undo)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { onExit(); }

    private:
        std::function<void()> onExit;
    };

    explicit Canvas(Image& target);

    Size size() const { return picture.size(); }
    Box bounds() const { return {0, 0, picture.width(), picture.height()}; }
    /// For work on single pixels. It bypasses transforms, clips and layers.
    Image& image() { return picture; }
    cairo_t* cairo() const { return context.get(); }

    Scope place(const Placement& placement);
    Scope clip(const Path& path);
    Scope clipOutside(const Path& path);
    Scope blend(Blend mode);
    /// Gathers what is drawn meanwhile and lays it down as one.
    Scope layer(double opacity = 1, Blend mode = Blend::Normal);

    /// Fills all of the clip.
    void wash(const Paint& paint);
    void fill(const Path& path, const Paint& paint);
    /// With round ends and joins.
    void stroke(const Path& path, const Paint& paint, double width);
    /// The house style: base colour, shadow, rim light and outline.
    void shape(const Path& path, Color base, const Shading& shading = {});
    /// A round stroke over a wider dark one.
    void limb(const Path& path, Color color, double width, double outline = kOutlineWidth);
    /// A soft round light that is gone at `radius`.
    void glow(Vec centre, double radius, Color color);
    void draw(const Image& source, Vec lowerLeft, double opacity = 1);
    /// Draws out of focus, under the present transform: soft shadows, halos, smoke. The radius is in pixels.
    void blurred(int radius, const Drawing& drawing);

private:
    void trace(const Path& path);
    Scope restorer();
    Vec towardLight(double distance) const;

    Image& picture;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

Image render(Size size, const Drawing& drawing);

} // namespace assetgen
