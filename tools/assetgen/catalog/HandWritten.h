#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// Copies the hand-written assets as they are.
void addHandWritten(Catalog& catalog);

} // namespace assetgen
