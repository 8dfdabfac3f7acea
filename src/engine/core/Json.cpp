#include "engine/core/Json.h"

#include <algorithm>
#include <fmt/format.h>
#include <rapidjson/error/en.h>

namespace engine::json {

namespace {

std::string problemAt(std::string_view text, std::size_t offset, std::string_view problem) {
    return fmt::format("line {}: {}", 1 + std::ranges::count(text.substr(0, offset), '\n'), problem);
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
        return problemAt(text, offset, "A number is out of range.");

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
