#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct ImageView;

enum class PixelFormat { RGBA8888, RGBA4444 };

// Pixels with premultiplied alpha, top row first. A renderer keeps its own copy and follows revision().
class Texture : public Ref {
public:
    Texture(const ImageView& image, PixelFormat pixelFormat);

    // A transparent texture, to be filled with paintCoverage().
    Texture(int pixelsWide, int pixelsHigh);

    int width() const { return columns; }
    int height() const { return rows; }
    Size size() const { return {static_cast<float>(columns), static_cast<float>(rows)}; }
    PixelFormat format() const { return storedFormat; }
    const void* row(int y) const;

    // Paints white with the given coverage. Only for a texture that began transparent.
    void paintCoverage(int left, int top, int areaWidth, std::span<const std::uint8_t> coverage);
    unsigned revision() const { return changes; }

    // Every row from here down is still transparent.
    int paintedRows() const { return rowsInUse; }

private:
    int columns;
    int rows;
    int rowsInUse;
    PixelFormat storedFormat;
    unsigned changes = 0;
    std::vector<std::uint16_t> shortPixels;
    std::vector<std::uint32_t> fullPixels;
};

} // namespace engine
