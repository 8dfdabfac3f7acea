#pragma once

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

inline std::filesystem::path assetPath(const std::string& name) {
    return std::filesystem::path(BRAMBLEMOOR_ASSET_DIR) / name;
}

/// Throws, which fails the test, unless the asset is a JSON array with rows in it.
inline rapidjson::Document readTable(const std::string& name) {
    std::ifstream file(assetPath(name));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    rapidjson::Document table;
    table.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str());
    if (table.HasParseError() || !table.IsArray() || table.Empty())
        throw std::runtime_error(name + " is not a table");
    return table;
}

/// Empty when the row has no such text.
inline std::string textOf(const rapidjson::Value& row, const char* member) {
    return row.HasMember(member) && row[member].IsString() ? row[member].GetString() : "";
}

inline int numberOf(const rapidjson::Value& row, const char* member) {
    if (!row.HasMember(member) || !row[member].IsInt())
        throw std::runtime_error(std::string("a row lacks the number ") + member);
    return row[member].GetInt();
}
