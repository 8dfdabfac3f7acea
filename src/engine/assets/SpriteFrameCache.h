#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/core/StringMap.h"

#include <vector>

namespace engine {

// The frames of every registered sheet, by name. A sheet stays whole while any of its frames is in use, and one that
// was flushed comes back by itself when a frame of it is asked for.
class SpriteFrameCache {
public:
    // Registering a sheet again costs a look-up.
    void addSheet(std::string_view plist);

    // A missing frame is reported and gives a marker.
    Handle<SpriteFrame> get(std::string_view name);

    void removeUnused();

private:
    struct Sheet {
        std::string plist;
        std::vector<Handle<SpriteFrame>> frames;
        bool loaded = false;
        int idleFlushes = 0;
    };
    struct Place {
        Sheet* sheet;
        std::size_t index;
    };

    void load(Sheet& sheet);

    StringMap<Sheet> sheets;
    StringMap<Place> places;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
