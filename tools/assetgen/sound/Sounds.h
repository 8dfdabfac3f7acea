/*
 * Lets callers add sounds to a catalog one group at a time.
 */
#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

void addMenuSounds(Catalog& catalog);
void addBattleSounds(Catalog& catalog);
void addDeathCries(Catalog& catalog);
void addMusic(Catalog& catalog);

} // namespace assetgen
