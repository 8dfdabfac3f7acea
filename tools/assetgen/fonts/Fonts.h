#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// The game's three fonts, taken from the system's packages, and their licences.
void addFonts(Catalog& catalog);

} // namespace assetgen
