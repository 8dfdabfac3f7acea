#pragma once

#include "state/Game.h"

namespace game {

// The counters, in the order of the save file and of the achievement list.
enum AchievementType : int {
    kAchieveTaps,
    kAchieveTapDamage,
    kAchieveHeroesSent,
    kAchieveAlliesLost,
    kAchieveDamageDealt,
    kAchieveDamageTaken,
    kAchieveHammerLevel,
    kAchieveHeroLevel,
    kAchieveHeroLevelSum,
    kAchieveHeroesHired,
    kAchieveEquipmentLevels,
    kAchieveMagicCast,
    kAchieveMagicUnlocked,
    kAchieveMonstersKilled,
    kAchieveBossesKilled,
    kAchieveBossTimeOuts,
    kAchieveFundsCollected,
    kAchieveOrbsCollected,
    kAchieveStage,
    kAchieveFlyersSent,
    kAchieveHammerTimeUsed,
    kAchieveSealedFirst, // Nothing advances the two sealed goals.
    kAchieveSealedSecond,
    kAchieveHearts,
    kAchieveBoxesOpened,
    kAchievementCount
};

// Each has this many goals, for levels 0 to 9.
inline constexpr int kAchievementLevels = 10;

enum RewardKind : int {
    kRewardWarFunds = 0,
    kRewardOrbs = 1,
    kRewardAirPlanes = 4,
    kRewardHammerTime = 5, // In seconds.
    kRewardVipDays = 7
};

} // namespace game
