#include "drive/autoplay/Errands.h"

namespace drive::autoplay {

namespace {

// Help against a boss is bought only after so many failures, and with at most this share of the orbs.
constexpr int kFailuresBeforeHelp = 2;
constexpr double kPurseShareForHelp = 0.5;

const TapMenuObj* cheapestToUnlock(const View& view, Tab tab) {
    const TapMenuObj* cheapest = nullptr;
    for (const TapMenuObj* row : view.rows(tab)) {
        if (row->isOpenReady && (!cheapest || row->openPrice < cheapest->openPrice))
            cheapest = row;
    }
    return cheapest;
}

bool canUnlock(const TapMenuObj* row, const View& view) {
    return row && row->openPrice <= view.player.getOrbs();
}

} // namespace

MenuItem* hireHero(const View& view) {
    const TapMenuObj* hero = cheapestToUnlock(view, kHeroTab);
    return canUnlock(hero, view) ? view.onTab(kHeroTab, hero->joinButton) : nullptr;
}

MenuItem* unlockMagic(const View& view) {
    const TapMenuObj* magic = cheapestToUnlock(view, kMagicTab);
    return canUnlock(magic, view) ? view.onTab(kMagicTab, magic->upgradeButton) : nullptr;
}

// The largest pack that the orbs pay for, unless they are being saved for a hero.
MenuItem* buyWarFunds(const View& view) {
    if (cheapestToUnlock(view, kHeroTab))
        return nullptr;
    const TapMenuObj* largest = nullptr;
    for (const TapMenuObj* item : view.rows(kShopTab)) {
        if (item->isFundsItem && item->upgradeButton->isEnabled())
            largest = item;
    }
    return largest ? view.onTab(kShopTab, largest->upgradeButton) : nullptr;
}

MenuItem* buyBossHelp(const View& view) {
    if (view.boss.failures() < kFailuresBeforeHelp || !view.boss.hasChance(view.player))
        return nullptr;

    // By the shop's numbers: hammer time, bless and air ships.
    const std::array<std::pair<int, bool>, 3> lacks{
        {{1, view.player.getHammerTime() == 0}, {2, !view.player.blessOn}, {6, view.player.getAirPlaneCount() == 0}}};
    for (const auto& [number, isLacking] : lacks) {
        const TapMenuObj& item = *view.menu.findRow(kShopTab, number);
        if (isLacking && item.upgradeButton->isEnabled() && item.price <= view.player.getOrbs() * kPurseShareForHelp)
            return view.onTab(kShopTab, item.upgradeButton);
    }
    return nullptr;
}

} // namespace drive::autoplay
