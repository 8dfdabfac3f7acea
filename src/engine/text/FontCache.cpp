/*
 * Loads typefaces on first request and keeps them under their file name, so that several aliases
 * share one.
 */
#include "engine/text/FontCache.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"

namespace engine {

void FontCache::addAlias(std::string name, std::string file) {
    aliases.insert_or_assign(std::move(name), std::move(file));
}

Typeface* FontCache::get(std::string_view name) {
    // Followed once only: an alias of an alias is not resolved further.
    if (const auto alias = aliases.find(name); alias != aliases.end())
        name = alias->second;
    auto entry = typefaces.find(name);
    if (entry == typefaces.end()) {
        std::optional<std::string> bytes = files().readAsset(name);
        // A failure is stored as null too, so a missing font is read and reported once.
        entry = typefaces.emplace(name, bytes ? host().fonts.load(std::move(*bytes)) : nullptr).first;
        if (!entry->second)
            reportMissing(name);
    }
    return entry->second.get();
}

} // namespace engine
