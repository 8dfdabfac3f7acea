#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/host/Images.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class PixelFormat { RGBA8888, RGBA4444 };

// Pixels with premultiplied alpha, top row first. A renderer keeps its own copy and follows revision().
class Texture : public Ref {
public:
    // Transparent at first.
    Texture(int pixelsWide, int pixelsHigh, PixelFormat pixelFormat = PixelFormat::RGBA8888);

    int width() const { return columns; }
    int height() const { return rows; }
    Size size() const { return {static_cast<float>(columns), static_cast<float>(rows)}; }
    PixelFormat format() const { return storedFormat; }
    const void* row(int y) const;

    // Fills the next row of an image.
    void addRow(PixelRow pixels);

    // Paints white with the given coverage. Only for the 32-bit format.
    void paintCoverage(int left, int top, int areaWidth, std::span<const std::uint8_t> coverage);
    unsigned revision() const { return changes; }

    // Every row from here down is still transparent.
    int paintedRows() const { return rowsInUse; }

private:
    int columns;
    int rows;
    int rowsInUse = 0;
    PixelFormat storedFormat;
    unsigned changes = 0;
    std::vector<std::uint16_t> shortPixels;
    std::vector<std::uint32_t> fullPixels;
};

} // namespace engine
