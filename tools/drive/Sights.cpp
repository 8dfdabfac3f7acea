/*
 * Turns what is on show into short names, added to those the set already holds, so that calls over
 * many frames gather each sight once. The scene's name and the rebirth mode are noted in any
 * scene, while the rest needs a battle screen in the latest one. An open popup is told by
 * searching its node tree for known pictures.
 */
#include "drive/Sights.h"

#include "drive/Session.h"
#include "drive/Survey.h"
#include "screen/menu/BattleMenu.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/TutorialLayer.h"

namespace drive {

namespace {

// Indexed by the battle menu's currentTab, so the order here must follow the tabs' numbers. A
// larger kTabCount would still compile and leave null names at the end.
constexpr std::array<const char*, kTabCount> kTabNames{"heroes", "magic", "achievements", "cubes", "shop"};

// Each window is known by a picture that no other has.
constexpr std::array<std::pair<std::string_view, const char*>, 6> kWindows{{
    {"item_upgrade_box.png", "equipment"},
    {"toggle_btn_on.png", "info"},
    {"notice_pop_box.png", "message"},
    {"btn_enterDungeon_n.png", "dungeon-door"},
    {"notice_wipeOut.png", "dungeon-lost"},
    {"dragonCard_bg.png", "dungeon-won"},
}};

// Goes through the whole tree without testing visibility and does not stop at a match, so a popup
// with two of the pictures gives two names.
void noteWindow(const Node& node, std::set<std::string>& sights) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& [picture, name] : kWindows) {
            if (sprite->getSpriteFrame()->name == picture)
                sights.insert(name);
        }
    }
    for (const ChildList::Entry& child : node.childrenInDrawOrder())
        noteWindow(*child.node, sights);
}

} // namespace

void noteSights(const Session& session, std::set<std::string>& sights) {
    sights.insert(session.sceneName());
    const auto noteIf = [&sights](bool isInView, const char* name) {
        if (isInView)
            sights.insert(name);
    };
    noteIf(UserData::exists() && UserData::getInstance()->sceneMode == kSceneModeRebirth, "reborn");
    const BattleScene* battle = findBattle();
    if (!battle)
        return;
    // A lowered menu is noted in place of its tab, not beside it.
    sights.insert(battle->battleMenu->isMenuDown ? "menu-lowered" : kTabNames[battle->battleMenu->currentTab]);
    noteIf(isInDungeon(), "dungeon");
    noteIf(battle->optionLayer->isPause, "pause");
    noteIf(battle->optionLayer->isShowPop, "options");
    noteIf(DataManager::getInstance()->localType != kEnglish, "other-language");
    noteIf(battle->dragonLayer && battle->dragonLayer->isShowPop, "dragons");
    noteIf(battle->tutorialLayer && battle->tutorialLayer->isShowingStep(), "tutorial");
    if (battle->currentPopup)
        noteWindow(*battle->currentPopup, sights);
}

} // namespace drive
