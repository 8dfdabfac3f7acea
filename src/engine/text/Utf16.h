#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are not UTF-8 become the replacement character.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Typing: appends the next unit of `full` to `typed`, or both units of a surrogate pair. False when nothing was left.
bool typeNextUnit(std::u16string& typed, std::u16string_view full);

} // namespace engine
