/*
 * Stores premultiplied pixels as 32-bit words or as dithered 16-bit words, and sizes only the
 * vector of the chosen format. Images arrive through addRow, which converts each row and puts it
 * at rowsInUse, while paintCoverage writes to a given area. Both count a change, so that a
 * renderer can tell its copy is out of date.
 */
#include "engine/assets/Texture.h"

#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed into words with red lowest");

// Scales the colours by alpha and keeps alpha itself: the bytes 255, 0, 0, 128 become 0x80000080.
std::uint32_t packed8888(const std::uint8_t* pixel) {
    const auto channel = [&](int index) { return std::uint32_t{Tint::times(pixel[index], pixel[3])} << (8 * index); };
    return channel(0) | channel(1) | channel(2) | std::uint32_t{pixel[3]} << 24;
}

// Sheets are converted between waves, so it is done eight pixels at a time, in the compiler's portable vectors.
constexpr std::size_t kLanes = 8;
using Lanes = std::uint16_t __attribute__((vector_size(kLanes * sizeof(std::uint16_t))));

// An ordered dither. One threshold serves all four channels, so no colour ends up brighter than its alpha allows.
constexpr Lanes kThresholds[] = {{8, 136, 40, 168, 8, 136, 40, 168},
                                 {200, 72, 232, 104, 200, 72, 232, 104},
                                 {56, 184, 24, 152, 56, 184, 24, 152},
                                 {248, 120, 216, 88, 248, 120, 216, 88}};

// Rounds down without a division: 509 gives 511 >> 8 = 1, and 510 gives 512 >> 8 = 2. The sum must
// fit 16 bits; the largest value passed here, 255 * 255 + 127, still does.
Lanes dividedBy255(Lanes value) {
    return (value + 1 + (value >> 8)) >> 8;
}

// Always inlined, so that the copies in and out stay in registers.
[[gnu::always_inline]] inline Lanes pack4444(const std::uint8_t* pixels, Lanes thresholds) {
    std::array<Lanes, 2> halves{};
    // Takes in 32 bytes, eight whole pixels, whatever the row has left.
    std::memcpy(halves.data(), pixels, sizeof(halves));
    // Each 16-bit lane holds two channels, red below green or blue below alpha, so the even lanes
    // are red and green and the odd ones blue and alpha.
    const Lanes redGreen = __builtin_shufflevector(halves[0], halves[1], 0, 2, 4, 6, 8, 10, 12, 14);
    const Lanes blueAlpha = __builtin_shufflevector(halves[0], halves[1], 1, 3, 5, 7, 9, 11, 13, 15);
    const Lanes alpha = blueAlpha >> 8;

    // Maps 0..255 to 0..15. A value of 128 gives 1920, which becomes 7 with threshold 8 and 8 with
    // threshold 200. As thresholds stay below 255, 0 remains 0 and 255 remains 15.
    const auto dithered = [&](Lanes value) { return dividedBy255(value * 15 + thresholds); };
    const auto level = [&](Lanes colour) { return dithered(dividedBy255(colour * alpha + 127)); };
    return level(redGreen & 0xff) << 12 | level(redGreen >> 8) << 8 | level(blueAlpha & 0xff) << 4 | dithered(alpha);
}

} // namespace

Texture::Texture(int pixelsWide, int pixelsHigh, PixelFormat pixelFormat)
    : columns(pixelsWide), rows(pixelsHigh), storedFormat(pixelFormat) {
    const std::size_t count = static_cast<std::size_t>(columns) * rows;
    if (storedFormat == PixelFormat::RGBA4444)
        shortPixels.resize(count);
    else
        fullPixels.resize(count);
}

// Needs four bytes for each column, and a row still free at rowsInUse.
void Texture::addRow(PixelRow pixels) {
    const auto width = static_cast<std::size_t>(columns);
    const std::size_t first = width * rowsInUse;
    if (storedFormat == PixelFormat::RGBA4444) {
        const Lanes thresholds = kThresholds[rowsInUse % std::ssize(kThresholds)];
        const std::size_t whole = width - width % kLanes;
        for (std::size_t x = 0; x < whole; x += kLanes) {
            const Lanes packed = pack4444(&pixels[x * 4], thresholds);
            std::memcpy(&shortPixels[first + x], &packed, sizeof(packed));
        }
        // The last pixels are padded to a full block, and only the real ones are copied back, so
        // neither row is overrun. A width of 35 leaves 3 pixels here.
        if (whole < width) {
            std::array<std::uint8_t, kLanes * 4> rest{};
            std::memcpy(rest.data(), &pixels[whole * 4], (width - whole) * 4);
            const Lanes packed = pack4444(rest.data(), thresholds);
            std::memcpy(&shortPixels[first + whole], &packed, (width - whole) * sizeof(std::uint16_t));
        }
    } else {
        for (std::size_t x = 0; x < width; ++x)
            fullPixels[first + x] = packed8888(&pixels[x * 4]);
    }
    ++rowsInUse;
    ++changes;
}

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
        // Repeats the coverage in all four channels, which is premultiplied white: 0x80 becomes
        // 0x80808080. It replaces what was there.
        std::transform(line.begin(), line.end(), &fullPixels[static_cast<std::size_t>(top + y) * columns + left],
                       [](std::uint32_t alpha) { return alpha * 0x01010101; });
    }
    // Painting higher up must not lower the count, or painted rows would be taken for transparent.
    rowsInUse = std::max(rowsInUse, top + areaHeight);
    ++changes;
}

} // namespace engine
