#pragma once

#include "assetgen/interface/Plates.h"

namespace assetgen::ui {

/// What an item of some grade is made of.
struct Materials {
    Color body;
    Color trim;
    Color jewel;
    /// The light round the finest items.
    Color aura = kClear;
};

/// Adds `item_<kind><grade>.png`; `rank` counts from 0. The motif may use all of its 100 units.
void addItem(Catalog& catalog, const char* kind, int rank, const Materials& materials, const Drawing& motif);

} // namespace assetgen::ui
