#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

struct ContactSheetOptions {
    std::filesystem::path folder;
    /// A regular expression; only pictures whose name contains a match are shown.
    std::string filter;
    double zoom = 1;
    bool hideNames = false;
    Color ground = palette::kMeadow;
};

/// Lays a family's pictures out, trimmed, on pages named `<family>-1.png` and so on, for a person to judge.
void writeContactSheets(const Catalog& catalog, const std::string& family, const ContactSheetOptions& options);

} // namespace assetgen
