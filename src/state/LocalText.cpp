/*
 * Looks texts up by id and fills their placeholders in a single pass, giving up on the whole
 * pattern at the first mismatch.
 */
#include "state/LocalText.h"

#include "state/DataManager.h"

#include <optional>

namespace game {

namespace {

// Only an int with 'd' and a text with 's' fit; any other pair gives nothing.
std::optional<std::string> spell(const TextValue& value, char placeholder) {
    if (const int* number = std::get_if<int>(&value); number && placeholder == 'd')
        return std::to_string(*number);
    if (const auto* words = std::get_if<std::string_view>(&value); words && placeholder == 's')
        return std::string(*words);
    return std::nullopt;
}

} // namespace

std::string fillText(std::string_view pattern, std::initializer_list<TextValue> values) {
    std::string filled;
    const TextValue* next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            filled += pattern[i];
            continue;
        }
        // A '%' at the very end reads as '\0', which spell() refuses, so the pattern comes back
        // unchanged.
        const char placeholder = ++i < pattern.size() ? pattern[i] : '\0';
        if (placeholder == '%') {
            filled += '%';
            continue;
        }
        // `next` moves on only while values remain, so a pattern with too many placeholders never
        // reads past the list.
        const std::optional<std::string> value = next == values.end() ? std::nullopt : spell(*next++, placeholder);
        if (!value)
            return std::string(pattern);
        filled += *value;
    }
    // Values left over are a mismatch too: "Level" with one number comes back as "Level".
    return next == values.end() ? filled : std::string(pattern);
}

std::string localText(int id) {
    return DataManager::getInstance()->getLocalStringData(id);
}

} // namespace game
