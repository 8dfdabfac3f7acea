#include "battle/BattleBoard.h"
#include "battle/Chance.h"
#include "battle/GainNotice.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/TextIds.h"

namespace game {

namespace {

constexpr int kPieces = 10;

void showGain(Node& parent, std::string_view icon, int textId, double amount, Vec2 at, int drawOrder) {
    showGainNotice(parent, icon, localText(textId, BattleBoard::convertNumber(amount)),
                   {.at = at, .z = drawOrder, .scale = {0.01f, 0.01f}}, NoticeText::Outlined);
}

} // namespace

void BattleScene::offerAwayReward() {
    if (!userData->hasAwayReward())
        return;
    isRewardBoxShown = true;
    // What waited from the last run may have been taken before the server's time brought more.
    rewardBoxButton->setEnabled(true);
    slideSideButton(*rewardBoxButton, true, 0);
}

void BattleScene::awayRewardArrived() {
    offerAwayReward();
    sendOutDragons(); // The time away may have finished a repair.
    for (TapMenuObj* item : battleMenu->tapMenuLists[kShopTab]->menuObjs)
        item->setCharge(userData->chargeCount[item->menuIndex]);

    if (userData->vipDaysGranted > 0)
        initUsingHammer();
    updateVIPInfo();
    updateHammerInfo();
    updateAirPlaneInfo();
    alignStateInfoBG();

    // Otherwise the next scene tells of the gift.
    if (!currentPopup && !dataManager->paused)
        announceVipGift();
}

void BattleScene::pastRewardCallback() {
    if (dataManager->paused)
        return;
    // The reward is the player's at the press: paid in ten pieces, remainders dropped, with the waiting amounts cleared
    // in the same save, so that a quit at any later frame neither loses it nor pays it twice. The pieces that fly only
    // show it.
    const auto [funds, orbs] = userData->takeAwayReward();
    const int fundsPiece = saturate(funds / kPieces);
    const int orbsPiece = saturate(orbs / kPieces);
    const Vec2 origin{getContentSize().width - 55, screenCentre().y + 140};
    showGain(*this, "add_funds.png", text::kGainFunds, funds, origin + Vec2{-100, 40}, order::kTopWindow);
    if (orbs > 0)
        showGain(*this, "add_orbs.png", text::kGainOrbs, orbs, origin + Vec2{-100, 0}, order::kTopWindow - 1);
    for (int piece = 0; piece < kPieces; ++piece) {
        collectFunds(fundsPiece);
        launchCoin(origin + scatter(100, 50));
        if (orbs > 0) {
            collectOrbs(orbsPiece);
            const Vec2 from = origin + scatter(100, 50);
            launchOrb(from, randomInt(1, 3));
        }
    }
    userData->saveGame();

    isRewardBoxShown = false;
    rewardBoxButton->setEnabled(false);
    slideSideButton(*rewardBoxButton, false, 1.0f);
}

} // namespace game
