/*
 * Reads dictionaries of an XML property list, where keys and values are siblings and a value is
 * the element right after its key.
 */
#include "engine/assets/PropertyList.h"

#include "engine/host/Files.h"
#include "engine/host/Log.h"

#include <algorithm>
#include <charconv>

namespace engine {

pugi::xml_node PropertyDict::value(std::string_view key) const {
    for (const pugi::xml_node candidate : node.children("key")) {
        // The first of duplicate keys wins.
        if (key == candidate.child_value())
            return candidate.next_sibling();
    }
    return {};
}

std::array<float, 4> PropertyDict::numbers(std::string_view key) const {
    std::array<float, 4> result{};
    std::string_view rest = text(key);
    for (float& number : result) {
        // A text that runs out leaves the remaining numbers 0, so "{3,4}" gives 3, 4, 0, 0.
        rest.remove_prefix(std::min(rest.find_first_not_of("{}, "), rest.size()));
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
    }
    return result;
}

PropertyList::PropertyList(std::string_view asset) : folder(asset.substr(0, asset.rfind('/') + 1)) {
    const std::optional<std::string> bytes = files().readAsset(asset);
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size()) || !root().exists()) {
        // A failed parse can leave part of a tree, which root() would otherwise find.
        document.reset();
        reportMissing(asset);
    }
}

} // namespace engine
