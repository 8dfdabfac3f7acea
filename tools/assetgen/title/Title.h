#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// Everything on the title screen.
void addTitle(Catalog& catalog);
/// The maker's and the product family's logos, and the application icon.
void addLogos(Catalog& catalog);

} // namespace assetgen
