#pragma once

#include <array>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

// A dictionary of an XML property list. Whatever is absent reads as empty, 0 or false.
class PropertyDict {
public:
    explicit PropertyDict(pugi::xml_node dict) : node(dict) {}

    bool exists() const { return !node.empty(); }
    PropertyDict dict(std::string_view key) const { return PropertyDict(value(key)); }
    std::string_view text(std::string_view key) const { return value(key).child_value(); }
    float number(std::string_view key) const { return value(key).text().as_float(); }
    bool flag(std::string_view key) const { return std::string_view(value(key).name()) == "true"; }

    // The numbers of a text such as "{3,4}" or "{{0,0},{3,4}}".
    std::array<float, 4> numbers(std::string_view key) const;

    // Calls visit(key, dictionary) for every entry.
    template <class Visit>
    void forEachDict(Visit visit) const {
        for (const pugi::xml_node key : node.children("key"))
            visit(std::string_view(key.child_value()), PropertyDict(key.next_sibling()));
    }

private:
    pugi::xml_node value(std::string_view key) const;

    pugi::xml_node node;
};

class PropertyList {
public:
    // A file that is missing or malformed is reported and has no root.
    explicit PropertyList(std::string_view asset);

    PropertyDict root() const { return PropertyDict(document.child("plist").child("dict")); }

    // The asset name of a file in the list's own folder.
    std::string beside(std::string_view file) const { return folder + std::string(file); }

private:
    pugi::xml_document document;
    std::string folder;
};

} // namespace engine
