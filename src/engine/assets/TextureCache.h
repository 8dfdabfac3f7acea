#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/core/StringMap.h"

namespace engine {

// Waves come round again after ten flushes, so what has been idle for fewer than this is worth keeping.
inline constexpr int kFlushesBeforeDrop = 12;

// Loose image files, decoded once.
class TextureCache {
public:
    void setDefaultFormat(PixelFormat pixelFormat) { format = pixelFormat; }

    // The whole image as a frame. A missing file is reported and gives a marker.
    Handle<SpriteFrame> image(std::string_view file);
    Handle<Texture> get(std::string_view file) { return image(file)->texture; }

    // Decodes a file without keeping it. Null, and reported, when it is missing.
    Handle<Texture> decode(std::string_view file) const;

    // The loud chequer that stands in for whatever is missing.
    Handle<SpriteFrame> marker();

    // One white pixel, for plain fills.
    Texture* white();

    void removeUnused();

private:
    struct Entry {
        Handle<SpriteFrame> frame;
        int idleFlushes = 0;
    };

    StringMap<Entry> entries;
    Handle<SpriteFrame> markerFrame;
    Handle<Texture> whitePixel;
    PixelFormat format = PixelFormat::RGBA8888;
};

TextureCache& textures();

} // namespace engine
