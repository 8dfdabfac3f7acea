#include "engine/core/Json.h"

#include <algorithm>
#include <fmt/format.h>
#include <rapidjson/error/en.h>

namespace engine::json {

namespace {

// Where the offset is as an editor shows it: the line, and the character in that line, each counted from 1. The
// problem loses its full stop, since a caller may go on with the line.
std::string problemAt(std::string_view text, std::size_t offset, std::string_view problem) {
    if (problem.ends_with('.'))
        problem.remove_suffix(1);
    const std::string_view before = text.substr(0, offset);
    const std::size_t lastBreak = before.rfind('\n');
    const std::string_view lineBefore = lastBreak == std::string_view::npos ? before : before.substr(lastBreak + 1);
    const auto isCharacterStart = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; };
    return fmt::format("line {}, column {}: {}", 1 + std::ranges::count(before, '\n'),
                       1 + std::ranges::count_if(lineBefore, isCharacterStart), problem);
}

// RapidJSON overflows on an exponent near the end of the int range, and then reads far outside its table of powers.
std::size_t findHugeExponent(std::string_view text) {
    constexpr int kMostDigits = 4;
    bool inString = false;
    int digits = -1; // Of the exponent, while in one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == 'e' || c == 'E')
            digits = 0;
        else if (digits >= 0 && c >= '0' && c <= '9')
            ++digits;
        else if (c != '+' && c != '-')
            digits = -1;

        if (digits > kMostDigits)
            return i;
    }
    return std::string_view::npos;
}

} // namespace

std::string parse(rapidjson::Document& document, std::string_view text) {
    if (text.empty())
        return "it is empty";
    if (const std::size_t offset = findHugeExponent(text); offset != std::string_view::npos)
        return problemAt(text, offset, "A number is out of range");

    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError())
        return problemAt(text, document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
    return {};
}

bool read(const rapidjson::Value& object, const char* name, int& into) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd())
        return true;
    if (!member->value.IsInt())
        return false;
    into = member->value.GetInt();
    return true;
}

bool read(const rapidjson::Value& object, const char* name, std::string& into) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd())
        return true;
    if (!member->value.IsString())
        return false;
    into.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

} // namespace engine::json
