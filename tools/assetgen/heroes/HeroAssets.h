#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// The battle sheets of the heroes and their summons, and the large idle loops of the information window.
void addHeroes(Catalog& catalog);

/// The busts on the hero rows and the small heads of the classes that cast magic.
void addHeroPortraits(Catalog& catalog);

void addAirShip(Catalog& catalog);

} // namespace assetgen
