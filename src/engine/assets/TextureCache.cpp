/*
 * Keeps loose images as whole-texture frames by file name, and makes the marker and the white
 * pixel on first use. On a miss, image calls decode, which builds a texture from the rows the
 * decoder delivers. Each removeUnused ages the entries without outside users, and image makes an
 * entry young again.
 */
#include "engine/assets/TextureCache.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Images.h"
#include "engine/host/Log.h"

#include <array>

namespace engine {

namespace {

Handle<SpriteFrame> wholeFrame(std::string_view name, const Handle<Texture>& texture) {
    return make<SpriteFrame>(std::string(name), texture, Rect{{}, texture->size()});
}

Handle<Texture> chequer() {
    constexpr int kSide = 32;
    constexpr int kSquare = 8;
    Handle<Texture> texture = make<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < kSide; ++x) {
            // Squares alternate every 8 pixels: x = 0 gives magenta and x = 8 black in the top
            // row.
            const std::uint8_t magenta = (x / kSquare + y / kSquare) % 2 == 0 ? 255 : 0;
            row.insert(row.end(), {magenta, 0, magenta, 255});
        }
        texture->addRow(row);
    }
    return texture;
}

} // namespace

Handle<SpriteFrame> TextureCache::image(std::string_view file) {
    auto entry = entries.find(file);
    if (entry == entries.end()) {
        const Handle<Texture> texture = decode(file);
        // A failure is kept too, as the marker, so the file is not decoded and reported at every
        // request.
        entry = entries.emplace(file, Entry{texture ? wholeFrame(file, texture) : marker()}).first;
    }
    entry->second.idleFlushes = 0;
    return entry->second.frame;
}

Handle<Texture> TextureCache::decode(std::string_view file) const {
    Handle<Texture> texture;
    // The texture exists only once begin has run, so rows must come after it.
    const ImageDecoder::Receiver receiver{
        .begin = [&](int width, int height) { texture = make<Texture>(width, height, format); },
        .addRow = [&](PixelRow row) { texture->addRow(row); }};
    const std::optional<std::string> bytes = files().readAsset(file);
    // A decode that fails midway may have made a texture already; it is dropped here.
    if (bytes && host().images.decode(*bytes, receiver))
        return texture;
    reportMissing(file);
    return nullptr;
}

Handle<SpriteFrame> TextureCache::marker() {
    if (!markerFrame)
        markerFrame = wholeFrame("missing", chequer());
    return markerFrame;
}

// The cache keeps the ownership; the caller gets a plain pointer.
Texture* TextureCache::white() {
    constexpr std::array<std::uint8_t, 4> kPixel{255, 255, 255, 255};
    if (!whitePixel) {
        whitePixel = make<Texture>(1, 1);
        whitePixel->addRow(kPixel);
    }
    return whitePixel;
}

void TextureCache::removeUnused() {
    for (auto& [file, entry] : entries) {
        // The texture is checked as well, because get() hands it out without its frame. The frame
        // accounts for one reference to it.
        const bool inUse = entry.frame->useCount() > 1 || entry.frame->texture->useCount() > 1;
        entry.idleFlushes = inUse ? 0 : entry.idleFlushes + 1;
    }
    std::erase_if(entries, [](const auto& entry) { return entry.second.idleFlushes >= kFlushesBeforeDrop; });
}

} // namespace engine
