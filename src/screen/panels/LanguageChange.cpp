#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/Relabel.h"
#include "state/TextIds.h"

// Captions that follow the player's purse are not set here. The next frame's refresh rewrites them. Fonts are not set
// label by label either: to or from Thai, every label of the screen in the language's font takes the new one first, so
// that the texts written after it are measured in it. A window that is sliding out keeps its own, with its old texts.
namespace game {
namespace {

void relabelHero(TapMenuObj& row) {
    const std::string name = Unit::getUnitInfoName(row.menuIndex);
    if (row.unit)
        row.unit->displayName = name;
    row.nameLabel->setString(name);
    relabel(row.noticeLabel, text::kHammerLevelTooLow);
    if (!row.isOpened) {
        row.joinTitleLabel->setString(localText(text::kUnlock));
        row.upgradeTitleLabel->setString(localText(text::kLocked));
        row.updateStat();
    }
}

void relabelMagic(TapMenuObj& row) {
    row.menuName = localText(text::kMagicNames[row.menuIndex]);
    relabel(row.nameLabel, row.menuName);
    row.statLabel1->setString(Unit::getUnitInfoName(row.magicOwnerKind) +
                              localText(text::kCastersNeeded, row.magicNeedCount));
    if (!row.isOpened)
        row.upgradeTitleLabel->setString(localText(row.isOpenReady ? text::kUnlock : text::kLocked));
}

void relabelAchievement(TapMenuObj& row) {
    row.menuName = localText(text::kAchievementGoals[row.menuIndex], BattleBoard::convertNumber(row.cooltimeMax));
    row.nameLabel->setString(row.menuName);
    row.upgradeTitleLabel->setString(localText(row.isOpened ? text::kClaim : text::kUnavailable));
}

void relabelCube(TapMenuObj& row) {
    row.menuName = localText(text::kCubeNames[row.menuIndex - 1]);
    relabel(row.nameLabel, row.menuName);
    relabel(row.noticeLabel, text::kCubeAlreadyUpgraded);
    row.upgradeTitleLabel->setString(localText(text::kUpgrade));
    row.updateCubeObj();
}

void relabelShopItem(TapMenuObj& row) {
    row.updateShopTexts();
}

void relabelMenu(BattleMenu& menu) {
    for (const TapMenuList* list : menu.tapMenuLists) {
        for (TapMenuObj* row : list->menuObjs)
            row->changeLocalString();
    }
    relabel(menu.hammerObj->nameLabel, text::kTapHammerName);
    relabel(menu.rewardAllObj->upgradeTitleLabel, text::kClaimAll);
    relabel(menu.crystalObj->statLabel1, text::kCrystalBarHint);
    relabel(menu.crystalObj->upgradeTitleLabel, text::kRebirth);

    // The log's lines cannot be translated, and would come back with the next message if only the labels were emptied.
    menu.messageLines = {};
    menu.typedMessage.clear();
    menu.fullMessage.clear();
    for (TextLabel* line : menu.messageLabels)
        relabel(line, "");
}

} // namespace

void TapMenuObj::changeLocalString() {
    static constexpr std::array kRelabelByTab{relabelHero, relabelMagic, relabelAchievement, relabelCube,
                                              relabelShopItem};
    kRelabelByTab.at(menuType)(*this);
}

void BattleScene::changeLocalString() {
    if (dataManager->fontReload)
        followLanguage(*this);
    const bool isVip = userData->vipActive;
    relabel(vipTitleLabel, text::kVip);
    relabel(vipDaysLabel, localText(text::kVipDaysLeft, userData->vipDays));
    relabel(blessTitleLabel, isVip ? text::kBless : text::kHearts);
    if (isVip)
        blessTimeLabel->setString(localText(text::kBlessEndless));
    relabel(hammerTitleLabel, text::kHammerTime);
    relabel(airplaneTitleLabel, text::kAirShipButton);
    relabel(airplaneCountLabel, localText(text::kAirShipStock, userData->getAirPlaneCount()));
    relabel(airplaneLimitLabel, localText(text::kTooManyAirShips, kMaxAirShips));
    relabel(dragonTitleLabel, text::kDragons);
    relabel(bossExitLabel, isBossSkipped ? text::kFightBoss : text::kGiveUp);
    for (int tab = 0; tab < kTabCount; ++tab)
        relabel(tabCaptions[tab], text::kTabCaptions[tab + 1]);

    relabelMenu(*battleMenu);
    optionLayer->changeLocalString();
    if (dragonLayer)
        dragonLayer->changeLocalString();
    dataManager->fontReload = false;
}

} // namespace game
