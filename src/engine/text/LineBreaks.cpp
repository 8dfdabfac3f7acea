#include "engine/text/LineBreaks.h"

#include <string_view>

namespace engine {

namespace {

// Closing punctuation, small kana, and the Thai vowels and signs that lean on the letter before them.
constexpr std::u32string_view kNeverFirst =
    U",.!?:;%)、。，．！？：；％）」』】・…ー〜ぁぃぅぇぉっゃゅょァィゥェォッャュョะาำๆฯ";

// Opening brackets, and the Thai vowels that are written before their consonant.
constexpr std::u32string_view kNeverLast = U"(（「『【เแโใไ";

// Japanese has no spaces and breaks between any two of its characters. Korean has spaces and keeps its words whole.
bool isJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x30ff) || (character >= 0x3400 && character <= 0x9fff) ||
           (character >= 0xff00 && character <= 0xffef);
}

} // namespace

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\u200b';
}

LineBreak lineBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after))
        return LineBreak::Never;
    if (isBlank(before))
        return LineBreak::Fine;
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos)
        return LineBreak::Never;
    return isJapanese(before) || isJapanese(after) ? LineBreak::Fine : LineBreak::IfNeeded;
}

} // namespace engine
