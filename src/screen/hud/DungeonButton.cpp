#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/panels/OptionLayer.h"
#include "state/LocalTime.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kSecondsBetweenOpenings = 3 * kHour;
constexpr int kSecondsAnnounced = kHour;

} // namespace

void BattleScene::tickDungeonCountdown() {
    if (!userData->serverTimeReceived)
        return;
    int& countdown = userData->dungeonCountdown;
    if (countdown > 0)
        --countdown;
    if (!userData->canPayDungeon() || isRewardBoxShown)
        return;

    if (countdown > 0) {
        if (countdown < kSecondsAnnounced && !dungeonButton->isEnabled())
            updateDungeonEnterPop(countdown);
        return;
    }
    updateDungeonEnterPop(0);

    // An opening that falls due inside the dungeon waits for the player's return.
    if (!userData->dungeonMode()) {
        dungeonButton->setEnabled(true);
        countdown = kSecondsBetweenOpenings;
    }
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
    openPop(PopupLayer::showEnterDungeonPop(), order::kTopWindow);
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
