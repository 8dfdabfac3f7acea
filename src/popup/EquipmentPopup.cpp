/*
 * Builds the equipment window, with a row and a button for each slot plus two buttons that raise
 * all slots at once, for funds or for orbs. Levels come in through upgradeInvenProcess(), which
 * refreshes the rows and works out `itemCost`; greyUnaffordableItems() then compares those costs
 * with what the player owns. A press only runs the opener's `pay`, so the window never charges
 * anything itself.
 */
#include "battle/BattleBoard.h"
#include "popup/PopupLayer.h"
#include "state/DataManager.h"
#include "state/TextIds.h"
#include "state/UserData.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// The exchange rate for raising everything with orbs: a total of 4000 funds costs 50 orbs.
constexpr double kFundsPerOrb = 80;

const ItemLevels& selectedHeroLevels() {
    return UserData::getInstance()->itemLevel.at(heroRow(DataManager::getInstance()->selectedUnit));
}

} // namespace

Handle<PopupLayer> PopupLayer::showItemUpgrade(const ItemTypes& types, int levelCap, const MenuCallback& pay) {
    Handle<PopupLayer> window = makeWindow();
    window->initItemUpgrade(types, levelCap, pay);
    return window;
}

void PopupLayer::initItemUpgrade(const ItemTypes& types, int levelCap, const MenuCallback& pay) {
    // Set before the first fill, because upgradeInvenProcess() and greyUnaffordableItems() return
    // at once while these are false.
    isInvenPop = isInvenActive = true;
    itemType = types;
    popValue = levelCap;

    addBlocker(kTapToCloseBlocker);
    dropBoxIn({"item_upgrade_box.png", 220, 3});

    Menu& menu = *addMenu(*popBox, popBox->getContentSize().centre(), 10);
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        // The rows are 58 apart, at 92, 34 and -24, measured from the middle of the box where the
        // menu stands.
        const auto y = static_cast<float>(92 - 58 * slot);
        addItemSlot(slot, y);
        addItemButton(menu, slot, {104, y}, pay);
    }
    addItemButton(menu, kAllForFundsButton, {80, -90}, pay);
    addItemButton(menu, kAllForOrbsButton, {-80, -90}, pay);

    // Labels and prices were created empty. This fills them, and it has to come after all five
    // buttons exist, since it writes to every one.
    upgradeInvenProcess(selectedHeroLevels());
}

// `y` is the row's height in the menu, which is centred in the box. These pieces hang on the box
// itself, hence the added 104, 132 and 135 that bring them level with their button.
void PopupLayer::addItemSlot(int slot, float y) {
    levelLabel[slot] = addLabel(
        *popBox, "",
        {.size = 18, .anchor = kLowerLeft, .at = {18, y + 104}, .z = 4, .color = {255, 180, 0}, .shadow = kNoShadow});
    itemSpr[slot] = addSprite(*popBox, itemSpriteName(itemType[slot], 1), {.at = {160, y + 135}, .z = 3});

    Sprite* frame = addSprite(*popBox, "btn_inven2_n.png", {.at = {160, y + 132}, .z = 2});
    addSprite(*frame, kSlotIcons[slot], {.at = {10, 42}, .z = 2});
    statLabel[slot] = addLabel(*frame, "", {.size = 12, .anchor = kLowerLeft, .at = {2, 2}, .z = 4});
}

// The tag ties everything together: it is the index into `itemBtn`, `priceLabel` and `itemCost`,
// and `pay` finds the price through its sender's tag.
void PopupLayer::addItemButton(Menu& menu, int tag, Vec2 at, const MenuCallback& pay) {
    const bool isSlot = tag < kItemSlotCount;
    MenuItem& button = *addWindowButton(menu, {"btn_normal_n.png", "btn_normal_s.png", "btn_normal_d.png"}, pay,
                                        {.at = at, .tag = tag});
    itemBtn[tag] = &button;

    addSprite(button, tag == kAllForOrbsButton ? "add_orbs.png" : "add_funds.png",
              {.anchor = kLowerLeft, .at = {0, -4}, .z = 2});
    priceLabel[tag] =
        addLabel(button, "", {.size = 20, .anchor = kLowerLeft, .at = {46, 20}, .z = 3, .color = {251, 209, 0}});
    addLabel(
        button, localText(isSlot ? text::kLevelUp : text::kUpgradeAll),
        {.size = isSlot ? 16.0f : 12.0f, .anchor = kLowerCentre, .at = {button.getContentSize().width / 2, 2}, .z = 3});
}

// The whole step has to fit under the cap: with a cap of 100 and a step of 10, level 90 can rise
// and level 91 cannot. The sum is taken in 64 bits so that it cannot overflow.
bool PopupLayer::canRise(int level) const {
    return std::int64_t{level} + DataManager::getInstance()->upgradeStep <= popValue;
}

// Does nothing unless an equipment window is built and still open, since in other windows the
// labels and sprites below are null.
void PopupLayer::upgradeInvenProcess(const ItemLevels& levels) {
    if (!isInvenPop)
        return;

    const DataManager& data = *DataManager::getInstance();
    double priceOfAll = 0;
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        const int level = levels[slot];
        levelLabel[slot]->setString(fmt::format("Lv. {}", level));
        statLabel[slot]->setString(itemBonusText(slot, level));
        itemSpr[slot]->setSpriteFrame(itemSpriteNameAtLevel(itemType[slot], level));
        itemSpr[slot]->setOpacity(itemOpacity(level));

        itemCost[slot] = UserData::getInstance()->getItemUpgadeCost(data.selectedUnit, slot, data.upgradeStep);
        // A slot too close to the cap still shows its own price but is left out of the total, so
        // the price for all covers only slots that can rise.
        if (canRise(level))
            priceOfAll += itemCost[slot];
    }
    itemCost[kAllForFundsButton] = priceOfAll;
    // Orbs never cost less than 1: a total of 40 funds would come to half an orb. An empty total
    // gives 1 as well, so this price cannot tell whether anything is for sale.
    itemCost[kAllForOrbsButton] = std::max(priceOfAll / kFundsPerOrb, 1.0);

    for (int tag = 0; tag < kItemButtonCount; ++tag)
        priceLabel[tag]->setString(BattleBoard::convertNumber(itemCost[tag]));
    greyUnaffordableItems();
}

// A grey button stays pressable; the payment refuses it.
void PopupLayer::greyUnaffordableItems() {
    if (!isInvenActive)
        return;

    const UserData& user = *UserData::getInstance();
    for (int tag = 0; tag < kItemButtonCount; ++tag) {
        // Both buttons for everything are judged by the funds total, because the orb price is at
        // least 1 even when no slot can rise.
        const bool isPriced = itemCost[tag < kItemSlotCount ? tag : kAllForFundsButton] > 0;
        // The tag is tested first, since only the first three tags are valid indexes into the
        // levels.
        const bool isOffered = isPriced && (tag >= kItemSlotCount || canRise(selectedHeroLevels()[tag]));
        const double purse = tag == kAllForOrbsButton ? user.getOrbs() : user.getWarFunds();
        itemBtn[tag]->setColor(isOffered && itemCost[tag] <= purse ? kWhite : kGreyedOut);
    }
}

} // namespace game
