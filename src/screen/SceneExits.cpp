#include "battle/BattleBoard.h"
#include "engine/host/Audio.h"
#include "engine/scene/Director.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuObj.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/TutorialLayer.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"

namespace game {

namespace {

constexpr float kSceneFade = 0.5f;
constexpr float kDungeonFade = 1.0f;

} // namespace

// The scene runs on through the first half of the fade, when the player's state already belongs to the next one. Only
// the windows, which change nothing, go on sliding.
void BattleScene::leave() {
    // What was beaten, picked up or claimed is the player's before whatever saves on the way out.
    board->settleFelledEnemies();
    userData->landAllLoot();
    // Then let go of the player's state, so that a save that fails on the way out is told on the next screen.
    userData->setBattleScene(nullptr);
    ticketClaimedVipDays();
    userData->leaveDungeonBattle();
    board->state = BoardState::Stopped;
    unscheduleAll();
    for (Node* part : std::initializer_list<Node*>{board, battleMenu, lootLayer, dragonLayer, tutorialLayer}) {
        if (part)
            part->stopEverything();
    }

    events().removeAllEventListeners();
    dataManager->paused = false;
    director().resume();
}

bool BattleScene::isBattleOver() const {
    return !board->isFighting();
}

void BattleScene::goToTitle() {
    leave();
    audio().playMusic(kIntroMusic);
    director().replaceScene(sceneFactories().title(), kSceneFade);
}

void BattleScene::processRebirthCallback() {
    playSound(kClickSound);
    removePop();
    leave();
    audio().stopMusic();
    NativeUtils::unlockAchievement(online::kReborn);
    userData->endDungeon();

    userData->addCrystal(saturate(battleMenu->crystalObj->price));
    userData->rebirthToResetGame();
    userData->saveGame();
    userData->sceneMode = kSceneModeRebirth;
    director().replaceScene(sceneFactories().prologue(), kSceneFade);
}

bool BattleScene::enterDungeonScene() {
    if (!userData->canEnterDungeon())
        return false;
    leave();
    userData->enterDungeon();
    director().replaceScene(createScene(), kDungeonFade);
    return true;
}

void BattleScene::sceneEndProcess() {
    leave();
    userData->endDungeon();
    userData->saveGame();
    director().replaceScene(createScene(), kDungeonFade);
}

} // namespace game
