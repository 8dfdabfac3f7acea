#include "drive/Survey.h"
#include "drive/autoplay/Errands.h"

namespace drive::autoplay {

namespace {

// The first rebirth is taken as soon as it is offered. Later lives go on until a boss has been failed this often.
constexpr int kFailuresBeforeRebirth = 4;

// The damage per second that brings down both bosses of a first dungeon within its hour.
constexpr int kDpsForDungeon = 500'000;

// Among cubes of one price, the first here is bought first.
constexpr std::array<CubeKind, kCubeCount> kCubesByUse{kCubeTapDamage, kCubeOrbs,      kCubeWarFunds, kCubeHeroAttack,
                                                       kCubeBossTime,  kCubeBoxChance, kCubeHeroHp,   kCubeAirShip};

} // namespace

MenuItem* takeAwayReward(const View& view) {
    return view.scene.isRewardBoxShown ? view.scene.rewardBoxButton : nullptr;
}

MenuItem* claimAchievements(const View& view) {
    if (view.scene.badgeCounts[kAchievementTab] == 0)
        return nullptr;
    return view.onTab(kAchievementTab, view.menu.rewardAllObj->upgradeButton);
}

bool wantsRebirth(const View& view) {
    return view.menu.crystalObj->isOpened && !isInDungeon() &&
           (view.player.rebirthCount == 0 || view.boss.failures() >= kFailuresBeforeRebirth);
}

MenuItem* beReborn(const View& view) {
    return wantsRebirth(view) ? view.onTab(kCubeTab, view.menu.crystalObj->upgradeButton) : nullptr;
}

MenuItem* buyCube(const View& view) {
    const TapMenuObj* cheapest = nullptr;
    for (const CubeKind cube : kCubesByUse) {
        const TapMenuObj* row = view.rows(kCubeTab)[cube];
        const bool isOffered = row->isOpened && row->menuLevel < kMaxCubeLevel && view.player.cubes[cube].upgraded == 0;
        if (isOffered && row->price <= view.player.getCrystal() && (!cheapest || row->price < cheapest->price))
            cheapest = row;
    }
    return cheapest ? view.onTab(kCubeTab, cheapest->upgradeButton) : nullptr;
}

bool wantsDungeon(const View& view) {
    return view.player.dps >= kDpsForDungeon && view.player.canEnterDungeon();
}

MenuItem* enterDungeon(const View& view) {
    const bool isOpen = view.scene.isDungeonShown && view.scene.dungeonButton->isEnabled();
    return isOpen && wantsDungeon(view) ? view.scene.dungeonButton : nullptr;
}

} // namespace drive::autoplay
