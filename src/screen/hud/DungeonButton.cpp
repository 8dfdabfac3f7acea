#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/panels/OptionLayer.h"
#include "state/LocalTime.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kSecondsAnnounced = kHour;

} // namespace

void BattleScene::tickDungeonCountdown() {
    userData->tickDungeonDoor(!isRewardBoxShown);
    if (userData->serverTimeReceived)
        showDungeonDoor();
}

// The door as the player's state has it, to those who can pay: open, or announced in the last hour before it opens. It
// rests while its offer is open, and stays as it stands behind the reward box.
void BattleScene::showDungeonDoor() {
    if (!userData->canPayDungeon() || isRewardBoxShown)
        return;
    const bool isOpen = userData->isDungeonDoorOpen();
    dungeonButton->setEnabled(isOpen);
    const bool isOfferOpen = currentPopup && currentPopup == dungeonOffer.get();
    const int countdown = userData->getDungeonCountdown();
    if (isOpen ? !isOfferOpen : countdown < kSecondsAnnounced)
        updateDungeonEnterPop(isOpen ? 0 : countdown);
}

void BattleScene::showDungeonEnterPop(bool show) {
    isDungeonShown = show;
    slideSideButton(*dungeonButton, show, 0);
}

void BattleScene::updateDungeonEnterPop(int seconds) {
    if (!isDungeonShown)
        showDungeonEnterPop(true);
    dungeonTimeLabel->setString(seconds > 0 ? fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute) : "");
}

void BattleScene::enterDungeonCallback() {
    if (dataManager->paused)
        return;
    const Handle<PopupLayer> offer = PopupLayer::showEnterDungeonPop();
    dungeonOffer = offer;
    openPop(offer, order::kTopWindow);
    showDungeonEnterPop(false);
}

// The prize is the player's from the blow that fells the last boss (the board wins it then), and the windows only show
// it. Once won, neither the time running out nor the button can lose it while the boss falls.
void BattleScene::dragonDungeonResult(bool won) {
    if (isBattleOver())
        return;
    const DungeonPrize* prize = won ? userData->winDungeon() : nullptr;
    if (won ? !prize : !userData->loseDungeon())
        return;
    optionLayer->removePop(); // A finger resting on its way to the title would leave the dungeon undecided.
    openPop(prize ? PopupLayer::showDungeonClearPop(*prize) : PopupLayer::showDungeonLosePop(), order::kTopWindow);
    board->state = BoardState::Stopped;
    board->allUnitsToIdlAction();
}

} // namespace game
