/*
 * Builds the row of tab buttons along the bottom of the battle screen and passes taps on to
 * battleMenu. Each button carries its tab number as its tag, which menuTapCallback reads back to
 * mark the button and show the matching list. The badges keep their own counts, which other code
 * changes through updateAlarmIcon. The last methods simply forward to battleMenu.
 */
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/Widgets.h"
#include "screen/menu/BattleMenu.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

void BattleScene::addTabBar() {
    const Vec2 at{screenCentre().x, dataManager->bottomOffset};
    addSprite(*this, "battle_menu_top.png", {.at = at + Vec2{0, 8}, .z = order::kTabBar});
    Menu* tabMenu = addMenu(*this, at, order::kTabBar + 1);
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Buttons stand 125 apart around the middle: tab 0 at -251, tab 2 at -1, tab 4 at 249.
        MenuItem* button = addButton(
            *tabMenu, {"btn_tap_n.png", "btn_tap_s.png", "btn_tap_d.png"}, handler(this, &BattleScene::menuTapCallback),
            {.anchor = kUpperCentre, .at = {static_cast<float>(125 * tab - 251), 32.5f}, .tag = tab});
        tabButtons[tab] = button;
        // The caption table is shifted by one against the tab numbers, so tab 0 takes entry 1.
        tabCaptions[tab] = addLabel(*button, localText(text::kTabCaptions[tab + 1]),
                                    {.size = 20,
                                     .at = button->getContentSize().centre() + Vec2{-2, 0},
                                     .z = 2,
                                     .shadow = kNoShadow,
                                     .outline = 2});
        badgeIcons[tab] = addSprite(*button, "alarmIcon.png", {.at = {10, 32}, .z = 13, .visible = false});
        badgeLabels[tab] = addLabel(*badgeIcons[tab], "0", {.size = 18, .at = {13, 19}, .z = 13});
    }
    // Matches the list that registTapMenuList shows first.
    markTab(kHeroTab);
}

// The selected tab is the one that is disabled.
void BattleScene::markTab(Tab selected) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabButtons[tab]->setEnabled(tab != selected);
        tabCaptions[tab]->setColor(litOr(tab == selected, kGray));
    }
}

void BattleScene::menuTapCallback(MenuItem* sender) {
    if (dataManager->paused)
        return;
    playSound(kClickSound);
    // A lowered panel is raised first, so that the chosen list can be seen. menuDownCallback may
    // refuse, and the tab still changes then.
    if (battleMenu->isMenuDown)
        battleMenu->menuDownCallback();
    const auto tab = static_cast<Tab>(sender->getTag());
    markTab(tab);
    battleMenu->showTab(tab);
}

void BattleScene::updateAlarmIcon(int tab, int delta) {
    if (delta > 0)
        playSound(kBadgeSound);
    int& count = badgeCounts.at(tab);
    // The count stops at zero: a count of 1 with a delta of -2 gives 0 and hides the badge.
    count = std::max(0, count + delta);
    badgeIcons[tab]->setVisible(count != 0);
    badgeLabels[tab]->setString(std::to_string(count));
}

Node* BattleScene::getBottomMenu() {
    return battleMenu;
}

bool BattleScene::isMenuLowered() const {
    return battleMenu->isMenuDown;
}

void BattleScene::updateMessageString(const std::string& line) {
    battleMenu->updateMessageString(line);
}

} // namespace game
