#pragma once

#include "state/LocalText.h"

// The ids of the text table. A comment lists the placeholders that localText() must be given values for.
namespace game::text {

// Consecutive ids, looked up by the game's own number for the thing: kHeroNames[kArcher].
struct Range {
    int firstId;
    int firstNumber;
    int count;

    constexpr int operator[](int number) const { return firstId + number - firstNumber; }
};

inline constexpr Range kTutorialSteps{11001, 1, 6};
inline constexpr Range kCubeNames{13001, 0, 8};   // By CubeKind.
inline constexpr Range kCubeEffects{13101, 0, 8}; // By CubeKind; %d next value, %d present value
inline constexpr Range kHeroNames{20001, 1, 25};  // By UnitKind.
inline constexpr Range kHeroDescriptions{30011, 1, 25};
inline constexpr Range kMonsterNames{20039, 51, 36};
inline constexpr Range kMagicNames{20028, 1, 11};
inline constexpr Range kMagicDescriptions{30041, 1, 11};
inline constexpr Range kTabCaptions{21001, 1, 5};
inline constexpr Range kShopNames{40002, 1, 6};         // %s for the packs of war funds
inline constexpr Range kShopDescriptions{41002, 1, 6};  // %s for the packs of war funds
inline constexpr Range kAchievementGoals{51001, 0, 25}; // By AchievementType; %s
inline constexpr Range kDragonNames{52002, 0, 3};       // By dragon slot.
inline constexpr Range kLanguageNames{60001, 0, 5};     // By Language.

// Buttons.
inline constexpr int kCancel = 10001;
inline constexpr int kOk = 10002;
inline constexpr int kClose = 10007;
inline constexpr int kRebirth = 12005;
inline constexpr int kUpgrade = 12006;
inline constexpr int kBuy = 30007;
inline constexpr int kUnavailable = 30008;
inline constexpr int kUpgradeAll = 30009;
inline constexpr int kLocked = 30037;
inline constexpr int kLevelUp = 30053;
inline constexpr int kClaim = 30054;
inline constexpr int kSummon = 42001;
inline constexpr int kCast = 42002;
inline constexpr int kUnlock = 42003;
inline constexpr int kGiveUp = 42004;
inline constexpr int kFightBoss = 42005;
inline constexpr int kClaimAll = 42044;
inline constexpr int kAutoJoin = 51049;
inline constexpr int kAutoCast = 51050;

// Stories and rebirth.
inline constexpr int kOpeningStory = 50001;
inline constexpr int kRebirthStory = 12001;
inline constexpr int kRebirthExplanation = 12003;
inline constexpr int kCrystalBarHint = 12007;

// Refusals.
inline constexpr int kHammerLevelTooLow = 10006;
inline constexpr int kCubeAlreadyUpgraded = 12004;
inline constexpr int kTooManyAirShips = 51048; // %d
inline constexpr int kNotEnoughCrystals = 52011;

// Rows of the bottom menu.
inline constexpr int kTapHammerName = 20026;
inline constexpr int kAirShipName = 20027;
inline constexpr int kCastersNeeded = 30052; // %d

// The message log.
inline constexpr int kLogAutoCast = 20110;     // %s
inline constexpr int kLogHired = 20111;        // %s
inline constexpr int kLogSkillLearned = 20112; // %s
inline constexpr int kLogStageBegins = 20113;  // %d
inline constexpr int kLogBossAppeared = 20114;
inline constexpr int kLogAvailable = 20115; // %s
inline constexpr int kLogBoxOpened = 42033;
inline constexpr int kLogAchievement = 42041;

// Banners.
inline constexpr int kStageClearTitle = 20116; // %d
inline constexpr int kStageClearSubtitle = 20117;
inline constexpr int kBossTitle = 42019;
inline constexpr int kBossSubtitle = 42020;
inline constexpr int kBossFailedTitle = 42021;
inline constexpr int kBossFailedSubtitle = 42022;
inline constexpr int kPaused = 42006;

// The options panel.
inline constexpr int kMusic = 42007;
inline constexpr int kEffects = 42008;
inline constexpr int kLanguage = 42009;
inline constexpr int kGoToTitle = 42015;
inline constexpr int kMail = 42016;
inline constexpr int kReview = 42017;
inline constexpr int kMoreGames = 42018;

// Status panels.
inline constexpr int kHearts = 42023;
inline constexpr int kBless = 42024;
inline constexpr int kAirShipButton = 42025;
inline constexpr int kAirShipStock = 42026; // %d
inline constexpr int kBlessEndless = 42027;
inline constexpr int kVip = 42034;
inline constexpr int kVipDaysLeft = 42035; // %d
inline constexpr int kHammerTime = 42036;

// Rewards.
inline constexpr int kGainHeroLevels = 42028;   // %d
inline constexpr int kGainHammerLevels = 42029; // %d
inline constexpr int kGainAirShips = 42030;     // %d
inline constexpr int kGainHeart = 42031;
inline constexpr int kGainHammerTime = 42032; // %d seconds
inline constexpr int kGainFunds = 42038;      // %s
inline constexpr int kGainOrbs = 42039;       // %s

// Notices and questions.
inline constexpr int kHeroLearnedSkill = 30038; // %s hero, %s skill
inline constexpr int kConnectFailed = 51027;
inline constexpr int kAskQuit = 51038;
inline constexpr int kAskGoToTitle = 51039;
inline constexpr int kBoughtHammerTime = 51043; // %d minutes
inline constexpr int kBoughtAirShips = 51044;   // %d
inline constexpr int kBoughtBless = 51046;
inline constexpr int kVipGift = 51047; // %d days, %d hours, %d air ships

// The save file.
inline constexpr int kSaveFailed = 51051;
inline constexpr int kSaveKeptAside = 51052; // %s where the damaged one went
inline constexpr int kSaveUnreadable = 51053;
inline constexpr int kSaveCannotBeMoved = 51054;

// Dragons and their dungeon.
inline constexpr int kDragons = 52001;
inline constexpr int kDragonRecovering = 52005;
inline constexpr int kDungeonExplanation = 52006;
inline constexpr int kDungeonEnter = 52007;
inline constexpr int kDungeonReturn = 52008;
inline constexpr int kDragonWon = 52009;      // %s name, %s name
inline constexpr int kDragonLevelled = 52010; // %s name, %d level

// Names of skills.
inline constexpr int kSkillPoisonBlade = 20075;
inline constexpr int kSkillStunBolt = 20076;
inline constexpr int kSkillRapidVolley = 20077;
inline constexpr int kSkillHeal = 20078;
inline constexpr int kSkillLoadBullet = 20079;
inline constexpr int kSkillLightning = 20080;
inline constexpr int kSkillFireWall = 20081;
inline constexpr int kSkillLanceCharge = 20082;
inline constexpr int kSkillThrowKnife = 20083;
inline constexpr int kSkillAttackPotion = 20084;
inline constexpr int kSkillHastePotion = 20085;
inline constexpr int kSkillMakeOrbs = 20086;
inline constexpr int kSkillDashStrikes = 20087;
inline constexpr int kSkillBombardment = 20088;
inline constexpr int kSkillRaiseSkeleton = 20089;
inline constexpr int kSkillSpikeField = 20090;
inline constexpr int kSkillKnifeSpiral = 20091;
inline constexpr int kSkillGroupHeal = 20092;
inline constexpr int kSkillProtection = 20093;
inline constexpr int kSkillWarCry = 20094;
inline constexpr int kSkillRally = 20095;
inline constexpr int kSkillBattleMachine = 20096;
inline constexpr int kSkillCastleMachine = 20097;
inline constexpr int kSkillFrostCard = 20098;
inline constexpr int kSkillDragonCard = 20099;
inline constexpr int kSkillLeap = 20100;
inline constexpr int kSkillLightPillars = 20101;
inline constexpr int kSkillWhirlwind = 20102;
inline constexpr int kSkillFullHeal = 20103;
inline constexpr int kSkillRevival = 20104;
inline constexpr int kSkillDoubles = 20105;
inline constexpr int kSkillEarthquake = 20106;
inline constexpr int kSkillFirePillars = 20107;
inline constexpr int kSkillMeteors = 20108;
inline constexpr int kSkillGuard = 20109;

} // namespace game::text
