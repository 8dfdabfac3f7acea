#pragma once

#include "engine/core/StringMap.h"
#include "engine/host/Fonts.h"

namespace engine {

class FontCache {
public:
    // From now on, asking for `name` gives the font in `file`.
    void addAlias(std::string name, std::string file);

    // Null, and reported, when the font is missing.
    Typeface* get(std::string_view name);

private:
    StringMap<std::string> aliases;
    StringMap<std::unique_ptr<Typeface>> typefaces;
};

FontCache& fonts();

} // namespace engine
