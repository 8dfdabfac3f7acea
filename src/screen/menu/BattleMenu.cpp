/*
 * Assembles the panel with the purse, the message log, the tab lists and their fixed rows, and
 * drives the rows. Building takes two steps: the constructor makes the hero templates and the head
 * strip, and registTapMenuList later adds the rows. From then on a timer charges the rows and
 * spends the boss time, while refresh updates the purse and the rows that depend on it. showTab
 * brings one list and its fixed row into view, and menuDownCallback lowers or raises the whole
 * panel.
 */
#include "screen/menu/BattleMenu.h"

#include "battle/BattleBoard.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"

namespace game {

namespace {

constexpr float kChargeInterval = 0.1f;
constexpr float kParkedX = -1000;
constexpr float kFixedRowHeight = 96;
constexpr float kTabBarHeight = 58;
constexpr Vec2 kPanelCover{10, 20}; // The scale at which the black tile covers the panel, or all above it.

constexpr float kSummonCostPerCaster = 12.5f;
constexpr int kLeastMagicCost = 5;

// Heroes, magics and shop items charge and follow the purse. The other rows change only on events.
constexpr std::array kChargingTabs{kHeroTab, kMagicTab, kShopTab};

// Writes the label only when the amount has changed, since refresh asks for it every frame. The
// remembered amount starts empty, so the first call writes even a zero.
void showAmount(Label& label, std::optional<double>& shown, double amount) {
    if (shown == amount)
        return;
    shown = amount;
    label.setString(BattleBoard::convertNumber(amount));
}

} // namespace

BattleMenu::BattleMenu(BattleScene& scene) : battleScene(&scene) {
    // The templates must be added in the order of heroRow, because heroTemplate uses that row
    // number as the index.
    for (int kind = kSoldier; kind <= kWizard; ++kind)
        unitTemplates.push_back(
            create<Unit>(kind, Side::Player, kind, Vec2{}, userData->unitLevel[heroRow(kind)], true));

    addSprite(*this, "blackBG.png", {.anchor = kUpperCentre, .z = 1, .scale = kPanelCover});
    addHeadStrip();
    addMessageLog();
    schedule(kChargeInterval, [this](float) { cooltimeSecondEvent(); });
}

void BattleMenu::addHeadStrip() {
    addSprite(*this, "battle_top.png", {.anchor = kLowerCentre, .at = {0, -5}, .z = 10});
    menuToggle = addToggle(*addMenu(*this, {}, 11), {"btn_menu_down_n.png", "btn_menu_down_s.png"},
                           {"btn_menu_up_n.png", "btn_menu_up_s.png"}, handler(this, &BattleMenu::menuDownCallback),
                           {.at = {0, 20}});

    const auto addAmount = [this](float x) {
        return addLabel(*this, "", kNumberFont,
                        {.size = 18, .anchor = kUpperCentre, .at = {x, 33}, .z = 12, .color = kAmountGold});
    };
    orbsLabel = addAmount(-114);
    fundsLabel = addAmount(228);
    showPurse();
}

void BattleMenu::registTapMenuList() {
    const auto addFixedRow = [this](RowKind kind, int index) {
        return addChild(TapMenuObj::createWithIndex(*this, kind, index), 9);
    };
    hammerObj = addFixedRow(kHammerRowKind, kTapHammerRow + 1);
    rewardAllObj = addFixedRow(kClaimAllRowKind, 0);
    crystalObj = addFixedRow(kCrystalRowKind, 0);

    // The lists are drawn everywhere but above the panel.
    const Handle<Sprite> stencilSprite = Sprite::fromFrame("blackBG.png");
    applyPlacement(*stencilSprite, {.anchor = kLowerCentre, .scale = kPanelCover});
    ClippingNode* listArea = addChild(make<ClippingNode>(stencilSprite), 2);
    listArea->setInverted(true);
    listArea->setAlphaThreshold(0.5f);

    // All lists are filled before the first setListDefaultInfo, so that call already finds the
    // rows of the other tabs in place.
    for (int tab = 0; tab < kTabCount; ++tab) {
        tapMenuLists[tab] = listArea->addChild(make<TapMenuList>(*this), 1);
        tapMenuLists[tab]->reloadTapMenuList(static_cast<Tab>(tab));
    }
    for (TapMenuList* list : tapMenuLists)
        list->setListDefaultInfo();
    showTab(kHeroTab);
}

void BattleMenu::showTab(Tab tab) {
    currentTab = tab;
    currentList = tapMenuLists[tab];
    // Lists that are not selected are parked to the left instead of being hidden. Only their x
    // changes, so each list keeps its height.
    const auto xOf = [tab](int itsTab) { return itsTab == tab ? 0 : kParkedX; };
    for (int each = 0; each < kTabCount; ++each)
        tapMenuLists[each]->setPositionX(xOf(each));
    hammerObj->setPosition({xOf(kHeroTab), 0});
    rewardAllObj->setPosition({xOf(kAchievementTab), 22});
    crystalObj->setPosition({xOf(kCubeTab), 0});

    // Sorting waits for the tab to be opened or for a reward to become claimable, and the crystal
    // row is brought up to date on opening because refresh leaves it out.
    if (tab == kAchievementTab)
        currentList->sortQuestObjList();
    else if (tab == kCubeTab)
        crystalObj->updateCubeObj();
}

// Rows scroll on under the fixed row and under the tab bar, whose selected tab lets touches through.
bool BattleMenu::showsListAt(float screenY) const {
    const bool hasFixedRow = currentTab == kHeroTab || currentTab == kCubeTab;
    // With a design height of 960 the list reaches up to 480, or to 384 on the hero and cube tabs,
    // where a fixed row covers the top 96.
    const float listTop = dataManager->designHeight / 2 - (hasFixedRow ? kFixedRowHeight : 0);
    return !isMenuDown && screenY >= kTabBarHeight && screenY <= listTop;
}

void BattleMenu::menuDownCallback() {
    // The first steps of the tutorial point at the raised panel.
    const bool mayMove = !dataManager->paused && userData->tutorialStep > kTutorialLevelUp;
    if (mayMove)
        isMenuDown = !isMenuDown;
    // Runs even when the move is refused, so that the toggle's picture always agrees with
    // isMenuDown.
    menuToggle->setSelectedIndex(isMenuDown ? 1 : 0);
    if (!mayMove)
        return;

    playSound(kMenuOpenSound);
    const float x = dataManager->designWidth / 2;
    const float restY = isMenuDown ? dataManager->bottomOffset + 34 : dataManager->designHeight / 2;
    // The panel shoots past its resting place in the direction of travel, 22 below or 24 above,
    // and then settles back.
    const float overshoot = isMenuDown ? -22 : 24;
    // A second press may come during the slide, and two moves at once would pull the panel to
    // different heights.
    stopAllActions();
    runAction(sequence(moveTo(0.2f, {x, restY + overshoot}), moveTo(0.05f, {x, restY})));

    // The visible part of the field has changed, so living enemies are given a new middle to walk
    // to.
    if (battleScene->board->getAliveEnemyCount() > 0)
        battleScene->board->movingEnemyMidPoint();
}

void BattleMenu::cooltimeSecondEvent() {
    // Once the battle is over neither the charging nor the boss time goes on.
    if (battleScene->isBattleOver())
        return;
    for (const Tab tab : kChargingTabs) {
        for (TapMenuObj* row : tapMenuLists[tab]->menuObjs)
            row->charge();
    }
    // Takes off the same interval the timer is scheduled with, so the two must stay tied to one
    // constant.
    battleScene->spendBossTime(kChargeInterval);
}

void BattleMenu::refresh() {
    hammerObj->refresh();
    rewardAllObj->refresh();
    showPurse();
    for (const Tab tab : kChargingTabs) {
        for (TapMenuObj* row : tapMenuLists[tab]->menuObjs)
            row->refresh();
    }
}

void BattleMenu::showPurse() {
    showAmount(*orbsLabel, shownOrbs, userData->getOrbs());
    showAmount(*fundsLabel, shownFunds, userData->getWarFunds());
}

Unit* BattleMenu::heroTemplate(int kind) const {
    return unitTemplates.at(heroRow(kind));
}

TapMenuObj* BattleMenu::findRow(Tab tab, int menuIndex) const {
    // A tab whose list is not made yet gives null, which can happen while registTapMenuList is
    // still filling the lists one by one.
    return tapMenuLists[tab] ? tapMenuLists[tab]->findRow(menuIndex) : nullptr;
}

int BattleMenu::getMagicCost(int ownerKind, int aliveCount) const {
    const float perCaster = static_cast<float>(heroTemplate(ownerKind)->joinCost) / kSummonCostPerCaster;
    // A hero with a join cost of 100 adds 100 / 12.5 = 8 per caster, so three casters make 24. A
    // cost of 50 with one caster gives 4 and is raised to the least cost of 5, as is any magic
    // with no caster alive.
    return std::max(kLeastMagicCost, saturate(perCaster * static_cast<float>(aliveCount)));
}

void BattleMenu::endOpenCheck() {
    battleScene->isOpenCheck = false;
    openCheckUnit = nullptr;
    tapMenuLists[kHeroTab]->resetCheckOpenConditions();
}

} // namespace game
