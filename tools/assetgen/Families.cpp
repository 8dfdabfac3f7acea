/*
 * Joins the separate asset families into one catalog by walking a single table of names and
 * functions. The list of names and the catalog both come from that table, so they agree and keep
 * its order.
 */
#include "assetgen/Families.h"

#include "assetgen/catalog/HandWritten.h"
#include "assetgen/effects/Effects.h"
#include "assetgen/fonts/Fonts.h"
#include "assetgen/heroes/HeroAssets.h"
#include "assetgen/interface/Interface.h"
#include "assetgen/monsters/Monsters.h"
#include "assetgen/scenery/Scenery.h"
#include "assetgen/sound/Sounds.h"
#include "assetgen/stages/StageTable.h"
#include "assetgen/title/Title.h"

namespace assetgen {
namespace {

// The function is a plain pointer, which lets the table be a compile-time constant; it carries no
// state besides the catalog it is handed.
struct Family {
    const char* name;
    void (*add)(Catalog&);
};

// A new family needs just a row here, as both functions below walk the table.
constexpr Family kFamilies[] = {
    // Heroes
    {"heroes", addHeroes},
    {"hero-portraits", addHeroPortraits},
    {"air-ship", addAirShip},

    // Monsters
    {"monsters", addMonsters},
    {"dragon-pictures", addDragonPictures},

    // Interface
    {"buttons", ui::addButtons},
    {"windows", ui::addWindows},
    {"hud", ui::addHud},
    {"menu", ui::addMenu},
    {"icons", ui::addIcons},
    {"loot", ui::addLoot},
    {"banners", ui::addBanners},
    {"magic", ui::addMagicIcons},
    {"weapons", ui::addWeapons},
    {"armour", ui::addArmour},

    // Scenery and effects
    {"grounds", addGrounds},
    {"stage-emblems", addStageEmblems},
    {"effect-sheets", addEffectSheets},
    {"effect-images", addEffectImages},
    {"particle-textures", addParticleTextures},
    {"interface-glows", addInterfaceGlows},
    {"shots", addShots},
    {"story-cube", addStoryCube},
    {"title", addTitle},
    {"logos", addLogos},

    // Sound
    {"menu-sounds", addMenuSounds},
    {"battle-sounds", addBattleSounds},
    {"death-cries", addDeathCries},
    {"music", addMusic},

    // Data
    {"hand-written", addHandWritten},
    {"fonts", addFonts},
    {"stages", addStageTable},
};

} // namespace

// Reads the names alone, without running the functions that fill a catalog.
std::vector<std::string> familyNames() {
    std::vector<std::string> names;
    for (const Family& family : kFamilies)
        names.emplace_back(family.name);
    return names;
}

Catalog fullCatalog() {
    Catalog catalog;
    for (const Family& family : kFamilies) {
        // The name has to be set first, because the catalog stamps it on entries as they are
        // added. Set afterwards, the heroes would have an empty family and their portraits would
        // count as "heroes".
        catalog.beginFamily(family.name);
        family.add(catalog);
    }
    return catalog;
}

} // namespace assetgen
