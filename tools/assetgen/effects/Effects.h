#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// The sheets of cells that the battle plays as flashes, bursts and loops.
void addEffectSheets(Catalog& catalog);
/// Single pictures that spells leave or throw: ice, embers, cracks, the meteor, holy light.
void addEffectImages(Catalog& catalog);
/// White shapes for the particle systems to tint.
void addParticleTextures(Catalog& catalog);
/// The light that plays over buttons, rows and gauges.
void addInterfaceGlows(Catalog& catalog);
/// What heroes and flyers shoot and throw.
void addShots(Catalog& catalog);
/// The turning cube of the story and the rebirth window.
void addStoryCube(Catalog& catalog);

} // namespace assetgen
