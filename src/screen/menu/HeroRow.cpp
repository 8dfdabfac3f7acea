/*
 * Builds a hero's row, shows the hero's numbers and handles hiring, summoning and equipment. A
 * hero is locked, ready to be hired (saved level 0) or opened (level 1 or more), and isOpened and
 * isOpenReady tell the row's callbacks which of these holds. The widgets are built first and
 * bindHero then attaches the unit; until that is done updateStat and updateCost leave the row
 * alone. Orbs buy first the hire and later each summon through the same button, while a full
 * charge summons without payment from refreshHero.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

// The children of an equipment button.
enum EquipmentTag : int { kItemPictureTag = 101, kItemBonusTag, kSlotIconTag };

ItemTypes itemTypesOf(const Unit& hero) {
    return {kHeadgear, hero.armourType, hero.weaponType};
}

// The picture, the bonus text and the slot icon are coloured one by one along with the button.
// Each tag is looked up without a test, so addEquipmentButtons must have added all three children.
void tintEquipmentButton(MenuItem& button, Color3B color) {
    button.setColor(color);
    for (const int tag : {kItemPictureTag, kItemBonusTag, kSlotIconTag})
        button.getChildByTag(tag)->setColor(color);
}

// The plate has room for two lines, or three small ones.
void showConditions(TextLabel& label, const Unit& hero) {
    std::string description;
    for (const auto& [kind, level] : hero.unlockConditions)
        description += fmt::format("{}{} Lv {}", description.empty() ? "" : ", ", Unit::getUnitInfoName(kind), level);
    label.setString(description);
    // The larger size is set again on every call, because the lines have to be counted at that
    // size and an earlier, longer text may have left the label small.
    label.setTextSize(17, 16);
    if (label.getLayout().lineCount > 2)
        label.setTextSize(14, 13);
}

} // namespace

void TapMenuObj::buildHero() {
    // A saved level of 0 means ready to hire, not opened; bindHero deals with that case once the
    // unit is known.
    isOpened = userData->unitLevel[heroRow(menuIndex)] >= 1;
    Sprite& bar = *menuBar;
    const Size size = bar.getContentSize();

    addFace(fmt::format("face_{}.png", Unit::getUnitClassName(menuIndex)), 5);
    lockSprite = addSprite(bar, "classLock.png", {.at = {170, 60}, .z = 6, .opacity = 150});
    addSprite(bar, "paramBG.png", {.anchor = kLowerLeft, .at = {72, 6}, .z = 6});
    addGaugeBar();

    const auto addStat = [&bar](std::string_view value, float fontSize, float x) {
        return addLabel(bar, value,
                        {.size = fontSize, .anchor = kLowerLeft, .at = {x, 7}, .z = 7, .color = kStatAmber});
    };
    lvLabel = addNode(bar, makeDigits(0), {.anchor = kLowerLeft, .at = {94, 8}, .z = 7, .scale = {0.4f, 0.4f}});
    nameLabel = addLabel(bar, Unit::getUnitInfoName(menuIndex),
                         {.size = 16, .thaiSize = 15, .anchor = kLowerLeft, .at = {156, 6}, .z = 6});
    statLabel1 = addStat("0", 14, 320);
    statLabel2 = addStat("0", 14, 420);
    timeLabel = addStat("0.0 sec", 12, 520);
    countLabel = addStat("0/0", 14, 650);

    addEquipmentButtons();
    addUpgradeButton({240, 14}, kFundsIcon, text::kLevelUp, handler(this, &TapMenuObj::upgradeCallback));
    const PriceButton join =
        addPriceButton(*buttonMenu, {90, 14}, kOrbsIcon, text::kSummon, handler(this, &TapMenuObj::joinCallback));
    joinButton = join.button;
    joinIcon = join.icon;
    joinCostLabel = join.cost;
    joinTitleLabel = join.title;
    infoButton = addButton(*buttonMenu, {"btn_info_n.png"}, handler(this, &TapMenuObj::infoCallback),
                           {.anchor = kLowerLeft, .at = {-316, -20}});
    sinkWhenPressed(*infoButton);

    lockButton = addButton(*addRowMenu({190, 30}, 20), {"unitLockBG.png"},
                           handler(this, &TapMenuObj::openCheckCallback), {.anchor = kLowerLeft, .color = kBlue});
    conditionLabel = addLabel(bar, "",
                              {.size = 17,
                               .box = {{480, 68}, Align::Left, VerticalAlign::Centre},
                               .anchor = kUpperLeft,
                               .at = {size.width / 2 - 180, size.height + 2},
                               .z = 41,
                               .color = {128, 202, 205}});
    stateLabel =
        addLabel(bar, "", {.size = 14, .anchor = kLowerLeft, .at = {72, 28}, .z = 50, .color = kOrange, .outline = 2});
    // This is the notice for upgradeCallback, which refuses to raise a hero above the tap hammer's
    // level.
    addNotice(text::kHammerLevelTooLow, 14, 0);
}

void TapMenuObj::addEquipmentButtons() {
    Menu* menu = addRowMenu(barCentre(), 12);
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        // The buttons stand 66 apart, so slots 0, 1 and 2 are at -154, -88 and -22. The slot
        // number also indexes itemTypesOf, itemLevel and invenButtons, so the four must keep one
        // order.
        MenuItemSprite* button =
            addButton(*menu, {"btn_inven_n.png", "btn_inven_s.png"}, handler(this, &TapMenuObj::invenCallback),
                      {.at = {static_cast<float>(-154 + 66 * slot), 12}, .tag = slot});
        // A headgear picture is only a placeholder in every slot; showHeroStats puts in the frame
        // for the slot's own type and level.
        addSprite(*button, BattleScene::getItemSpriteName(kHeadgear, 1),
                  {.at = button->getContentSize().centre() + Vec2{0, 2}, .z = 3, .tag = kItemPictureTag});
        addSprite(*button, kSlotIcons[slot], {.at = {10, 42}, .z = 4, .tag = kSlotIconTag});
        addLabel(*button, "", {.size = 10, .anchor = kLowerLeft, .at = {2, 2}, .z = 4, .tag = kItemBonusTag});
        invenButtons[slot] = button;
    }
}

// Must run after buildHero, since it fills the labels made there. The unit is set first because
// updateStat and updateCost skip a hero row without one, and openPrice comes before updateCost,
// which may print it.
void TapMenuObj::bindHero(Unit& heroTemplate) {
    unit = &heroTemplate;
    openPrice = unit->hireCost;
    updateStat();
    updateCost();
    if (unit->level == 0)
        setOpenReadyState();
}

void TapMenuObj::showHeroStats() {
    // A level below zero, as a locked hero may have, is shown as 0.
    lvLabel->setString(std::to_string(std::max(0, unit->level)));
    statLabel1->setString(BattleBoard::convertNumber(unit->attack));
    statLabel2->setString(BattleBoard::convertNumber(unit->maxHp));
    cooltimeMax = unit->chargeGoal;
    maxEntry = unit->getMaxEntryCount();
    // The goal may have changed with the level, so the present charge is clamped again, after
    // cooltimeMax is set: a count of 300 under a new goal of 250 becomes 250.
    setCharge(cooltimeCount);
    // Neither maxEntry nor cooltimeMax is part of what the refresh compares. Without these resets
    // a rise from 2/3 to 2/4 would stay unseen, as the count of living heroes is still 2.
    shownLook.reset();
    shownCharge.reset();

    const ItemTypes types = itemTypesOf(*unit);
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        const int level = userData->itemLevel[heroRow(menuIndex)][slot];
        const MenuItemSprite& button = *invenButtons[slot];
        auto& picture = static_cast<Sprite&>(*button.getChildByTag(kItemPictureTag));
        picture.setSpriteFrame(itemSpriteNameAtLevel(types[slot], level));
        picture.setOpacity(itemOpacity(level));
        auto* bonus = static_cast<TextLabel*>(button.getChildByTag(kItemBonusTag));
        bonus->setString(itemBonusText(slot, level));
    }
    if (!isOpened)
        showConditions(*conditionLabel, *unit);
}

// Sets every widget for both values of isOpened, so it can be called again after a change. It also
// undoes showHeroReady, which hides the upgrade caption and dims the equipment.
void TapMenuObj::showHeroOpened() {
    faceSprite->setColor(litOr(isOpened, kLockedFaceTint));
    lockSprite->setVisible(!isOpened);
    lockButton->setVisible(!isOpened);
    conditionLabel->setVisible(!isOpened);
    gaugeSprite->setVisible(isOpened);
    for (MenuItemSprite* button : invenButtons) {
        button->setEnabled(isOpened);
        tintEquipmentButton(*button, kWhite);
    }
    setAffordable(*upgradeButton, *upgradeIcon, isOpened);
    upgradeTitleLabel->setVisible(true);
    upgradeTitleLabel->setString(localText(isOpened ? text::kLevelUp : text::kLocked));
    joinButton->setEnabled(isOpened);
    joinTitleLabel->setString(localText(isOpened ? text::kSummon : text::kUnlock));
    joinTitleLabel->setColor(kWhite);
}

void TapMenuObj::showHeroReady() {
    conditionLabel->setVisible(false);
    lockButton->setVisible(false);
    upgradeTitleLabel->setVisible(false);
    for (MenuItemSprite* button : invenButtons) {
        // The buttons are enabled but dimmed, and invenCallback still ignores a press until the
        // hero is opened.
        button->setEnabled(true);
        tintEquipmentButton(*button, kAwaitingTint);
    }
}

// One button serves two purchases. The ready state is tested first and by itself, so a player
// short of orbs for the hire never falls through to the summon. A summon also needs a living enemy
// on the board, but not a full charge.
void TapMenuObj::joinCallback() {
    if (!takesPress())
        return;
    if (isOpenReady) {
        if (openPrice <= userData->getOrbs())
            hire();
    } else if (isOpened && subPrice <= userData->getOrbs() && battleScene->board->getAliveEnemyCount() > 0) {
        userData->addOrbs(-subPrice);
        summon();
        playSound(kSpecialUseSound);
    }
}

// The caller has checked that the orbs suffice. The flags are changed before visibleUpdate and
// finishLevelChange because updateCost picks its prices and labels by isOpened.
void TapMenuObj::hire() {
    userData->addOrbs(-openPrice);
    battleMenu->updateMessageString(localText(text::kLogHired, Unit::getUnitInfoName(menuIndex)));
    isOpened = true;
    isOpenReady = false;
    // The level is held twice, in the saved data and in the unit, and both have to be raised here.
    // Unlock conditions are judged by the saved one.
    userData->unitLevel[heroRow(menuIndex)] = 1;
    unit->setLevelUp();
    visibleUpdate();
    finishLevelChange();

    // Hiring a hero offers the magics that this kind casts. Rows already opened or on offer are
    // passed over, otherwise a bought magic would have its saved level put back to 0.
    for (TapMenuObj* magic : battleMenu->tapMenuLists[kMagicTab]->menuObjs) {
        if (magic->magicOwnerKind == menuIndex && !magic->isOpened && !magic->isOpenReady) {
            userData->magicLevel[magic->menuIndex - 1] = 0;
            magic->setOpenReadyState();
        }
    }
    playSound(kLevelUpSound);
    battleScene->reportStanding(kAchieveHeroesHired);
    battleScene->updateAlarmIcon(kHeroTab, -1);
    infoCallback();
}

// Shared by the paid summon and the automatic one in refreshHero; payment is left to the caller.
void TapMenuObj::summon() {
    showGlowEffect();
    battleScene->board->addJoinUnit(menuIndex, true);
    // Emptying the charge keeps refreshHero from summoning again on its next pass. A paid summon
    // therefore also gives up whatever charge had gathered.
    cooltimeCount = 0;
}

void TapMenuObj::invenCallback() {
    if (!takesPress() || !isOpened)
        return;
    dataManager->selectedUnit = menuIndex;
    battleScene->showItemUpgradePop(itemTypesOf(*unit), unit->level);
    playSound(kClickSound);
}

} // namespace game
