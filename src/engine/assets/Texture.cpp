#include "engine/assets/Texture.h"

#include "engine/host/Images.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed into words with red lowest");

// Sheets are converted between waves, so the four channels of a pixel are worked on together, 16 bits to each.
using Channels = std::uint64_t;
constexpr Channels kOnes = 0x0001000100010001;
constexpr Channels kLowBytes = kOnes * 0xff;

constexpr Channels dividedBy255(Channels value) {
    return ((value + kOnes + ((value >> 8) & kLowBytes)) >> 8) & kLowBytes;
}

Channels premultiplied(const std::uint8_t* pixel) {
    const Channels straight = Channels{pixel[0]} | Channels{pixel[1]} << 16 | Channels{pixel[2]} << 32 | 0xffULL << 48;
    return dividedBy255(straight * pixel[3] + kOnes * 127);
}

std::uint32_t packed8888(Channels value) {
    return static_cast<std::uint32_t>((value & 0xff) | (value >> 8 & 0xff00) | (value >> 16 & 0xff0000) |
                                      (value >> 24 & 0xff000000));
}

// An ordered dither. One threshold serves all four channels, so no colour ends up brighter than its alpha allows.
constexpr std::array<std::array<std::uint8_t, 4>, 4> kThresholds{
    {{8, 136, 40, 168}, {200, 72, 232, 104}, {56, 184, 24, 152}, {248, 120, 216, 88}}};

std::uint16_t packed4444(Channels value, unsigned threshold) {
    const Channels levels = dividedBy255(value * 15 + kOnes * threshold);
    return static_cast<std::uint16_t>(levels << 12 | levels >> 8 | levels >> 28 | levels >> 48);
}

template <class Pixel, class Pack>
std::vector<Pixel> converted(const ImageView& image, Pack pack) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(image.width) * image.height);
    Pixel* out = pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* in = image.pixels + static_cast<std::ptrdiff_t>(y) * image.bytesPerRow;
        for (int x = 0; x < image.width; ++x, in += 4, ++out) {
            if (in[3] != 0)
                *out = pack(premultiplied(in), x, y);
        }
    }
    return pixels;
}

} // namespace

Texture::Texture(const ImageView& image, PixelFormat pixelFormat)
    : columns(image.width), rows(image.height), rowsInUse(image.height), storedFormat(pixelFormat) {
    if (storedFormat == PixelFormat::RGBA4444) {
        shortPixels = converted<std::uint16_t>(
            image, [](Channels value, int x, int y) { return packed4444(value, kThresholds[y & 3][x & 3]); });
    } else {
        fullPixels = converted<std::uint32_t>(image, [](Channels value, int, int) { return packed8888(value); });
    }
}

Texture::Texture(int pixelsWide, int pixelsHigh)
    : columns(pixelsWide), rows(pixelsHigh), rowsInUse(0), storedFormat(PixelFormat::RGBA8888),
      fullPixels(static_cast<std::size_t>(pixelsWide) * pixelsHigh) {}

const void* Texture::row(int y) const {
    const std::size_t first = static_cast<std::size_t>(y) * columns;
    if (storedFormat == PixelFormat::RGBA4444)
        return &shortPixels[first];
    return &fullPixels[first];
}

void Texture::paintCoverage(int left, int top, int areaWidth, std::span<const std::uint8_t> coverage) {
    const int areaHeight = static_cast<int>(coverage.size()) / areaWidth;
    for (int y = 0; y < areaHeight; ++y) {
        const auto line = coverage.subspan(static_cast<std::size_t>(y) * areaWidth, areaWidth);
        std::transform(line.begin(), line.end(), &fullPixels[static_cast<std::size_t>(top + y) * columns + left],
                       [](std::uint32_t alpha) { return alpha * 0x01010101; });
    }
    rowsInUse = std::max(rowsInUse, top + areaHeight);
    ++changes;
}

} // namespace engine
