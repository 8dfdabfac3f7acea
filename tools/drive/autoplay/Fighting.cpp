#include "battle/BattleBoard.h"
#include "drive/autoplay/Errands.h"

namespace drive::autoplay {

namespace {

// Summons and casts are bought from small change, so that they do not hold up the next hire.
constexpr double kSmallChange = 0.02;

// In tenths of a second. A cast empties the charge, so this spaces them.
constexpr int kChargeBetweenCasts = 80;

bool isSmallChange(double orbs, const View& view) {
    return orbs <= view.player.getOrbs() * kSmallChange;
}

} // namespace

MenuItem* startHammer(const View& view) {
    return view.player.getHammerTime() > 0 && !view.player.hammerOn ? view.scene.hammerButton : nullptr;
}

MenuItem* launchAirShip(const View& view) {
    const bool canLaunch = view.player.getAirPlaneCount() > 0 && view.scene.board->getAirPlaneCount() < kMaxAirShips;
    return canLaunch && view.boss.isLosing() ? view.scene.airplaneButton : nullptr;
}

MenuItem* castMagic(const View& view) {
    if (!view.boss.isLosing())
        return nullptr;
    for (const TapMenuObj* magic : view.rows(kMagicTab)) {
        if (magic->isOpened && magic->upgradeButton->isEnabled() && magic->cooltimeCount >= kChargeBetweenCasts &&
            isSmallChange(magic->price, view))
            return view.onTab(kMagicTab, magic->upgradeButton);
    }
    return nullptr;
}

// Fills the ranks that a failed boss has emptied, just before the next try.
MenuItem* summonHero(const View& view) {
    if (!view.scene.isBossSkipped || !view.boss.hasChance(view.player))
        return nullptr;
    const TapMenuObj* strongest = nullptr;
    for (const TapMenuObj* hero : view.rows(kHeroTab)) {
        if (hero->isOpened && (!strongest || hero->unit->attack > strongest->unit->attack))
            strongest = hero;
    }
    const bool isWanted = strongest && view.menu.aliveUnitCount[heroRow(strongest->menuIndex)] < strongest->maxEntry &&
                          isSmallChange(strongest->subPrice, view);
    return isWanted ? view.onTab(kHeroTab, strongest->joinButton) : nullptr;
}

MenuItem* callBoss(const View& view) {
    return view.scene.isBossSkipped && view.boss.hasChance(view.player) ? view.scene.bossExitButton : nullptr;
}

} // namespace drive::autoplay
