#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// Writes beside the target and then renames, so that a running game never reads half a file.
void replaceFile(const std::filesystem::path& target, const FileWriter& write);

void writeText(const std::filesystem::path& path, const std::string& text);

/// As straight-alpha RGBA.
void writePng(const std::filesystem::path& path, const Image& image);

} // namespace assetgen
