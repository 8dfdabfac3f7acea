/*
 * Runs the achievement rows and the button that claims them all. showAchievementGoal loads the
 * level, goal and reward, and updateAchieve compares the player's value with that goal and paints
 * the row. isOpened means that a reward is waiting: it guards the claim and keeps each
 * announcement and badge count to one per goal. A claim pays, raises the level, loads the next
 * goal and then checks the row afresh.
 */
#include "battle/BattleBoard.h"
#include "engine/actions/Actions.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

struct RewardLook {
    RewardKind kind;
    std::string_view icon;
    std::string_view suffix;
};

// Each reward type an achievement can have needs an entry here, because rewardLookOf uses the
// search result without testing for a miss.
constexpr std::array<RewardLook, 5> kRewardLooks{{
    {kRewardWarFunds, kFundsIcon, ""},
    {kRewardOrbs, kOrbsIcon, ""},
    {kRewardAirPlanes, "add_airPlane.png", ""},
    {kRewardHammerTime, "add_hammer.png", " Sec"},
    {kRewardVipDays, "add_vip.png", " Day"},
}};

const RewardLook& rewardLookOf(int achievement) {
    return *std::ranges::find(kRewardLooks, UserData::getAchieveRewardType(achievement), &RewardLook::kind);
}

} // namespace

void TapMenuObj::buildAchievement() {
    Sprite& bar = *menuBar;
    addFace("face_quest.png", 2);
    lockSprite = addSprite(bar, "completeSpr.png", {.at = {130, 60}, .z = 6});
    lockSprite->runAction(forever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 0.9f))));
    nameLabel = addLabel(bar, "",
                         {.size = 20,
                          .thaiSize = 18,
                          .box = {{360, 42}, Align::Left, VerticalAlign::Centre},
                          .anchor = kLowerLeft,
                          .at = {198, 60},
                          .z = 4});
    addStars(44);
    statLabel1 = addLabel(
        bar, "", {.size = 16, .anchor = kLowerLeft, .at = {198, 8}, .z = 4, .color = kStatAmber, .shadow = kNoShadow});
    addGaugeBar();
    addUpgradeButton({240, 2}, rewardLookOf(menuIndex).icon, text::kClaim, handler(this, &TapMenuObj::rewardCallback));
    // Has to run before isOpened is worked out, since it fills in menuLevel and cooltimeMax.
    showAchievementGoal();

    // A reward that was reached in an earlier scene counts on the badge, but is not announced again.
    isOpened = menuLevel < kAchievementLevels && userData->getAchieveValue(menuIndex) >= cooltimeMax;
    if (isOpened)
        battleScene->updateAlarmIcon(kAchievementTab, 1);
    updateAchieve();
}

void TapMenuObj::showAchievementGoal() {
    menuLevel = userData->gerAchieveLevel(menuIndex);
    cooltimeMax = userData->getAchieveGoal(menuIndex);
    price = userData->getAchieveReward(menuIndex);
    menuName = localText(text::kAchievementGoals[menuIndex], BattleBoard::convertNumber(cooltimeMax));
    nameLabel->setString(menuName);
    upgradeCostLabel->setString(
        fmt::format("+{}{}", BattleBoard::convertNumber(price), rewardLookOf(menuIndex).suffix));
    showStars();
}

void TapMenuObj::updateAchieve() {
    if (menuType != kAchievementRowKind)
        return;
    const bool isComplete = menuLevel >= kAchievementLevels;
    // After the last level the count is pinned to the goal, so the row shows a full gauge whatever
    // the real value is.
    cooltimeCount = isComplete ? cooltimeMax : userData->getAchieveValue(menuIndex);
    showAchievementProgress();

    const bool isReached = cooltimeCount >= cooltimeMax;
    const bool isClaimable = isReached && !isComplete;
    // True only at the step from not claimable to claimable. Later updates with the reward still
    // waiting find isOpened already set, so they neither log nor count again.
    if (!std::exchange(isOpened, isClaimable) && isClaimable) {
        battleMenu->updateMessageString(localText(text::kLogAchievement) + menuName);
        battleScene->updateAlarmIcon(kAchievementTab, 1);
        battleMenu->tapMenuLists[kAchievementTab]->sortQuestObjList();
    }

    upgradeButton->setVisible(!isComplete);
    // The stamp appears both for a reward that is waiting and for a finished achievement; only the
    // button tells them apart.
    lockSprite->setVisible(isReached);
    glowSprite3->setOpacity(isReached ? kOpaque : 0);
    if (needsPainting({.canUpgrade = isClaimable}))
        showOffer(*upgradeButton, *upgradeIcon, *upgradeTitleLabel, isClaimable, text::kClaim);
}

