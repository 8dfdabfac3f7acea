/*
 * Runs the cube rows and the crystal row fixed above them. The rows share the crystal purse, so
 * buying one cube repaints all of them as well as the crystal row. An upgrade also refreshes the
 * stats that the cube feeds and then saves the game. Row numbers start at 1 and cube numbers at 0,
 * hence the menuIndex - 1 throughout. The crystal row shows the purse and the crystals a rebirth
 * would bring, and its button opens the rebirth window.
 */
#include "battle/BattleBoard.h"
#include "popup/WindowParts.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr Color3B kIdleCubeButtonTint{130, 130, 130};
constexpr int kCubeBonusPerLevel = 10;

// Seconds for the boss-time cube, a rating for the luck cube, and a percentage for the others.
int cubeEffect(int cube, int level) {
    // An ordinary cube at level 3 gives 30; the boss-time cube has its own table of seconds.
    return cube == kCubeBossTime ? bossSeconds(level) : kCubeBonusPerLevel * level;
}

int cubeLevelSum(const UserData& player) {
    int sum = 0;
    for (int cube = 0; cube < kCubeCount; ++cube)
        sum += player.cubes[cube].level;
    return sum;
}

} // namespace

void TapMenuObj::buildCube() {
    Sprite& bar = *menuBar;
    addFace(fmt::format("face_cube{:02}.png", menuIndex), 2);
    menuName = localText(text::kCubeNames[menuIndex - 1]);
    nameLabel = addLabel(bar, menuName, {.size = 20, .anchor = kLowerLeft, .at = {198, 70}, .z = 4});
    addStars(60);
    statLabel1 = addLabel(bar, "",
                          {.size = 14,
                           .box = {{350, 46}},
                           .anchor = kLowerLeft,
                           .at = {198, 0},
                           .z = 4,
                           .color = kStatAmber,
                           .shadow = kNoShadow});
    addNotice(text::kCubeAlreadyUpgraded, 20, 10);
    addUpgradeButton({240, 2}, kCrystalIcon, text::kUpgrade, handler(this, &TapMenuObj::cubeUpgradeCallback));
    updateCube();
}

void TapMenuObj::updateCubeObj() {
    // Rows of other kinds ignore the call, so it can be made on a row without knowing its kind.
    if (menuType == kCubeRowKind)
        updateCube();
    else if (menuType == kCrystalRowKind)
        updateCrystalBar();
}

void TapMenuObj::updateCube() {
    const int cube = menuIndex - 1;
    const CubeSlot& slot = userData->cubes[cube];
    menuLevel = slot.level;
    // The text names the effect of the next level first and the present one second. At the top
    // level the cap makes both the same.
    const int nextLevel = std::min(menuLevel + 1, kMaxCubeLevel);
    showStars();
    statLabel1->setString(
        localText(text::kCubeEffects[cube], cubeEffect(cube, nextLevel), cubeEffect(cube, menuLevel)));

    price = UserData::getCubeConsumeCrystalValue(menuLevel);
    // Here isOpened means that the player can afford the price, whether or not the cube has had
    // its upgrade.
    isOpened = price <= userData->getCrystal();
    upgradeCostLabel->setString(BattleBoard::convertNumber(price));
    upgradeButton->setVisible(menuLevel < kMaxCubeLevel);

    // A cube that has had its upgrade looks dull but can still be pressed, to say why it refuses.
    const bool canBuy = isOpened && slot.upgraded == 0;
    // Enabled by price alone, while the tint below also looks at the upgrade mark. A cube that is
    // marked and too dear cannot be pressed, so its notice does not appear.
    upgradeButton->setEnabled(isOpened);
    upgradeButton->setColor(litOr(canBuy, kIdleCubeButtonTint));
    upgradeIcon->setColor(litOr(canBuy, kUnaffordableTint));
}

