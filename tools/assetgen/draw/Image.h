#pragma once

#include "assetgen/draw/Color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

/// Whole pixels counted from the top left, as image files count them.
struct PixelRect {
    int x = 0;
    int y = 0;
    Size size;
};

/// Pixels in Cairo's layout: premultiplied ARGB words, top row first. A new image is transparent.
class Image {
public:
    Image() = default;
    explicit Image(Size size) : extent(size), words(static_cast<std::size_t>(size.width) * size.height) {}

    Size size() const { return extent; }
    int width() const { return extent.width; }
    int height() const { return extent.height; }
    std::uint32_t* row(int fromTop) { return words.data() + static_cast<std::ptrdiff_t>(fromTop) * width(); }
    const std::uint32_t* row(int fromTop) const {
        return words.data() + static_cast<std::ptrdiff_t>(fromTop) * width();
    }

    /// These two count y from the bottom, as drawing does.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    /// Replaces every pixel, given the position of its centre and its present colour.
    void mapPixels(const std::function<Color(Vec, Color)>& map);
    /// Close to a Gaussian blur of that deviation. Beyond the edges counts as transparent.
    void blur(int radius);

    /// The smallest rectangle that holds all that is visible; one pixel if nothing is.
    PixelRect visibleRect() const;
    Image cropped(PixelRect rect) const;

    bool operator==(const Image&) const = default;

private:
    Size extent;
    std::vector<std::uint32_t> words;
};

} // namespace assetgen