// The gauge runs from the last goal to this one.
void TapMenuObj::showAchievementProgress() {
    float share = 1;
    if (cooltimeCount < cooltimeMax) {
        // With a last goal of 100, a goal of 300 and a count of 150 the share is (150 - 100) /
        // (300 - 100) = 0.25, shown as "150 / 300 (25%)". The percentage is that of the current
        // step, not of the whole goal. A count at or below the last goal gives 0, which also keeps
        // the divisor above zero.
        const int start = menuLevel >= 1 ? UserData::getAchieveGoalByLevel(menuIndex, menuLevel - 1) : 0;
        share = cooltimeCount > start
                    ? static_cast<float>(cooltimeCount - start) / static_cast<float>(cooltimeMax - start)
                    : 0;
    }
    showGauge(share);
    statLabel1->setString(fmt::format("{} / {} ({}%)", cooltimeCount, cooltimeMax, saturate(share * 100)));
}

void TapMenuObj::rewardCallback() {
    // Without the test of isOpened, the claim-all button would pay out rows that have not reached
    // their goal.
    if (!takesPress() || !isOpened)
        return;
    // Paid before the level goes up, because the reward is looked up for the current level and
    // showAchievementGoal reads the next one through the same getter.
    payAchievementReward();
    userData->addAchieveLevel(menuIndex, 1);
    userData->sendAchievementData();
    showAchievementGoal();

    // The value stopped at the old goal, so a level or a count that is already higher must be told again.
    isOpened = false;
    // The two hero level achievements are measured by a check over the units; the others report a
    // standing value.
    if (menuIndex == kAchieveHeroLevel || menuIndex == kAchieveHeroLevelSum)
        battleScene->checkUnitLevelAchieve();
    else
        battleScene->reportStanding(menuIndex);
    updateAchieve();
    showGlowEffect();
    // Takes off the reward just claimed. If the next goal is already reached, it has been added by
    // now: a badge of 1 goes to 2 and back to 1.
    battleScene->updateAlarmIcon(kAchievementTab, -1);
    playSound(kLevelUpSound);
}

void TapMenuObj::payAchievementReward() {
    const int amount = userData->getAchieveReward(menuIndex);
    // Amounts are in the unit of their kind, such as seconds of hammer time or days of VIP. A kind
    // without a case here would pay nothing.
    switch (UserData::getAchieveRewardType(menuIndex)) {
    case kRewardWarFunds: battleScene->collectFunds(amount); break;
    case kRewardOrbs: battleScene->collectOrbs(amount); break;
    case kRewardAirPlanes: battleScene->grantAirPlanes(amount); break;
    case kRewardHammerTime: battleScene->grantHammerTime(amount); break;
    case kRewardVipDays: battleScene->claimVipDays(amount); break;
    }
}

void TapMenuObj::buildClaimAll() {
    buttonMenu->setPosition(barCentre() + Vec2{0, -12});
    upgradeButton = addButton(*buttonMenu, {"btn_long_n.png", "btn_long_s.png", "btn_long_d.png"},
                              handler(this, &TapMenuObj::questAllCheckCallback), {});
    upgradeTitleLabel =
        addLabel(*upgradeButton, localText(text::kClaimAll),
                 {.size = 24, .at = upgradeButton->getContentSize().centre(), .z = 2, .color = kYellow});
}

void TapMenuObj::questAllCheckCallback() {
    // No filter is needed, as rows with nothing to claim turn the call away themselves.
    for (TapMenuObj* achievement : battleMenu->tapMenuLists[kAchievementTab]->menuObjs)
        achievement->rewardCallback();
}

} // namespace game
