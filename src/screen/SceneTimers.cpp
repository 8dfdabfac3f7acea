/*
 * Runs the battle's two recurring updates. update counts play time, moves the tutorial on,
 * recounts the field and then refreshes the menu. dpsCheckUpdate drives the dungeon door, the
 * damage average, the clock, the bless and the hammer. Both stop early once the battle is over.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuObj.h"
#include "screen/panels/TutorialLayer.h"
#include "state/NativeUtils.h"

#include <numeric>

namespace game {

namespace {

constexpr int kDpsWindowSeconds = 100;

// The tutorial points at each of its first two purchases once the player can afford it.
constexpr double kFundsForHammerStep = 100;
constexpr double kFundsForLevelUpStep = 550;

} // namespace

void BattleScene::update(float dt) {
    if (isBattleOver())
        return;
    userData->countPlayTime(dt);
    if (userData->getWarFunds() >= kFundsForHammerStep)
        advanceTutorial(kTutorialTap, kTutorialHammer);
    if (userData->getWarFunds() >= kFundsForLevelUpStep)
        advanceTutorial(kTutorialHammer, kTutorialLevelUp);

    countFieldUnits();
    if (currentPopup && currentPopup->isInvenActive)
        currentPopup->greyUnaffordableItems();
    battleMenu->refresh();
}

// Called on every update, so it acts only while the player stands exactly at `from` and has
// finished that step. With 600 funds both calls in update pass their price check, yet the level-up
// step still waits for the hammer step.
void BattleScene::advanceTutorial(TutorialStep from, TutorialStep to) {
    if (userData->tutorialStep == from && tutorialLayer && tutorialLayer->isStepDone)
        tutorialLayer->setEventIndex(to);
}

// Counts from zero each time. Living units of other kinds raise only aliveFieldUnits.
void BattleScene::countFieldUnits() {
    battleMenu->aliveUnitCount.fill(0);
    board->mopCount = 0;
    board->machineCount = 0;
    aliveFieldUnits = 0;
    for (const Unit* unit : board->fieldUnits) {
        if (!isLiving(unit))
            continue;
        ++aliveFieldUnits;
        if (isHeroKind(unit->kind))
            ++battleMenu->aliveUnitCount[heroRow(unit->kind)];
        else if (unit->kind == kBowSkeleton)
            ++board->mopCount;
        else if (unit->kind == kBattleMachine)
            ++board->machineCount;
    }
}

// The door's countdown comes before the check, so it goes on after the battle is over.
void BattleScene::dpsCheckUpdate(float dt) {
    tickDungeonCountdown();
    if (isBattleOver())
        return;
    measureDps();

    userData->moveClockOn(dt);
    tickBless();
    tickHammer();
}

// Each call adds one sample, so the result is damage per second only if this runs once a second.
// Early on it divides by the ticks so far: samples 50, 70 and 60 with dpsTicks at 3 give 60.
void BattleScene::measureDps() {
    if (std::ssize(dpsSamples) == kDpsWindowSeconds)
        dpsSamples.pop_front();
    // Taking the damage also resets it, so no hit counts in two samples.
    dpsSamples.push_back(std::exchange(board->damageToEnemies, 0));
    const std::int64_t damage = std::accumulate(dpsSamples.begin(), dpsSamples.end(), std::int64_t{0});
    const double dps = static_cast<double>(damage) / std::min(dpsTicks, kDpsWindowSeconds);
    ++dpsTicks;

    battleMenu->hammerObj->statLabel2->setString(BattleBoard::convertNumber(dps));
    userData->dps = saturate(dps);
    if (dps > userData->getMaxDPS()) {
        userData->setMaxDPS(userData->dps);
        NativeUtils::submitScore(online::kDpsLeaderboard, userData->dps);
    }
}

} // namespace game
