#pragma once

#include <rapidjson/document.h>
#include <string>
#include <string_view>

// Reading JSON that may be anything: RapidJSON itself asserts on a wrong type.
namespace engine::json {

// Returns what is wrong with the text, with its line and column, or nothing. No depth of nesting can exhaust the stack.
std::string parse(rapidjson::Document& document, std::string_view text);

// False when the object's member has another type. A missing member leaves `into` as it is.
bool read(const rapidjson::Value& object, const char* name, int& into);
bool read(const rapidjson::Value& object, const char* name, std::string& into);

} // namespace engine::json
