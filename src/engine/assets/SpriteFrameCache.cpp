/*
 * Finds frames by name through places, which give a sheet and an index into its frames. Both
 * addSheet and get go through load, which reads a sheet only when it is not loaded and restarts
 * its idle count. Flushing empties a sheet but erases neither it nor its places, since places
 * point to sheets and a later get needs them to load it again.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/host/Log.h"

#include <algorithm>

namespace engine {

void SpriteFrameCache::addSheet(std::string_view plist) {
    auto entry = sheets.find(plist);
    if (entry == sheets.end())
        entry = sheets.emplace(plist, Sheet{.plist = std::string(plist)}).first;
    load(entry->second);
}

Handle<SpriteFrame> SpriteFrameCache::get(std::string_view name) {
    if (const auto entry = places.find(name); entry != places.end()) {
        const Place& place = entry->second;
        load(*place.sheet);
        // The sheet may have failed to load again, or come back with fewer frames.
        if (place.index < place.sheet->frames.size())
            return place.sheet->frames[place.index];
    }
    reportMissing(name);
    return textures().marker();
}

void SpriteFrameCache::load(Sheet& sheet) {
    sheet.idleFlushes = 0;
    if (sheet.loaded)
        return;
    // Set before reading, so that a sheet that fails is not read again at every request, only
    // after removeUnused has cleared the flag.
    sheet.loaded = true;

    const PropertyList list(sheet.plist);
    if (!list.root().exists())
        return;
    const Handle<Texture> texture =
        textures().decode(list.beside(list.root().dict("metadata").text("textureFileName")));
    if (!texture)
        return;

    list.root().dict("frames").forEachDict([&](std::string_view name, PropertyDict entry) {
        const auto [x, y, width, height] = entry.numbers("frame");
        const auto offset = entry.numbers("offset");
        const auto source = entry.numbers("sourceSize");
        // The index is taken before the frame is added. A name found in two sheets belongs to the
        // one loaded last.
        places.insert_or_assign(std::string(name), Place{&sheet, sheet.frames.size()});
        sheet.frames.push_back(make<SpriteFrame>(std::string(name), texture, Rect{{x, y}, {width, height}},
                                                 Size{source[0], source[1]}, Vec2{offset[0], offset[1]},
                                                 entry.flag("rotated")));
    });
}

void SpriteFrameCache::removeUnused() {
    for (auto& [plist, sheet] : sheets) {
        // The sheet itself holds one reference, so a second means a user elsewhere.
        const bool inUse = std::ranges::any_of(sheet.frames, [](const auto& frame) { return frame->useCount() > 1; });
        if (inUse) {
            sheet.idleFlushes = 0;
        } else if (sheet.loaded && ++sheet.idleFlushes >= kFlushesBeforeDrop) {
            sheet.frames.clear();
            sheet.loaded = false;
        }
    }
}

} // namespace engine
