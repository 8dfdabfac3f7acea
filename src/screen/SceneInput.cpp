/*
 * Turns touches and the back key into actions on the battle screen. While the bottom menu is
 * raised, the lower half of the screen belongs to its current list and the rest to the board; with
 * the menu down, the board gets every touch that begins. leave() removes the listener again.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/OptionLayer.h"
#include "state/Sounds.h"

namespace game {

void BattleScene::listenToInput() {
    inputListener = events().addListener({
        .touchBegan = [this](const Touch& touch) { onTouchBegan(touch); },
        .touchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
        .touchEnded = [this](const Touch&) { onTouchEnded(); },
        .keyReleased = [this](Key key) { onKeyReleased(key); },
    });
}

void BattleScene::onTouchBegan(const Touch& touch) {
    if (dataManager->paused)
        return;
    const float y = touch.location.y;
    const bool isRaised = !battleMenu->isMenuDown;
    if (isRaised && y < screenCentre().y) {
        battleMenu->currentList->touchBeganCheck();
    } else {
        board->touchBeganCheck(touch.location);
        // A touch that goes to the board counts as one tap; a touch on the list does not.
        updateAchieveObj(kAchieveTaps, 1);
        if (isOpenCheck && isRaised)
            battleMenu->endOpenCheck();
    }
    battleMenu->isTouchAboveList = !battleMenu->showsListAt(y);
}

void BattleScene::onTouchMoved(const Touch& touch) {
    if (!battleMenu->isMenuDown && touch.location.y < screenCentre().y)
        battleMenu->currentList->touchMoveCheck(touch.location - touch.previousLocation);
}

void BattleScene::onTouchEnded() {
    if (!battleMenu->isMenuDown)
        battleMenu->currentList->touchEndCheck();
}

void BattleScene::onKeyReleased(Key key) {
    if (key != Key::Back)
        return;
    playSound(kClickSound);
    // One press undoes one thing, and the question about the title comes when nothing else is
    // open. A window that is not ready yet swallows the press, so the panels behind it stay as
    // they are.
    if (currentPopup) {
        if (currentPopup->isReady)
            removePop();
    } else if (optionLayer->isShowPop) {
        optionLayer->showOptionPop(false);
    } else if (dragonLayer && dragonLayer->isShowPop) {
        dragonLayer->closePanel();
    } else if (optionLayer->isPause) {
        optionLayer->pauseCallback();
    } else {
        askToGoToTitle();
    }
}

} // namespace game
