/*
 * Builds the battle screen and sets its starting state. init resets the shared settings and tells
 * the player's state which scene is current, then adds the panels, the HUD, the menu and the
 * board, and last starts the notices, the tutorial, input and the timers. Later steps rely on
 * earlier ones: addBoard reads isBossStage and, through sendOutDragons, dragonLayer, so both have
 * to be settled before it runs.
 */
#include "screen/BattleScene.h"

#include "battle/BattleBoard.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/host/Audio.h"
#include "engine/scene/Director.h"
#include "screen/DrawOrder.h"
#include "screen/Widgets.h"
#include "screen/menu/BattleMenu.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/TutorialLayer.h"
#include "state/LocalTime.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

namespace {

constexpr Size kPlayfield{640, 1024};
constexpr float kTabBarY = 24;

} // namespace

Handle<Scene> BattleScene::createScene() {
    return Scene::holding<BattleScene>("battle");
}

bool BattleScene::init() {
    dataManager->upgradeStep = 1;
    dataManager->bottomOffset = kTabBarY;
    dataManager->paused = false;
    director().resume();
    userData->sceneMode = kSceneModeBattle;
    // leave() takes this back by setting the pointer to null, so the two belong together.
    userData->setBattleScene(this);
    heroAuto.fill(true);
    magicAuto.fill(true);
    // The dungeon counts as a boss stage whatever the wave is; code that means just the stage's
    // own boss has to ask dungeonMode() as well.
    isBossStage = userData->wave == kBossWave || userData->dungeonMode();
    resetBossTime();
    audio().playMusic(kBattleMusic);
    spriteFrames().addSheet(kScreenSheet);

    optionLayer = addNode(*this, make<OptionLayer>(*this), {.at = screenCentre(), .z = order::kPanel});
    topMenu = addMenu(*this, topCentre(), order::kTopMenu);
    addRoundButtons();
    addBossControls();
    addSideButtons();
    addStageStrip();
    addStatusPanels();
    if (userData->getOpenDragon())
        dragonLayer = addNode(*this, make<DragonInfoLayer>(*this), {.at = screenCentre(), .z = order::kPanel});
    addTabBar();
    lootLayer = addChild(make<Node>(), order::kLoot);
    battleMenu = addNode(*this, make<BattleMenu>(*this), {.at = screenCentre(), .z = order::kBottomMenu});
    battleMenu->registTapMenuList();
    addBoard();

    initUsingHammer();
    offerAwayReward();
    startTutorial();
    tellStartUpNews();
    updateFundsMultiplier();
    if (userData->stage >= kRebirthStage)
        updateAlarmIcon(kCubeTab, 1);

    listenToInput();
    scheduleUpdate();
    schedule(1.0f, [this](float dt) { dpsCheckUpdate(dt); });
    if (!NativeUtils::isSignedIn())
        NativeUtils::signIn();
    return true;
}

void BattleScene::addBoard() {
    board = addChild(create<BattleBoard>(), order::kBoard);
    board->battleScene = this;
    const Size screen = getContentSize();
    // Centres the 640 by 1024 playfield across the screen and aligns its top with the screen's: a
    // screen of 768 by 1100 gives the origin (64, 76).
    board->placeOrigin = {(screen.width - kPlayfield.width) / 2, screen.height - kPlayfield.height};
    board->boardPos = board->placeOrigin + board->placeOffset;
    board->setPosition(board->boardPos);
    board->addBossMonster();

    if (isBossStage)
        showStageMessage(StageMessage::BossArrival);
    else
        updateMessageString(localText(text::kLogStageBegins, userData->stage));
    if (isBossStage && !userData->dungeonMode())
        enlargeBosses();
    sendOutDragons();
}

void BattleScene::sendOutDragons() {
    for (int slot = 0; dragonLayer && slot < kDragonCount; ++slot) {
        const DragonSlot& dragon = userData->dragons[slot];
        const int kind = kFirstDragonFlyer + slot;
        const bool isFit = dragon.level > 0 && dragon.hp > 0 && dragon.repairTimer < 1;
        // A dragon already on the board is skipped, so a further call adds no second one of the
        // same kind.
        if (isFit && dragonLayer->isJoined[slot] && !board->getDragonFromIndex(kind))
            board->addJoinUnit(kind, true);
    }
}

void BattleScene::startTutorial() {
    const int step = userData->tutorialStep;
    // At the equip step itself the tutorial is built just while the archer is locked, that is at a
    // level below 0; once the archer is hired, that step no longer brings it up.
    if (step < kTutorialEquip || (step == kTutorialEquip && userData->unitLevel[heroRow(kArcher)] < 0)) {
        tutorialLayer = addNode(*this, make<TutorialLayer>(*this), {.at = screenCentre(), .z = order::kTutorial});
        scheduleOnce(1.0f, [this](float) { tutorialStartEvent(); });
    } else if (userData->vipDaysGranted < 1) {
        userData->tutorialStep = kTutorialOver;
    }
}

} // namespace game
