/*
 * Shows one tutorial step at a time: setEventIndex() places the box, backdrop and highlight, a
 * timer types the message, and touchCallBack() puts it all away once typing is done. The state
 * goes from Typing to TypedOut and back with the next message. Progress is kept in UserData as
 * tutorialStep, so a later start resumes from it. The options panel is kept closed while a message
 * is being typed.
 */
#include "screen/panels/TutorialLayer.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/text/Utf16.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/SlidingPanel.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {
namespace {

constexpr float kTypingInterval = 0.05f;

} // namespace

TutorialLayer::TutorialLayer(BattleScene& scene) : battleScene(&scene) {
    spriteFrames().addSheet(kScreenSheet);
    touchBlocker = addTouchBlocker(*this, 100, handler(this, &TutorialLayer::touchCallBack));
    messageBox = addSprite(*this, "tutorialBox.png", {.at = kParkedAbove, .z = 3, .opacity = 180});
    messageLabel = addLabel(*messageBox, "",
                            {.size = 18,
                             .box = centredIn({600, 124}),
                             .at = messageBox->getContentSize().centre(),
                             .z = 1,
                             .shadow = {{1, -1}, 0}});
    tapDmgSprite = addHighlight("tapDmgSpr.png", 180);
    highlightBox = addHighlight("tutorialBox2.png", kOpaque);
    highlightBox2 = addHighlight("tutorialBox3.png", kOpaque);
    // Runs for the layer's whole life; messageInterval() returns at once when there is nothing to
    // type.
    schedule(kTypingInterval, [this](float) { messageInterval(); });
}

Sprite* TutorialLayer::addHighlight(std::string_view image, int opacity) {
    Sprite* highlight = addSprite(*this, image, {.z = 4, .opacity = opacity, .visible = false});
    spriteToScaleAction(*highlight);
    return highlight;
}

void TutorialLayer::spriteToScaleAction(Sprite& highlight) {
    highlight.runAction(beckon());
}

void TutorialLayer::setEventIndex(int step) {
    struct Highlight {
        Sprite* TutorialLayer::*sprite;
        Vec2 at;
    };
    // Entry 0 belongs to kTutorialTap, and the order must follow the steps. Positions are fixed on
    // the screen, measured from its centre, and several steps share one sprite.
    static constexpr std::array<Highlight, kTutorialHire> kHighlights{{
        {&TutorialLayer::tapDmgSprite, {0, 200}},     // The monsters.
        {&TutorialLayer::highlightBox, {243, -60}},   // The tap hammer's level.
        {&TutorialLayer::highlightBox, {243, -146}},  // The first hero's level,
        {&TutorialLayer::highlightBox, {94, -146}},   // its summons
        {&TutorialLayer::highlightBox2, {-87, -146}}, // and its equipment.
        {&TutorialLayer::highlightBox, {94, -240}},   // The second hero's hire.
    }};

    // Clears the previous step first, or its highlight would stay visible beside the new one.
    putAway();
    isStepDone = false;
    closeOptions();
    messageBox->setPosition({0, dataManager->designHeight / 2 - 80});
    touchBlocker->setPosition({0, 0});
    userData->tutorialStep = step;
    if (step < kTutorialTap || step > kTutorialHire)
        return;

    updateMessageString(localText(text::kTutorialSteps[step]));
    const Highlight& highlight = kHighlights[step - kTutorialTap];
    (this->*highlight.sprite)->setPosition(highlight.at);
    (this->*highlight.sprite)->setVisible(true);
    // After the first step the highlights point into the hero list, so that tab must be open and
    // scrolled to its start for them to fit.
    if (step > kTutorialTap)
        battleScene->selectTutorialPosition();
}

// The backdrop's position is the state itself: anything that hides a step must park it at exactly
// kParkedAbove.
bool TutorialLayer::isShowingStep() const {
    return touchBlocker->getPosition() != kParkedAbove;
}

// Drops whatever was being typed. The text appears from the next tick on.
void TutorialLayer::updateMessageString(const std::string& message) {
    messageLabel->setString("");
    typedMessage.clear();
    fullMessage = toUtf16(message);
    messageState = MessageState::Typing;
}

void TutorialLayer::messageInterval() {
    if (messageState != MessageState::Typing)
        return;
    // False means that nothing was left to type, so taps are accepted one tick after the last
    // character appears.
    if (!typeNextUnit(typedMessage, fullMessage)) {
        messageState = MessageState::TypedOut;
        return;
    }
    messageLabel->setString(toUtf8(typedMessage));
    playSound(kTypeSound);
    // Repeated on each typing tick, so options opened in the middle of a message are closed again.
    closeOptions();
}

void TutorialLayer::touchCallBack() {
    if (messageState != MessageState::TypedOut)
        return;
    putAway();
    // Level-up and summon lead straight to the next message. The tap and equipment steps just
    // clear the screen and keep their number, and anything after equipment ends the tutorial.
    const int step = userData->tutorialStep;
    if (step == kTutorialLevelUp || step == kTutorialSummon)
        setEventIndex(step + 1);
    else if (step > kTutorialEquip)
        userData->tutorialStep = kTutorialOver;
    isStepDone = true;
}

void TutorialLayer::putAway() {
    messageBox->setPosition(kParkedAbove);
    touchBlocker->setPosition(kParkedAbove);
    for (Sprite* highlight : {tapDmgSprite, highlightBox, highlightBox2})
        highlight->setVisible(false);
    messageLabel->setString("");
}

void TutorialLayer::closeOptions() {
    // The test is needed: sliding out a box that is already hidden would first bring it down to
    // the overshoot point, in full view.
    if (battleScene->optionLayer->isShowPop)
        battleScene->optionLayer->showOptionPop(false);
}

void BattleScene::tutorialStartEvent() {
    // Progress from before the first step is raised to kTutorialTap; later progress is taken as it
    // is.
    tutorialLayer->setEventIndex(std::max<int>(userData->tutorialStep, kTutorialTap));
}

void BattleScene::selectTutorialPosition() {
    // Goes through the tab's own callback, as if the player had tapped it.
    menuTapCallback(tabButtons[kHeroTab]);
    battleMenu->tapMenuLists[kHeroTab]->setPositionY(0);
}

} // namespace game
