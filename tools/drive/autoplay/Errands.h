#pragma once

#include "drive/autoplay/BossWatch.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"

namespace drive::autoplay {

// All that a decision is made from.
struct View {
    const BattleScene& scene;
    const BattleMenu& menu;
    const UserData& player;
    const BossWatch& boss;

    const std::vector<TapMenuObj*>& rows(Tab tab) const { return menu.tapMenuLists[tab]->menuObjs; }

    // The button itself when its tab is showing, and otherwise the one that leads there.
    MenuItem* onTab(Tab tab, MenuItem* button) const {
        if (menu.isMenuDown)
            return menu.menuToggle;
        return menu.currentTab == tab ? button : scene.tabButtons[tab];
    }
};

// An errand gives the next button to press for it, or null while it is not worth running.
using Errand = MenuItem* (*)(const View&);

// The fight (Fighting.cpp).
MenuItem* startHammer(const View& view);
MenuItem* launchAirShip(const View& view);
MenuItem* castMagic(const View& view);
MenuItem* summonHero(const View& view);
MenuItem* callBoss(const View& view);

// What war funds buy (Levelling.cpp).
MenuItem* buyLevels(const View& view);
bool wantsOfferedEquipment(const View& view);

// What orbs buy (Shopping.cpp).
MenuItem* hireHero(const View& view);
MenuItem* unlockMagic(const View& view);
MenuItem* buyWarFunds(const View& view);
MenuItem* buyBossHelp(const View& view);

// Rewards and crystals (Rewards.cpp).
MenuItem* takeAwayReward(const View& view);
MenuItem* claimAchievements(const View& view);
MenuItem* beReborn(const View& view);
MenuItem* buyCube(const View& view);
MenuItem* enterDungeon(const View& view);
bool wantsRebirth(const View& view);
bool wantsDungeon(const View& view);

// What stands between the player and the battle (Windows.cpp).
bool isCovered(const View& view);
const MenuItem* answerWindow(const View& view);

} // namespace drive::autoplay
