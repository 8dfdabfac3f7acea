/*
 * Opens the window that sells equipment for the selected hero and carries out its purchases. A
 * press runs itemUpgradeCallback, which has buyEquipment check the price, raise the levels and
 * take the payment, and then refreshes the window, the unit and its row.
 */
#include "battle/Unit.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"

namespace game {

void BattleScene::showItemUpgradePop(const ItemTypes& types, int levelCap) {
    const Handle<PopupLayer> window =
        PopupLayer::showItemUpgrade(types, levelCap, handler(this, &BattleScene::itemUpgradeCallback));
    openPop(window, order::kWindow);
    window->setPositionY(getContentSize().height * 0.25f + 100);
}

void BattleScene::itemUpgradeCallback(MenuItem* sender) {
    TapMenuObj* row = battleMenu->findRow(kHeroTab, dataManager->selectedUnit);
    if (dataManager->paused || !row || !currentPopup)
        return;

    const int levelsBought = buyEquipment(sender->getTag());
    if (levelsBought > 0)
        playSound(kLevelUpSound);
    currentPopup->upgradeInvenProcess(userData->itemLevel[heroRow(row->menuIndex)]);
    row->unit->setUnitLevelUpgrade();
    row->updateStat();
    updateAchieveObj(kAchieveEquipmentLevels, levelsBought);
}

// The cap is the one that the window priced its goods for, although a reward box may have raised the hero since.
int BattleScene::buyEquipment(int button) {
    const bool paysOrbs = button == kAllForOrbsButton;
    const double cost = currentPopup->itemCost.at(button);
    if (cost > (paysOrbs ? userData->getOrbs() : userData->getWarFunds()))
        return 0;

    const int step = dataManager->upgradeStep;
    int levelsBought = 0;
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        int& level = userData->itemLevel[heroRow(dataManager->selectedUnit)][slot];
        // A slot's tag buys for that slot alone, while tags from kAllForFundsButton up take in all
        // slots. The full step has to fit under the cap: with a cap of 100 and a step of 10, level
        // 90 rises to 100 and level 91 is passed over.
        if ((button == slot || button >= kAllForFundsButton) && level <= currentPopup->popValue - step) {
            level += step;
            levelsBought += step;
        }
    }
    // Payment waits until a level has risen, so a press that raises nothing costs nothing.
    if (levelsBought == 0)
        return 0;

    if (paysOrbs)
        userData->addOrbs(-cost);
    else
        userData->addWarFunds(-cost);
    return levelsBought;
}

} // namespace game
