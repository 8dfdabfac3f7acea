#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// The tiles of every stage and of the dungeon, and the shade and marks that lie on them.
void addGrounds(Catalog& catalog);
/// A little landscape for each stage's ground.
void addStageEmblems(Catalog& catalog);

} // namespace assetgen
