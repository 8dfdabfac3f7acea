/*
 * Builds the options box once, with empty captions that changeLocalString() fills, and answers its
 * buttons. Sound switches change the flags in DataManager and store them at once, while the title
 * and language buttons first open a window, tracked in currentPop, whose own buttons call back
 * here. The pause lives here too, although its button belongs to the battle scene. Box and pause
 * keep out of each other's way: the box cannot open during a pause, and a pause cannot begin while
 * the box is down.
 */
#include "screen/panels/OptionLayer.h"

#include "engine/core/KeyValueStore.h"
#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/scene/Director.h"
#include "popup/PopupLayer.h"
#include "popup/WindowParts.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/Relabel.h"
#include "screen/panels/TutorialLayer.h"
#include "state/GameConfig.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <algorithm>

namespace game {
namespace {

constexpr Color3B kVersionColor{211, 198, 155};
constexpr Color3B kLanguageNameColor{211, 180, 106};
constexpr int kPauseDimOpacity = 180;
constexpr int kWindowZ = 1000;

// Open, or still sliding out.
bool holdsWindow(const Node& parent) {
    // Looks at direct children alone, so each node that windows are added to needs its own call.
    return std::ranges::any_of(parent.getChildren(), [](const Node* child) {
        const auto* window = dynamic_cast<const PopupLayer*>(child);
        return window && window->blocksTouches();
    });
}

} // namespace

OptionLayer::OptionLayer(BattleScene& scene) : SlidingPanel(scene) {
    // This heading and the version are fixed texts in the number font. No pointer to them is kept,
    // and a change of language leaves them alone.
    addLabel(*optionBox, "Option", kNumberFont, {.size = 30, .anchor = kLowerLeft, .at = {15, 468}, .z = 6});
    addLabel(*optionBox, kVersionText, kNumberFont,
             {.size = 20, .anchor = kLowerRight, .at = {490, 468}, .z = 6, .color = kVersionColor});
    addSettings();
    titleLabel = addWideButton(kHalfBar, {-124, -2}, &OptionLayer::toTitleCallback, Caption::OneLine);
    mailLabel = addWideButton(kHalfBar, {124, -2}, &OptionLayer::mailCallback, Caption::Wrapped);
    reviewLabel = addWideButton(kHalfBar, {-124, -98}, &OptionLayer::reviewCallback, Caption::Wrapped);
    moreLabel = addWideButton(kHalfBar, {124, -98}, &OptionLayer::moreCallback, Caption::Wrapped);
    closeLabel = addWideButton(kFullBar, {0, -194}, &OptionLayer::hiddenOptionPop, Caption::OneLine);
    addPauseNotice();
    // Must come last: relabel() skips null labels, so one created after this call would stay empty
    // until the next change of language.
    changeLocalString();
}

void OptionLayer::addSettings() {
    const auto addCaption = [this](Vec2 at) {
        return addLabel(*optionBox, "", {.size = 20, .anchor = kLowerLeft, .at = at, .z = 6});
    };
    bgmLabel = addCaption({15, 404});
    seLabel = addCaption({260, 404});
    langLabel = addCaption({15, 344});

    bgmToggle = addSoundSwitch(-76, dataManager->bgmOn, &OptionLayer::changeBGMCallback);
    seToggle = addSoundSwitch(178, dataManager->seOn, &OptionLayer::changeSECallback);

    MenuItem* language = addButton(*boxMenu, {"btn_language_n.png", "btn_language_s.png"},
                                   whileShown(handler(this, &OptionLayer::changeLangCallback)),
                                   {.anchor = kLowerRight, .at = {238, 84}});
    langNameLabel = addLabel(
        *language, "",
        {.size = 20, .at = language->getContentSize().centre() + Vec2{0, 2}, .z = 6, .color = kLanguageNameColor});
}

// A switch has flipped by the time it calls back, so it acts even when the box is leaving.
MenuItemToggle* OptionLayer::addSoundSwitch(float x, bool isOn, Press press) {
    MenuItemToggle* toggle =
        addToggle(*boxMenu, {"toggle_sound_on.png"}, {"toggle_sound_off.png"}, handler(this, press), {.at = {x, 158}});
    // Index 0 is the "on" picture, the first one given to addToggle(). Starting from the stored
    // flag matters, because the callbacks flip that flag without reading the toggle.
    toggle->setSelectedIndex(isOn ? 0 : 1);
    return toggle;
}

// Returns the button's caption.
TextLabel* OptionLayer::addWideButton(const ButtonImages& images, Vec2 at, Press press, Caption caption) {
    MenuItem* button = addButton(*boxMenu, images, whileShown(handler(this, press)), {.at = at});
    const Size size = button->getContentSize();
    // A one-line caption gets an empty box and so is not confined to the button.
    const TextBox box = caption == Caption::Wrapped ? centredIn(size) : TextBox{};
    return addLabel(*button, "", {.size = 20, .box = box, .at = size.centre(), .z = 6});
}

// The notice hangs from the layer and not from the box, so it can be seen while the box waits
// above the screen. With a design height of 960 it sits 240 above the centre.
void OptionLayer::addPauseNotice() {
    const Vec2 place{0, dataManager->designHeight * 0.25f};
    pauseDim = addSprite(*this, "blackBG.png", {.at = place, .z = 99, .scale = {10, 0.4f}, .opacity = 0});
    pauseLabel = addLabel(*this, "", {.size = 24, .at = place, .z = 100, .opacity = 0});
}

// Runs at construction and again after each change of language. A new caption in this panel needs
// a line here, since its label is created empty.
void OptionLayer::changeLocalString() {
    relabel(bgmLabel, text::kMusic);
    relabel(seLabel, text::kEffects);
    relabel(langLabel, text::kLanguage);
    relabel(langNameLabel, text::kLanguageNames[dataManager->localType]);
    relabel(closeLabel, text::kClose);
    relabel(titleLabel, text::kGoToTitle);
    relabel(mailLabel, text::kMail);
    relabel(reviewLabel, text::kReview);
    relabel(moreLabel, text::kMoreGames);
    relabel(pauseLabel, text::kPaused);
}

// Hiding is always let through. The slide is made of actions, which would not move while the
// director is paused, so a box opened then would hang above the screen.
void OptionLayer::showOptionPop(bool show) {
    if (!show || !isPause)
        slideBox(show);
}

// The same button opens and closes the box. A lock by the battle scene leaves just the click.
void OptionLayer::showOptionPopCallback() {
    playSound(kClickSound);
    if (!battleScene->isOptionLock)
        showOptionPop(!isShowPop);
}

void OptionLayer::hiddenOptionPop() {
    playSound(kClickSound);
    showOptionPop(false);
}

void OptionLayer::pauseCallback() {
    playSound(kClickSound);
    // While paused, the first test already gives false, so a tap always resumes and mayPause() is
    // not asked. While running, a refusal also gives false and the game simply runs on.
    if (!battleScene->isOptionLock)
        setPaused(!isPause && mayPause());
    // The toggle has flipped itself with the tap. Setting it from isPause puts the picture right
    // when the pause was locked or refused.
    battleScene->pauseToggle->setSelectedIndex(isPause ? 1 : 0);
}

// Whatever covers the screen would stand still over the pause button, and nothing could end the pause.
bool OptionLayer::mayPause() const {
    // Either layer may be null, which counts as not in the way. Windows are looked for under this
    // layer and under the scene, as both can hold them.
    const DragonInfoLayer* dragons = battleScene->dragonLayer;
    const TutorialLayer* tutorial = battleScene->tutorialLayer;
    return !isShowPop && !holdsWindow(*this) && !holdsWindow(*battleScene) && !(dragons && dragons->isShowPop) &&
           !(tutorial && tutorial->isShowingStep());
}

// Keeps isPause, the copy in DataManager and the director in step, so a pause should not be set
// anywhere else. The notice changes by opacity at once, because a fade would stand still with the
// other actions.
void OptionLayer::setPaused(bool paused) {
    isPause = dataManager->paused = paused;
    pauseLabel->setOpacity(paused ? kOpaque : 0);
    pauseDim->setOpacity(paused ? kPauseDimOpacity : 0);
    if (paused)
        director().pause();
    else
        director().resume();
}

void OptionLayer::changeBGMCallback() {
    playSound(kClickSound);
    dataManager->bgmOn = !dataManager->bgmOn;
    settings().setBool(kMusicOnSetting, dataManager->bgmOn);
    // Switching off sets the volume to 0 and does not stop the music.
    audio().setMusicVolume(dataManager->bgmOn ? dataManager->bgmVolume : 0);

    // Music that was switched off stays paused when the game comes back from the background.
    if (dataManager->bgmOn)
        audio().resumeMusic();
}

void OptionLayer::changeSECallback() {
    dataManager->seOn = !dataManager->seOn;
    settings().setBool(kEffectsOnSetting, dataManager->seOn);
    // Played after the flip, so the click already falls under the new setting.
    playSound(kClickSound);
}

void OptionLayer::mailCallback() {
    playSound(kClickSound);
    NativeUtils::sendEmail(gameConfig().supportMail);
}

void OptionLayer::reviewCallback() {
    playSound(kClickSound);
    device().openUrl(gameConfig().reviewLink);
}

void OptionLayer::moreCallback() {
    playSound(kClickSound);
    device().openUrl(gameConfig().moreGamesLink);
}

void OptionLayer::toTitleCallback() {
    openPop(PopupLayer::showPopLayer(localText(text::kAskGoToTitle), localText(text::kCancel), localText(text::kOk),
                                     handler(this, &OptionLayer::pop_cancelCallback),
                                     handler(this, &OptionLayer::pop_goToTitleCallback), true, true));
}

void OptionLayer::changeLangCallback() {
    openPop(PopupLayer::showChangeLocal(handler(this, &OptionLayer::pop_cancelCallback),
                                        handler(this, &OptionLayer::pop_changeLocalCallback)));
}

// One window at a time: the old one is sent off before the new one takes its place in currentPop.
// The old one may still be sliding out beneath it.
void OptionLayer::openPop(const Handle<PopupLayer>& window) {
    playSound(kClickSound);
    removePop();
    currentPop = addChild(window, kWindowZ);
}

void OptionLayer::removePop() {
    // The pointer is cleared before the window is told to go, so a second call finds null and does
    // nothing. From then on, a window that is still leaving is found by holdsWindow() and not
    // through currentPop.
    if (currentPop)
        std::exchange(currentPop, nullptr)->removePopLayer();
}

void OptionLayer::pop_cancelCallback() {
    playSound(kClickSound);
    removePop();
}

void OptionLayer::pop_goToTitleCallback() {
    removePop();
    battleScene->pop_goToTitleCallback();
}

// The window starts closing first, so that the change leaves it in its own language and font while it slides out.
void OptionLayer::pop_changeLocalCallback() {
    playSound(kClickSound);
    // Has to be read before removePop(), which clears currentPop.
    const int picked = currentPop->popValue;
    removePop();
    // Picking the current language just closes the window. Otherwise the switch comes first, since
    // the relabelling reads the language and the fontReload flag that it sets.
    if (picked != dataManager->localType) {
        switchLanguage(picked);
        battleScene->changeLocalString();
    }
}

} // namespace game
