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
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::uint8_t magenta = (x / kSquare + y / kSquare) % 2 == 0 ? 255 : 0;
            pixels.insert(pixels.end(), {magenta, 0, magenta, 255});
        }
    }
    return make<Texture>(ImageView{kSide, kSide, kSide * 4, pixels.data()}, PixelFormat::RGBA8888);
}

} // namespace

Handle<SpriteFrame> TextureCache::image(std::string_view file) {
    auto entry = entries.find(file);
    if (entry == entries.end()) {
        const Handle<Texture> texture = decode(file);
        entry = entries.emplace(file, Entry{texture ? wholeFrame(file, texture) : marker()}).first;
    }
    entry->second.idleFlushes = 0;
    return entry->second.frame;
}

Handle<Texture> TextureCache::decode(std::string_view file) const {
    Handle<Texture> texture;
    if (const std::optional<std::string> bytes = files().readAsset(file))
        host().images.decode(*bytes, [&](const ImageView& view) { texture = make<Texture>(view, format); });
    if (!texture)
        reportMissing(file);
    return texture;
}

Handle<SpriteFrame> TextureCache::marker() {
    if (!markerFrame)
        markerFrame = wholeFrame("missing", chequer());
    return markerFrame;
}

Texture* TextureCache::white() {
    constexpr std::array<std::uint8_t, 4> kPixel{255, 255, 255, 255};
    if (!whitePixel)
        whitePixel = make<Texture>(ImageView{1, 1, 4, kPixel.data()}, PixelFormat::RGBA8888);
    return whitePixel;
}

void TextureCache::removeUnused() {
    for (auto& [file, entry] : entries) {
        const bool inUse = entry.frame->useCount() > 1 || entry.frame->texture->useCount() > 1;
        entry.idleFlushes = inUse ? 0 : entry.idleFlushes + 1;
    }
    std::erase_if(entries, [](const auto& entry) { return entry.second.idleFlushes >= kFlushesBeforeDrop; });
}

} // namespace engine
