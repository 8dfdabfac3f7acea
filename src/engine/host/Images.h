#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// Borrowed rows of red, green, blue and straight alpha bytes, top row first.
struct ImageView {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    const std::uint8_t* pixels = nullptr;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // Shows the pixels of an image file to `use`. False, without calling it, when the bytes are no image.
    virtual bool decode(std::string_view bytes, const std::function<void(const ImageView&)>& use) = 0;
};

} // namespace engine
