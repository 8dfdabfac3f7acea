/*
 * Advances the charges and brings the rows up to date with funds, orbs and living units. charge
 * counts up in tenths of a second, and refresh acts on a full count and repaints. To spare work,
 * needsPainting and showCharge remember what was last drawn in shownLook and shownCharge, and
 * resetting those forces a repaint.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuObj.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr Color3B kIdleMagicTint{200, 200, 200};
constexpr Color3B kIdleClaimAllColor{30, 30, 30};
constexpr int kUnlockPricePerCast = 10; // A cast costs a tenth of the unlock, besides what its casters add.

} // namespace

void TapMenuObj::charge() {
    if (!isOpened)
        return;
    if (menuType == kMagicRowKind) {
        // A magic loses its whole charge when casters are missing or its automatic casting is off.
        // A full count also returns to 0 here, so refresh has to see it before the next call.
        const bool charges = aliveCount(magicOwnerKind) >= magicNeedCount && cooltimeCount < cooltimeMax &&
                             battleScene->magicAuto[menuIndex - 1];
        setCharge(charges ? cooltimeCount + 1 : 0);
    } else if (isCooltimeItem || battleScene->heroAuto[heroRow(menuIndex)]) {
        setCharge(cooltimeCount + 1);
    }
}

void TapMenuObj::setCharge(int tenths) {
    // A cooltimeMax of 0 or less gives 0, where std::clamp would be undefined for a negative
    // limit.
    cooltimeCount = std::max(0, std::min(tenths, cooltimeMax));
}

void TapMenuObj::refresh() {
    if (menuType == kHeroRowKind) {
        refreshHero();
    } else if (menuType == kMagicRowKind) {
        refreshMagic();
    } else if (isCooltimeItem) {
        refreshShopItem();
    } else if (menuType == kHammerRowKind) {
        const bool affordable = price <= userData->getWarFunds();
        if (needsPainting({.canUpgrade = affordable}))
            showOffer(*upgradeButton, *upgradeIcon, *upgradeTitleLabel, affordable, text::kLevelUp);
    } else if (menuType == kClaimAllRowKind) {
        const bool claimable = battleScene->badgeCounts[kAchievementTab] > 0;
        upgradeButton->setEnabled(claimable);
        upgradeTitleLabel->setColor(claimable ? kYellow : kIdleClaimAllColor);
    }
}

void TapMenuObj::refreshHero() {
    // A hero on offer is painted on every pass, since this state is not part of the remembered
    // look.
    if (isOpenReady)
        setAffordable(*joinButton, *joinIcon, openPrice <= userData->getOrbs(), kAwaitingTint);
    if (!isOpened)
        return;

    const Look look{.canUpgrade = price <= userData->getWarFunds(),
                    .canJoin = subPrice <= userData->getOrbs(),
                    .aliveCount = aliveCount(menuIndex)};
    if (needsPainting(look)) {
        countLabel->setString(fmt::format("{}/{}", look.aliveCount, maxEntry));
        showOffer(*upgradeButton, *upgradeIcon, *upgradeTitleLabel, look.canUpgrade, text::kLevelUp);
        showOffer(*joinButton, *joinIcon, *joinTitleLabel, look.canJoin, text::kSummon);
    }
    // If there is no room or no enemy, the charge stays full and the summon happens as soon as
    // both allow it. It precedes showCharge so that the emptied gauge is drawn in the same pass.
    if (cooltimeCount >= cooltimeMax && look.aliveCount < maxEntry && battleScene->board->getAliveEnemyCount() > 0)
        summon();
    showCharge();
}

void TapMenuObj::refreshMagic() {
    if (isOpenReady)
        setAffordable(*upgradeButton, *upgradeIcon, openPrice <= userData->getOrbs(), kAwaitingTint);
    if (!isOpened)
        return;

    const int casters = aliveCount(magicOwnerKind);
    // An unlock price of 1200 gives a base of 120, to which the cost for the living casters is
    // added.
    const int baseCost = magicOpenCost / kUnlockPricePerCast;
    price = battleMenu->getMagicCost(magicOwnerKind, casters) + baseCost;
    const bool canCast = price <= userData->getOrbs() && casters >= magicNeedCount;
    if (needsPainting({.canUpgrade = canCast, .aliveCount = casters, .price = price})) {
        upgradeCostLabel->setString(BattleBoard::convertNumber(price));
        statLabel2->setString(fmt::format("{}/{}", casters, magicNeedCount));
        showOffer(*upgradeButton, *upgradeIcon, *upgradeTitleLabel, canCast, text::kCast);
        infoButton->setColor(litOr(canCast, kIdleMagicTint));
    }
    // No orbs are tested or taken for this cast; the full charge pays for it.
    if (cooltimeCount >= cooltimeMax) {
        showGlowEffect();
        battleMenu->updateMessageString(localText(text::kLogAutoCast, menuName));
        magicUseSkill();
    }
    showCharge();
}

void TapMenuObj::refreshShopItem() {
    // Copied to the saved data on every pass, so the stored charge keeps up with the row.
    userData->chargeCount[menuIndex] = cooltimeCount;
    const bool canBuy = cooltimeCount >= cooltimeMax && price <= userData->getOrbs();
    if (needsPainting({.canUpgrade = canBuy}))
        showOffer(*upgradeButton, *upgradeIcon, *upgradeTitleLabel, canBuy, text::kBuy);
    // Here isOpened works as a latch: clearing it limits the glow to once and stops charge from
    // counting further.
    if (canBuy && isOpened) {
        showGlowEffect();
        isOpened = false;
    }
    showCharge();
}

// Stores the new look and compares it with the old in one step, so a caller that gets true must
// paint now; the next call with the same look returns false. The language is included because
// captions change with it, and an empty shownLook differs from every look.
bool TapMenuObj::needsPainting(Look look) {
    look.language = dataManager->localType;
    return std::exchange(shownLook, look) != look;
}

void TapMenuObj::showCharge() {
    if (std::exchange(shownCharge, cooltimeCount) == cooltimeCount)
        return;
    const int tenthsLeft = cooltimeMax - cooltimeCount;
    // Testing the remainder first avoids dividing by a cooltimeMax of 0, which shows as full. With
    // 45 of 300 the gauge stands at 0.15 and the remaining 255 tenths read 25.5 sec.
    showGauge(tenthsLeft > 0 ? static_cast<float>(cooltimeCount) / static_cast<float>(cooltimeMax) : 1);
    timeLabel->setString(fmt::format("{}.{} sec", tenthsLeft / 10, tenthsLeft % 10));
}

int TapMenuObj::aliveCount(int heroKind) const {
    return battleMenu->aliveUnitCount[heroRow(heroKind)];
}

} // namespace game
