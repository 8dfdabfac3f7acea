/*
 * Builds the tap hammer's row and the buttons that choose how many levels one press of an upgrade
 * button buys. The choice lives in dataManager->upgradeStep, which updateCost reads for the hammer
 * and the heroes alike, so upgradeMulCallback stores the new step first and reprices those rows
 * afterwards.
 */
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/TextIds.h"

namespace game {

namespace {

struct StepButton {
    int levels;
    float x;
    std::string_view idleFrame;
    std::string_view chosenFrame;
};

constexpr std::array<StepButton, 3> kStepButtons{{
    {1, 128, "btn_upgrade1_d.png", "btn_upgrade1_n.png"},
    {10, 62, "btn_upgrade10_d.png", "btn_upgrade10_n.png"},
    {100, -4, "btn_upgrade100_d.png", "btn_upgrade100_n.png"},
}};

} // namespace

void TapMenuObj::buildHammer() {
    isOpened = true;
    Sprite& bar = *menuBar;
    addFace("face_tapHammer.png", 5);
    addSprite(bar, "paramHammerBG.png", {.anchor = kLowerLeft, .at = {72, 14}, .z = 5});
    lvLabel = addNode(bar, makeDigits(0), {.anchor = kLowerLeft, .at = {100, 12}, .z = 6, .scale = {0.45f, 0.45f}});
    nameLabel =
        addLabel(bar, localText(text::kTapHammerName), {.size = 20, .anchor = kLowerLeft, .at = {198, 40}, .z = 7});
    statLabel1 = addLabel(bar, "", {.size = 18, .anchor = kLowerLeft, .at = {280, 9}, .z = 7, .color = kStatAmber});
    statLabel2 = addLabel(bar, "0", {.size = 18, .anchor = kLowerLeft, .at = {440, 9}, .z = 7, .color = kStatAmber});
    addUpgradeButton({240, -6}, kFundsIcon, text::kLevelUp, handler(this, &TapMenuObj::upgradeCallback));

    // The chosen step is the one that is disabled.
    for (const StepButton& step : kStepButtons) {
        // The tag is the step itself, so upgradeMulCallback needs no lookup: a press on the button
        // tagged 10 sets upgradeStep to 10.
        mulButtons.push_back(addButton(*buttonMenu, {.normal = step.idleFrame, .disabled = step.chosenFrame},
                                       handler(this, &TapMenuObj::upgradeMulCallback),
                                       {.at = {step.x, 12}, .tag = step.levels}));
        mulButtons.back()->setEnabled(step.levels != dataManager->upgradeStep);
    }
    // Both calls write into labels made above, so they must follow the building of the row.
    updateCost();
    updateStat();
}

void TapMenuObj::upgradeMulCallback(MenuItem* sender) {
    // An open equipment window has priced its goods for the present step.
    if (dataManager->paused || battleScene->currentPopup)
        return;
    // Exactly one button stays disabled, the one just pressed, which keeps the display in line
    // with the single stored step.
    for (MenuItemSprite* button : mulButtons)
        button->setEnabled(button != sender);
    dataManager->upgradeStep = sender->getTag();

    for (TapMenuObj* hero : battleMenu->tapMenuLists[kHeroTab]->menuObjs)
        hero->updateCost();
    updateCost();
}

} // namespace game
