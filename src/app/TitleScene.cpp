/*
 * Builds the title screen and passes the player on from it. Set-up marks the title mode, listens
 * for the back key and adds backdrop, lettering and buttons, some of which fade in one after
 * another. The start button leads to the prologue or the battle, while the back key opens a
 * question whose answers either close it or lead to EndProcessScene. Both ways out drop the event
 * listeners before they replace the scene, and currentPop is set only while the question is up.
 */
#include "app/TitleScene.h"

#include "app/EndProcessScene.h"
#include "app/PrologueScene.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/KeyValueStore.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "popup/PopupLayer.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "state/GameConfig.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {
namespace {

constexpr std::string_view kPrologueDueSetting = "isPrologue";
constexpr float kWorldMapWidth = 1280;
constexpr float kPanSeconds = 20;

// Buttons take touches even before they are seen.
void appearAfter(float seconds, Node& node) {
    // The node is hidden at once, or it would show during the delay. With a delay of 1 it starts
    // to fade in at 1 s and is fully seen at 1.2 s.
    node.setOpacity(0);
    node.runAction(sequence(delay(seconds), fadeIn(0.2f)));
}

std::string_view localTitleImage(int language) {
    // An empty name means that the language has no lettering of its own, and addLettering then
    // adds no sprite for it.
    if (language == kKorean)
        return "titleLocal_kr.png";
    return language == kJapanese ? "titleLocal_jp.png" : "";
}

} // namespace

Handle<Scene> TitleScene::createScene() {
    return Scene::holding<TitleScene>("title");
}

bool TitleScene::init() {
    // PrologueScene takes this mode as the sign of the opening story, so it has to be set before
    // the start button can create that scene.
    UserData::getInstance()->sceneMode = kSceneModeTitle;
    keyListener = events().addListener({.keyReleased = [this](Key key) { onKeyReleased(key); }});

    spriteFrames().addSheet("ui/title.plist");
    addBackdrop();
    addLettering();
    addButtons();
    return true;
}

void TitleScene::addBackdrop() {
    const Size screen = getContentSize();
    Sprite* map = addSprite(*this, "title_worldMap.png", {.anchor = kLowerLeft, .z = 2});
    // The far end of the pan brings the map's right edge to the screen's right edge. On a screen
    // 720 wide the map slides to x = 720 - 1280 = -560 and back to 0, 20 s each way.
    map->runAction(forever(sequence(easeExponentialInOut(moveTo(kPanSeconds, {screen.width - kWorldMapWidth, 0})),
                                    easeExponentialInOut(moveTo(kPanSeconds, {0, 0})))));

    addSprite(*this, "titleBotBg.png", {.anchor = kLowerLeft, .z = 3, .scale = {20, 1}, .opacity = 180});
    addNode(*this, make<ParticleSystemQuad>("particle/titleParticle.plist"), {.at = screen.centre(), .z = 3});
}

void TitleScene::addLettering() {
    const Size screen = getContentSize();
    const Vec2 titlePlace{screen.width / 2, screen.height - 250};

    Sprite* title = addSprite(*this, "titleSpr.png", {.at = titlePlace, .z = 10});
    appearAfter(1.0f, *title);
    // The local lettering is a child of the title, so its place is measured from the title and not
    // from the screen. It starts to fade in just as the title's own fade ends, at 1.2 s.
    if (const std::string_view image = localTitleImage(dataManager->localType); !image.empty())
        appearAfter(1.2f, *addSprite(*title, image, {.anchor = kUpperRight, .at = {620, 26}, .z = 10}));

    addSprite(*this, "magicCircleSpr.png", {.at = titlePlace, .z = 9, .opacity = 180, .blend = Blend::Additive})
        ->runAction(forever(rotateBy(10, 360)));
    appearAfter(2.4f,
                *addSprite(*this, "copyright.png", {.anchor = kLowerCentre, .at = {screen.width / 2, 10}, .z = 10}));
    addLabel(*this, kVersionText,
             {.size = 20,
              .anchor = kUpperRight,
              .at = {screen.width - 20, screen.height - 30},
              .z = 10,
              .color = kBlack,
              .shadow = kNoShadow});
}

void TitleScene::addButtons() {
    const float middle = getContentSize().width / 2;
    Menu& menu = *addMenu(*this, {middle, 300}, 5);

    MenuItem* start = addButton(menu, {"tapSpr.png"}, handler(this, &TitleScene::menuStartCallback), {.at = {0, 80}});
    appearAfter(2.0f, *start);
    start->runAction(beckon());

    // The menu stands at the middle of the screen, so subtracting the middle puts this button 90
    // from the left edge at any width, and 300 - 150 = 150 up.
    appearAfter(2.2f, *addButton(menu, {"btn_more_n.png", "btn_more_s.png"},
                                 handler(this, &TitleScene::menuMoreGamesCallback), {.at = {90 - middle, -150}}));
}

void TitleScene::menuStartCallback(MenuItem* sender) {
    dataManager->reflashTextureMemory();
    playSound(kClickSound);
    // The transition takes half a second. Disabling the button and dropping the listeners keeps a
    // second tap or the back key from starting something else meanwhile.
    sender->setEnabled(false);
    events().removeAllEventListeners();

    // A setting that was never stored reads as true. It is cleared before the prologue opens, so
    // quitting halfway through the story does not bring it back at the next start.
    const bool isFirstStart = settings().getBool(kPrologueDueSetting, true);
    if (isFirstStart)
        settings().setBool(kPrologueDueSetting, false);
    director().replaceScene(isFirstStart ? PrologueScene::createScene() : BattleScene::createScene(), 0.5f);
}

void TitleScene::menuMoreGamesCallback() {
    playSound(kClickSound);
    device().openUrl(gameConfig().moreGamesLink);
}

void TitleScene::onKeyReleased(Key key) {
    if (key != Key::Back)
        return;
    playSound(kClickSound);
    if (currentPop) {
        // The back key also closes the question, but only once the popup reports itself ready;
        // until then the key does nothing more than click.
        if (currentPop->isReady)
            removePop();
        return;
    }
    const Handle<PopupLayer> question = PopupLayer::showPopLayer(
        localText(text::kAskQuit), localText(text::kCancel), localText(text::kOk),
        handler(this, &TitleScene::pop_cancelCallback), handler(this, &TitleScene::pop_endGameCallback), true, true);
    currentPop = addNode(*this, question, {.at = getContentSize().centre(), .z = 1000});
}

void TitleScene::pop_cancelCallback() {
    playSound(kClickSound);
    removePop();
}

void TitleScene::pop_endGameCallback() {
    removePop();
    events().removeAllEventListeners();
    audio().stopMusic();
    director().replaceScene(EndProcessScene::createScene(), 0.3f);
}

void TitleScene::removePop() {
    // The pointer is cleared before the popup is told to go, so a further call finds null and does
    // nothing, and the next back key asks afresh.
    if (currentPop)
        std::exchange(currentPop, nullptr)->removePopLayer();
}

} // namespace game
