#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace engine {

// Red, green, blue and straight alpha bytes.
using PixelRow = std::span<const std::uint8_t>;

class ImageDecoder {
public:
    // Takes an image a row at a time, top row first, so that the receiver converts it without a copy of its own.
    struct Receiver {
        std::function<void(int width, int height)> begin;
        std::function<void(PixelRow row)> addRow;
    };

    virtual ~ImageDecoder() = default;

    // False when the bytes are not a whole image.
    virtual bool decode(std::string_view bytes, const Receiver& receiver) = 0;
};

} // namespace engine
