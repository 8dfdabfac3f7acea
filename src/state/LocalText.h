#pragma once

#include "state/Game.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// A whole number fills %d and a text fills %s. Any other type fails to compile.
using TextValue = std::variant<int, std::string_view>;

// Fills the placeholders in order and turns %% into %. A pattern whose placeholders do not match the values in number
// and type comes back as it is, so that a slip in a translation is seen and harms nothing.
std::string fillText(std::string_view pattern, std::initializer_list<TextValue> values);

// The text of an id of TextIds.h, in the current language.
std::string localText(int id);

template <class... Values>
std::string localText(int id, const Values&... values) {
    return fillText(localText(id), {TextValue(values)...});
}

} // namespace game
