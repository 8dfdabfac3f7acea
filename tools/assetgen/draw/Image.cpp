/*
 * Reads, writes, blurs and crops an image's premultiplied words. Straight colours appear only at
 * pixel and setPixel, which convert and flip y; mapPixels goes through both. Blurring, measuring
 * and cropping work directly on the stored rows, counted from the top.
 */
#include "assetgen/draw/Image.h"

#include <array>

namespace assetgen {
namespace {

// Running sums make the cost independent of the radius. A stride of 1 walks a row, the image's
// width a column.
void boxBlurLine(std::uint32_t* first, int count, std::ptrdiff_t stride, int radius) {
    using Channels = std::array<std::uint32_t, 4>;
    std::vector<Channels> sums(count + 1);
    for (int i = 0; i < count; ++i)
        for (int channel = 0; channel < 4; ++channel)
            sums[i + 1][channel] = sums[i][channel] + (first[i * stride] >> 8 * channel & 0xff);

    // The divisor stays the full window even where the window is cut off at an end, which is what
    // makes the outside count as transparent. With radius 1, a lone 255 becomes three 85s.
    const std::uint32_t window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        const Channels& low = sums[std::max(i - radius, 0)];
        const Channels& high = sums[std::min(i + radius + 1, count)];
        std::uint32_t word = 0;
        for (int channel = 0; channel < 4; ++channel)
            word |= (high[channel] - low[channel] + window / 2) / window << 8 * channel;
        first[i * stride] = word;
    }
}

} // namespace

Color Image::pixel(int x, int y) const {
    const std::uint32_t word = row(height() - 1 - y)[x];
    const double alpha = word >> 24;
    // Avoids dividing by zero; a fully transparent pixel has no colour to recover.
    if (alpha == 0)
        return {0, 0, 0, 0};
    return {(word >> 16 & 0xff) / alpha, (word >> 8 & 0xff) / alpha, (word & 0xff) / alpha, alpha / 255};
}

void Image::setPixel(int x, int y, Color color) {
    // Colour is scaled by the unrounded opacity and clamped first, so no channel can exceed the
    // alpha byte. Opacity 0.5 gives a scale of 127.5, and full red is then stored as 128 beside an
    // alpha of 128.
    const double scale = clamp01(color.a) * 255;
    const auto byte = [=](double channel) { return static_cast<std::uint32_t>(std::lround(clamp01(channel) * scale)); };
    row(height() - 1 - y)[x] = byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

void Image::mapPixels(const std::function<Color(Vec, Color)>& map) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            setPixel(x, y, map({x + 0.5, y + 0.5}, pixel(x, y)));
}

// One box of radius r has variance r(r + 1) / 3, so three passes add up to a deviation just above
// r: about 4.47 for radius 4. Radius 0 changes nothing.
void Image::blur(int radius) {
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int y = 0; y < height(); ++y)
            boxBlurLine(row(y), width(), 1, radius);
        for (int x = 0; x < width(); ++x)
            boxBlurLine(row(0) + x, height(), width(), radius);
    }
}

PixelRect Image::visibleRect() const {
    int left = width();
    int top = height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (row(y)[x] >> 24 != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // A size of one pixel keeps a blank image from giving an empty rectangle.
    if (right < 0)
        return {0, 0, {1, 1}};
    return {left, top, {right - left + 1, bottom - top + 1}};
}

// The rectangle must lie within the image, because rows are copied without a bounds check.
Image Image::cropped(PixelRect rect) const {
    Image part(rect.size);
    for (int y = 0; y < part.height(); ++y)
        std::copy_n(row(rect.y + y) + rect.x, part.width(), part.row(y));
    return part;
}

} // namespace assetgen
