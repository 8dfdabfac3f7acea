#pragma once

#include "assetgen/catalog/Catalog.h"

#include <set>

namespace assetgen {

/// Makes every file that one of the families adds to. A sheet is made whole, with other families' frames too.
void writeAssets(const Catalog& catalog, const std::set<std::string>& families, const std::filesystem::path& folder);

} // namespace assetgen
