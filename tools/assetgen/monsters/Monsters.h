#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// The sheets of the monsters, the dungeon bosses and the player's dragons.
void addMonsters(Catalog& catalog);

/// The dragons' plates and cards, their lair, and the dragon that the summoners call down.
void addDragonPictures(Catalog& catalog);

} // namespace assetgen
