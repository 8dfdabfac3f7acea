#pragma once

#include "state/Game.h"

namespace game {

// The tabs of the bottom menu, from left to right. Each shows one list.
enum Tab : int { kHeroTab, kMagicTab, kAchievementTab, kCubeTab, kShopTab, kTabCount };

// What a row of the bottom menu is. The rows of a list have the number of its tab.
enum RowKind : int {
    kHeroRowKind = kHeroTab,
    kMagicRowKind = kMagicTab,
    kAchievementRowKind = kAchievementTab,
    kCubeRowKind = kCubeTab,
    kShopRowKind = kShopTab,
    kHammerRowKind = 11,
    kClaimAllRowKind,
    kCrystalRowKind
};

} // namespace game
