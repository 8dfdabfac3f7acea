#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// One row for every wave of every stage: the monsters of `Waves.cpp` at the strength of `Pace.cpp`.
void addStageTable(Catalog& catalog);

} // namespace assetgen
