#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen::ui {

void addButtons(Catalog& catalog);
void addWindows(Catalog& catalog);
/// What lies over the battlefield, and the digits of the damage numbers.
void addHud(Catalog& catalog);
/// The strips, rows and captions of the bottom menu.
void addMenu(Catalog& catalog);
/// Currency icons and the pictures at the head of menu rows.
void addIcons(Catalog& catalog);
/// Coins, orbs and chests.
void addLoot(Catalog& catalog);
void addBanners(Catalog& catalog);
void addMagicIcons(Catalog& catalog);
void addWeapons(Catalog& catalog);
void addArmour(Catalog& catalog);

} // namespace assetgen::ui
