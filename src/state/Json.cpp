/*
 * Parses text into a document, with any error as one line for people, and reads optional members
 * by type without throwing.
 */
#include "state/Json.h"

#include <algorithm>
#include <fmt/format.h>
#include <rapidjson/error/en.h>

namespace game::json {

std::string parse(rapidjson::Document& document, std::string_view text) {
    // The iterative parser keeps deep nesting from using up the call stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    if (text.empty())
        return "it is empty";
    if (!document.Parse<kFlags>(text.data(), text.size()).HasParseError())
        return {};

    const std::string_view before = text.substr(0, document.GetErrorOffset());
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    return fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document.GetParseError()));
}

bool read(const rapidjson::Value& object, const char* name, int& into) {
    const auto member = object.FindMember(name);
    // An absent member is no error: `into` keeps its value, which lets a caller set the default
    // beforehand.
    if (member == object.MemberEnd())
        return true;
    // This refuses 1.0 as well as numbers beyond an int.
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

} // namespace game::json
