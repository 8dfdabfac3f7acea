/*
 * Keeps the achievement counters in step with the player's progress and hands out rewards.
 * standingOf divides the counters into two sorts: those that mirror a level or a count are
 * overwritten, and the others add up what they are told. The grant methods change the player's
 * state first and then refresh the panels. A VIP claim runs in two parts, the gifts at once and
 * the ticket after a wait.
 */
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/LocalTime.h"

#include <algorithm>
#include <optional>
#include <span>

namespace game {

namespace {

constexpr float kVipReplyWait = 1.0f;

int countOwned(std::span<const int> levels) {
    // Level 0 does not count as owned either: levels -1, 0 and 3 give 1.
    return saturate(std::ranges::count_if(levels, [](int level) { return level > 0; }));
}

// A hero who is still locked counts as -1.
int sumOf(std::span<const int> levels) {
    // The -1 is not filtered out: levels 5, -1 and 3 give 7.
    int sum = 0;
    for (const int level : levels)
        sum = saturatingAdd(sum, level);
    return sum;
}

// Where a counter that follows a level or a count stands. Nothing for one that adds up what it is told.
std::optional<int> standingOf(int type, const UserData& player) {
    const std::span<const int> heroes = std::span(player.unitLevel).first(kHeroCount);
    switch (type) {
    case kAchieveHammerLevel: return player.unitLevel[kTapHammerRow];
    case kAchieveHeroLevel: return std::ranges::max(heroes);
    case kAchieveHeroLevelSum: return sumOf(heroes);
    case kAchieveHeroesHired: return countOwned(heroes);
    case kAchieveMagicUnlocked: return countOwned(player.magicLevel);
    case kAchieveStage: return player.stage;
    default: return std::nullopt;
    }
}

} // namespace

void BattleScene::updateAchieveObj(int type, int value) {
    // Without a row on the achievement tab the value is dropped, not stored for later.
    TapMenuObj* row = battleMenu->findRow(kAchievementTab, type);
    if (!row)
        return;
    const int before = userData->getAchieveValue(type);
    // The standing serves here just to tell the sort of counter. What gets stored is the value
    // passed in, so for a mirrored counter the caller has to pass the whole standing, not a
    // difference.
    const int after =
        standingOf(type, *userData) ? userData->setAchieveValue(type, value) : userData->addAchieveValue(type, value);
    if (after != before)
        row->updateAchieve();
}

void BattleScene::reportStanding(int type) {
    if (const std::optional<int> standing = standingOf(type, *userData))
        updateAchieveObj(type, *standing);
}

void BattleScene::checkUnitLevelAchieve() {
    reportStanding(kAchieveHeroLevel);
    reportStanding(kAchieveHeroLevelSum);
}

void BattleScene::collectFunds(double amount) {
    userData->collect({.funds = amount});
    showCollected(kAchieveFundsCollected);
}

void BattleScene::collectOrbs(double amount) {
    userData->collect({.orbs = amount});
    showCollected(kAchieveOrbsCollected);
}

void BattleScene::showCollected(int type) {
    if (TapMenuObj* row = battleMenu->findRow(kAchievementTab, type))
        row->updateAchieve();
}

void BattleScene::grantAirPlanes(int count) {
    userData->addAirPlaneCount(count);
    alignStateInfoBG();
    updateAirPlaneInfo();
}

void BattleScene::grantHammerTime(int seconds) {
    addHammerTime(seconds);
    alignStateInfoBG();
    updateHammerInfo();
}

// The days are the player's from the claim, but their ticket is counted from the server's time, which is asked for now
// and has come a second later.
void BattleScene::claimVipDays(int days) {
    const VipGift gift = userData->claimVipDays(days);
    if (gift.hammerSeconds > 0)
        grantHammerTime(gift.hammerSeconds);
    if (gift.airPlanes > 0)
        grantAirPlanes(gift.airPlanes);
    userData->HttpSend(kTimeRequest, {}, kReplyTimeForVip);
    scheduleOnce(kVipReplyWait, [this](float) { ticketClaimedVipDays(); });
}

void BattleScene::ticketClaimedVipDays() {
    // leave() calls this too, because it stops the timer that claimVipDays has started; a claim
    // made in the last second before leaving still gets its turn that way. When no days are added,
    // the refresh and the save are skipped.
    if (!userData->addClaimedDaysToTicket())
        return;
    updateVIPInfo();
    alignStateInfoBG();
    userData->saveGame();
}

void BattleScene::updateLevelAllUnits(int levels) {
    battleMenu->tapMenuLists[kHeroTab]->updateLevelAllUnits(levels);
}

void BattleScene::updateLevelHammer(int levels) {
    battleMenu->hammerObj->updateLevelHammer(levels);
}

void BattleScene::updateCubeObj() {
    battleMenu->crystalObj->updateCubeObj();
}

} // namespace game
