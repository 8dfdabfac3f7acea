#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

std::vector<std::string> familyNames();

/// Every asset of the game.
Catalog fullCatalog();

} // namespace assetgen
