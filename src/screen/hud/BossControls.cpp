#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/Widgets.h"
#include "state/NativeUtils.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float kBossScale = 1.5f;
constexpr Color3B kBossTint{255, 200, 164};
constexpr int kFingerOpacity = 180;

} // namespace

void BattleScene::addBossControls() {
    bossExitButton = addButton(*topMenu, {"btn_exit_n.png"}, handler(this, &BattleScene::bossExitCallback),
                               {.anchor = kLowerCentre, .at = {170, -60}});
    sinkWhenPressed(*bossExitButton);
    bossExitLabel = addLabel(
        *bossExitButton, "",
        {.size = 18, .at = bossExitButton->getContentSize().centre() + Vec2{0, 2}, .z = 2, .color = kAmountGold});

    const Vec2 gaugeAt = topCentre() + Vec2{0, -70};
    fingerArrow =
        addSprite(*this, "fingerArrow.png", {.at = gaugeAt + Vec2{200, 0}, .z = order::kTopMenu, .rotation = -40});
    fingerArrow->runAction(forever(sequence(moveBy(0.5f, {20, -20}), moveBy(0.5f, {-20, 20}))));

    const Sprite* track =
        addSprite(*this, "rank_gaugeBar.png", {.at = gaugeAt, .z = order::kTopMenu, .color = {30, 30, 30}});
    bossGauge = addSprite(
        *this, "rank_gaugeBar.png",
        {.anchor = kMiddleRight, .at = gaugeAt + Vec2{track->getContentSize().width / 2, 0}, .z = order::kTopMenu + 1});
    bossTimeLabel = addLabel(
        *this, "", {.size = 12, .anchor = kMiddleLeft, .at = gaugeAt + Vec2{110, 0}, .z = order::kTopMenu + 1});
    showBossControls();
}

void BattleScene::showBossControls() {
    bossExitButton->setVisible(isBossStage);
    bossExitLabel->setString(localText(isBossSkipped ? text::kFightBoss : text::kGiveUp));
    fingerArrow->setOpacity(isBossSkipped ? kFingerOpacity : 0);
    bossGauge->setVisible(isBossStage && !isBossSkipped);
    bossTimeLabel->setVisible(isBossStage && !isBossSkipped);
    showBossTime();
}

void BattleScene::showBossTime() {
    const float seconds = std::max(0.0f, bossTimeLeft);
    bossGauge->setScaleX(seconds / bossTimeTotal);
    bossTimeLabel->setString(fmt::format("{:.1f} sec", seconds));
}

// A stage's boss has its full time whenever it comes, by the one rule; the dungeon's has what its hour has left.
void BattleScene::resetBossTime() {
    const bool inDungeon = userData->dungeonMode();
    bossTimeTotal = inDungeon ? kDungeonSeconds : static_cast<float>(bossSeconds(userData->cubes[kCubeBossTime].level));
    bossTimeLeft = inDungeon ? userData->dungeonSecondsLeft() : bossTimeTotal;
}

void BattleScene::enlargeBosses() {
    for (Unit* enemy : board->enemies) {
        if (!enemy->alive)
            continue;
        enemy->setScale(kBossScale);
        enemy->bodySprite->setColor(kBossTint);
    }
}

void BattleScene::spendBossTime(float seconds) {
    if (!isBossStage || isBossSkipped)
        return;
    // The dungeon's hour is the trip's, and goes on from where it was after a way out and back in.
    bossTimeLeft = userData->dungeonMode() ? userData->spendDungeonTime(seconds) : bossTimeLeft - seconds;
    showBossTime();
    if (bossTimeLeft > 0 || isBossFelled())
        return;
    if (userData->dungeonMode())
        dragonDungeonResult(false);
    else
        failBoss();
}

void BattleScene::failBoss() {
    isBossSkipped = true;
    farmStage = 1;
    board->clearAllunits();
    board->clearAllBoss();
    showStageMessage(StageMessage::BossFailed);
    updateStageInfo();
    updateAchieveObj(kAchieveBossTimeOuts, 1);
    NativeUtils::unlockAchievement(online::kBossTimedOut);
}

// A boss whose hit points reached nothing is beaten, although it reels for a moment before it falls and its wave ends.
bool BattleScene::isBossFelled() const {
    return !isBossSkipped && board->getAliveEnemyCount() == 0;
}

void BattleScene::bossExitCallback() {
    // A finger can lift from the button just after the boss has died, or while it falls.
    if (dataManager->paused || !isBossStage || isBossFelled())
        return;
    if (userData->dungeonMode()) {
        dragonDungeonResult(false);
        return;
    }
    farmStage = 1;
    isBossSkipped = !isBossSkipped;
    board->clearAllBoss();
}

} // namespace game
