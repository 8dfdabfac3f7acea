/*
 * Keeps at most one window in currentPopup: openPop closes the old one before it adds the new, and
 * removePop empties the slot. Questions and gifts go through openPop, while brief notices are
 * added straight to the scene and leave the open window alone.
 */
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/panels/TutorialLayer.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

namespace {

constexpr Color3B kNoticeColor{107, 218, 255};

} // namespace

// Nothing may replace the dungeon's result, which holds the only way back.
void BattleScene::openPop(const Handle<PopupLayer>& window, int drawOrder) {
    if (isBattleOver())
        return;
    // If this closes the start-up window, the held-back news is still told, a frame later, through
    // startUpWindowClosed.
    removePop();
    window->ownerScene = this;
    currentPopup = addNode(*this, window, {.at = screenCentre(), .z = drawOrder});
}

void BattleScene::removePop() {
    if (!currentPopup)
        return;
    // The slot is emptied before the window goes, so a nested call to removePop finds nothing to
    // close. Afterwards the pointer is only compared, not followed.
    PopupLayer* closing = std::exchange(currentPopup, nullptr);
    closing->removePopLayer();
    if (closing == startUpWindow)
        startUpWindowClosed();
}

void BattleScene::showSimplePop(std::string_view message, float seconds) {
    addNode(*this, PopupLayer::showPopLayer(message, seconds, kNoticeColor),
            {.at = screenCentre(), .z = order::kTopWindow});
}

void BattleScene::showConnectFailed() {
    showSimplePop(localText(text::kConnectFailed), kNoticeSeconds);
}

void BattleScene::showInfoPop(int id) {
    openPop(PopupLayer::showInfo(id, false, this), order::kWindow);
}

// Returns a reference, so a caller can both read and switch the flag.
bool& BattleScene::heroAutoFlag(int heroKind) {
    return heroAuto.at(heroRow(heroKind));
}

// Magic rows count from 1: row 1 is entry 0.
bool& BattleScene::magicAutoFlag(int magicRow) {
    return magicAuto.at(magicRow - 1);
}

void BattleScene::showRebirthPopup(int crystals) {
    openPop(PopupLayer::showRebirthPop(crystals, handler(this, &BattleScene::processRebirthCallback)),
            order::kTopWindow);
}

void BattleScene::announceVipGift() {
    // The days are cleared as they are read, so a later call doesn't announce the same gift again.
    // Callers check that no window is open first, since openPop would close it.
    const int days = std::exchange(userData->vipDaysGranted, 0);
    if (days < 1)
        return;
    openPop(
        PopupLayer::showPopLayer(localText(text::kVipGift, days, saturate(std::int64_t{kVipHammerHoursPerDay} * days),
                                           saturate(std::int64_t{kVipAirPlanesPerDay} * days)),
                                 localText(text::kOk), handler(this, &BattleScene::pop_cancelCallback), true),
        order::kWindow);
}

// A tutorial step covers the question's place and takes every tap there, so during one it opens above the step.
void BattleScene::askToGoToTitle() {
    const bool isTutorialShown = tutorialLayer && tutorialLayer->isShowingStep();
    openPop(PopupLayer::showPopLayer(localText(text::kAskGoToTitle), localText(text::kCancel), localText(text::kOk),
                                     handler(this, &BattleScene::pop_cancelCallback),
                                     handler(this, &BattleScene::pop_goToTitleCallback), true, true),
            isTutorialShown ? order::kTopWindow : order::kTitleQuestion);
}

// Shared by several windows: it closes whichever is current.
void BattleScene::pop_cancelCallback() {
    playSound(kClickSound);
    removePop();
}

void BattleScene::pop_goToTitleCallback() {
    playSound(kClickSound);
    removePop();
    goToTitle();
}

} // namespace game