void TapMenuObj::cubeUpgradeCallback() {
    if (!takesPress())
        return;
    const int cube = menuIndex - 1;
    CubeSlot& slot = userData->cubes[cube];
    // Tested before the price, so the player learns that the cube has had its upgrade even if the
    // crystals ran out since the last repaint.
    if (slot.upgraded != 0) {
        flashNotice();
        return;
    }
    if (price > userData->getCrystal())
        return;

    userData->addCrystal(-saturate(price));
    // The purchase may have used up the crystals that the dungeon entry needs, so an open entry
    // window is closed.
    if (!userData->canPayDungeon() && battleScene->isDungeonShown)
        battleScene->showDungeonEnterPop(false);
    // Raises the level and sets the mark in one step. The mark blocks further upgrades of this
    // cube for as long as it stays set.
    slot = {.level = std::min(slot.level + 1, kMaxCubeLevel), .upgraded = 1};

    showGlowEffect();
    // The purse has shrunk, so cubes that were affordable a moment ago may no longer be.
    for (TapMenuObj* row : battleMenu->tapMenuLists[kCubeTab]->menuObjs)
        row->updateCube();
    battleMenu->crystalObj->updateCrystalBar();
    playSound(kLevelUpSound);
    // slot refers to the stored cube, so both reports already contain the new level.
    NativeUtils::stepAchievement(online::kCubeLevel, slot.level);
    NativeUtils::stepAchievement(online::kCubeLevelSum, cubeLevelSum(*userData));

    if (cube == kCubeTapDamage) {
        battleMenu->hammerObj->updateStat();
    } else if (cube == kCubeHeroAttack || cube == kCubeHeroHp) {
        for (TapMenuObj* hero : battleMenu->tapMenuLists[kHeroTab]->menuObjs) {
            // The unit works out its values anew before the row prints them; in the other order
            // the row would show the old ones.
            hero->unit->setUnitLevelUpgrade();
            hero->updateStat();
        }
    }
    // Saved last, so that the payment and the new level go into the same save.
    userData->saveGame();
}

void TapMenuObj::buildCrystalBar() {
    Sprite& bar = *menuBar;
    addFace("face_cubeBar.png", 5);
    addSprite(bar, "crystalBar.png", {.at = barCentre() + Vec2{-80, 28}, .z = 5});
    crystalLabel = addLabel(
        bar, "", kNumberFont,
        {.size = 18, .anchor = kUpperCentre, .at = barCentre() + Vec2{-48, 40}, .z = 6, .color = kCrystalBlue});
    statLabel1 = addLabel(bar, localText(text::kCrystalBarHint),
                          {.size = 13,
                           .thaiSize = 12,
                           .box = {{350, 60}},
                           .anchor = kLowerLeft,
                           .at = {198, 6},
                           .z = 4,
                           .color = kDetailGray,
                           .shadow = kNoShadow});
    addUpgradeButton({240, -6}, kCrystalIcon, text::kRebirth, handler(this, &TapMenuObj::rebirthCallback));
    // On this row the cost label shows a gain, not a price, which is why it has its own colour and
    // a plus sign.
    upgradeCostLabel->setColor(kCrystalBlue);
    addGaugeBar();
    updateCrystalBar();
}

void TapMenuObj::updateCrystalBar() {
    price = userData->getRewardCrystalSumValue();
    upgradeCostLabel->setString("+" + BattleBoard::convertNumber(price));
    // The press pays this price, which may have changed under the open window.
    if (battleScene->currentPopup)
        battleScene->currentPopup->showRebirthCrystals(saturate(price));
    // The count keeps the number font, which is the same in every language.
    crystalLabel->setString(BattleBoard::convertNumber(userData->getCrystal()));
    // The cast matters: whole-number division would keep the gauge at 0 until kRebirthStage is
    // reached.
    showGauge(static_cast<float>(userData->stage) / kRebirthStage);
    isOpened = userData->stage >= kRebirthStage;
    setAffordable(*upgradeButton, *upgradeIcon, isOpened);
}

void TapMenuObj::rebirthCallback() {
    // The window opens with the amount last worked out here, and updateCrystalBar passes on later
    // changes while it is open.
    if (!dataManager->paused)
        battleScene->showRebirthPopup(saturate(price));
}

} // namespace game
