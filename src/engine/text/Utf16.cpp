/*
 * Converts text between UTF-8 and UTF-16, and reveals a UTF-16 text step by step.
 */
#include "engine/text/Utf16.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u16string toUtf16(std::string_view utf8) {
    return utf8::utf8to16(utf8::replace_invalid(utf8));
}

std::string toUtf8(std::u16string_view utf16) {
    return utf8::utf16to8(utf16);
}

bool typeNextUnit(std::u16string& typed, std::u16string_view full) {
    if (typed.size() >= full.size())
        return false;
    // 0xd83d masked gives 0xd800, a leading surrogate, so its partner comes along.
    const bool startsPair = (full[typed.size()] & 0xfc00) == 0xd800;
    typed = full.substr(0, typed.size() + (startsPair ? 2 : 1));
    return true;
}

} // namespace engine
