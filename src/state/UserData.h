#pragma once

#include "engine/core/Saturate.h"
#include "state/Achievements.h"
#include "state/DungeonDoor.h"
#include "state/DungeonTrip.h"
#include "state/SaveRecord.h"
#include "state/UnitKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct HttpResponse;
}

namespace game {

// Saved times count from these moments, in seconds since 1970, so that they fit a word.
inline constexpr std::int64_t kTicketTimeBase = 1470000000;
inline constexpr std::int64_t kServerTimeBase = 1473000000;

// No more war funds than this earned away are not worth offering.
inline constexpr double kSmallestAwayReward = 10;

// The first stage from which the player may be reborn.
inline constexpr int kRebirthStage = 100;

// What each VIP day brings.
inline constexpr int kVipAirPlanesPerDay = 30;
inline constexpr int kVipHammerHoursPerDay = 6;

enum SceneMode : int { kSceneModeTitle, kSceneModeBattle, kSceneModeRebirth };

// What is done with the server's reply to a request.
enum ReplyKind : int {
    kReplyTimeAtLoad = 4, // Away progress, the dungeon's hours and VIP gifts.
    kReplyTimeForVip = 5  // Refreshes `serverMsg`, and gives the VIP days claimed the time to count from.
};

inline constexpr std::string_view kTimeRequest = "time";

// What the player must be told, once the battle screen opens, about the save file that the start found.
struct SaveFileTrouble {
    enum class Kind { None, KeptAside, CannotBeMoved, Unreadable };

    Kind kind = Kind::None;
    std::string keptAs; // Where a damaged file was moved.
};

// A sum of prices, level by level, and the level that it has reached as the price counts it.
struct PriceSum {
    float reached = 1;
    double price = 0;
};

// What the first VIP day of a claim brings at once.
struct VipGift {
    int airPlanes = 0;
    int hammerSeconds = 0;
};

// What the player's state tells the battle screen. One that is destroyed while registered unregisters itself.
class StateListener {
public:
    virtual void showConnectFailed() = 0;

    // The reply at load came after the screen was built: `awayFunds`, `awayOrbs` and `vipDaysGranted` are now known.
    virtual void awayRewardArrived() = 0;

    // A save has failed, where the one before it succeeded or there was none, or where a minute of play has passed
    // since the player was last told. Other failures are not told.
    virtual void showSaveFailed() = 0;

protected:
    ~StateListener();
};

// The player's progress: the saved record, what lasts only for this run, and the formulas that work on both.
class UserData : public SaveRecord {
public:
    // The first call loads the save file, or starts one.
    static UserData* getInstance();
    static bool exists();
    static void destroyInstance();

    void resetData();

    StateListener* getBattleScene() const { return battleScene; }
    void setBattleScene(StateListener* scene) { battleScene = scene; }

    // Currencies and stock (UserData.cpp). A negative amount pays; callers check the price first.
    double getWarFunds() const { return warFunds; }
    void addWarFunds(double amount);
    double getOrbs() const { return orbs; }
    void addOrbs(double amount);
    int getCrystal() const { return crystal; }
    void addCrystal(int count) { crystal = saturatingAdd(crystal, count); }
    int getAirPlaneCount() const { return airPlaneCount; }
    void addAirPlaneCount(int count) { airPlaneCount = saturatingAdd(airPlaneCount, count); }
    int getHammerTime() const { return hammerTime; }
    void addHammerTime(int seconds) { hammerTime = saturatingAdd(hammerTime, seconds); }
    int getBlessTime() const { return blessTime; }
    void addBlessTime(int seconds) { setBlessTime(saturatingAdd(blessTime, seconds)); }
    void setBlessTime(int seconds);
    int getMaxDPS() const { return maxDPS; }
    void setMaxDPS(int damage) { maxDPS = damage; }

    // The save file (UserSave.cpp). Failures are reported to the player here, so callers may ignore the result.
    bool saveGame();
    bool loadGame();
    // What a save writes: the record, with the loot in the air and the VIP days claimed, which are the player's
    // already.
    SaveRecord recordToSave() const;

    // What the battle screen has yet to tell the player about the save file (UserSave.cpp). Each is given once. A
    // failed save is kept only while no battle screen is registered, and only until a save succeeds.
    SaveFileTrouble takeSaveFileTrouble() { return std::exchange(saveFileTrouble, {}); }
    bool takeUntoldSaveFailure() { return std::exchange(isSaveFailureUntold, false); }

    // Play, as the battle screen counts it, after which a save that still fails is told again (UserSave.cpp).
    void countPlayTime(float seconds);

    // Prices and strengths (UserFormulas.cpp).
    float cubeFactor(CubeKind cube) const; // 1, and a tenth more for each level.
    static double getUpgradeTapHammerCostAtFirst(int level, int count);
    double getUpgradeTapHammerCost(int count) const;
    int getTapDamage() const;
    int getAirCannonDagame(int kind) const;
    int getAirPlaneHP(int kind) const;
    double getItemUpgadeCost(int heroKind, int slot, int count) const;
    static int getCubeConsumeCrystalValue(int level);
    int getDungeonCost() const;
    bool getOpenDragon() const;

    // The dragon dungeon as one trip (UserDungeon.cpp). Entering pays the fee, starts the hour with the first boss and
    // saves; false, with nothing paid, when the crystals fall short or a trip is on.
    bool enterDungeon();
    bool canPayDungeon() const { return getCrystal() >= getDungeonCost(); }
    // The door (UserDungeonDoor.cpp). Each second of a battle screen runs its countdown, while the server's time is
    // known; a due opening comes when the player can pay, outside the dungeon, and when the screen lets it. Entering
    // pays for the opening and closes the door.
    void tickDungeonDoor(bool mayOpen);
    bool isDungeonDoorOpen() const { return dungeonDoor.isOpen; }
    int getDungeonCountdown() const { return dungeonDoor.countdown; }
    bool canEnterDungeon() const { return !dungeon.on && canPayDungeon(); } // One trip at a time.
    bool dungeonMode() const { return dungeon.on; }                         // The battle is the dungeon's.
    int dungeonBossKind() const { return dungeon.bossKind; }
    void dungeonBossFelled(); // The first boss is down, and the last comes.
    // At the blow that fells the last boss: the prize is drawn, given and saved, once. Later calls return the same
    // prize; null once the trip is lost, or without one.
    const DungeonPrize* winDungeon();
    // The time ran out or the player gave up. False, changing nothing, once the trip is decided.
    bool loseDungeon();
    bool isDungeonDecided() const { return dungeon.outcome != DungeonTrip::Outcome::Undecided; }
    float spendDungeonTime(float seconds); // Returns the time left.
    float dungeonSecondsLeft() const { return dungeon.secondsLeft; }
    // The battle is left: a decided trip is over. endDungeon ends one on any terms.
    void leaveDungeonBattle();
    void endDungeon() { dungeon = {}; }
    const DungeonTrip& dungeonTrip() const { return dungeon; } // The whole of it, to look at.

    // Rebirth (UserFormulas.cpp). The caller grants the crystals first and saves afterwards.
    double getRewardCrystalSumValue() const;
    double fundsSpentOn(int row) const; // From level 1 to the row's level; the crystals follow their sum.
    void rebirthToResetGame();
    static void resetForRebirth(SaveRecord& record); // What rebirthToResetGame does to the saved part.

    // The wave after one that is won: the next, or after the boss the next stage's first, which returns true.
    static bool advanceWaveIn(SaveRecord& record);

    // Achievements, by AchievementType (UserAchievements.cpp). A value stops at the goal of its level.
    int getAchieveValue(int type) const { return achieve.at(type).value; }
    int gerAchieveLevel(int type) const { return achieve.at(type).level; }
    void addAchieveLevel(int type, int levels);
    static int getAchieveGoalByLevel(int type, int level);
    int getAchieveGoal(int type) const;
    int addAchieveValue(int type, int amount);
    static int addAchieveValueTo(AchieveSlot& slot, int type, int amount); // The same, in a record's slot.
    int setAchieveValue(int type, int value);                              // Never lowers it.
    int getAchieveReward(int type) const;
    static RewardKind getAchieveRewardType(int type);
    void sendAchievementData() const;

    // VIP days, and progress while away (UserTime.cpp).
    int getTicketExpireDate() const; // Without a ticket, the value that kTicketTimeBase brings to -1.
    void setTicketExpireDate(int date) { ticketExpireDate = date; }
    // VIP days claimed are the player's at once, and so is the first day's gift when no days are held or waiting; the
    // caller pays the gift. Their ticket waits a moment for the claim's own request to answer with the server's time,
    // and counts from that time, or from `serverNow()` when it has failed; until then, a save counts them so too.
    VipGift claimVipDays(int days);
    bool addClaimedDaysToTicket(); // False when none were waiting.
    void checkSpecialCooltime(std::int64_t now);
    // The server's time as it has moved on since its last reply, or the device's before any reply of this run.
    std::int64_t serverNow() const;
    void moveClockOn(float seconds); // By a second of battle, which is not time away.

    struct FundsAndOrbs {
        double funds = 0;
        double orbs = 0;
    };

    // The reward for time away (UserTime.cpp). It is offered when it is worth it, and waits, also in the save, until it
    // is taken.
    using AwayReward = FundsAndOrbs;
    bool hasAwayReward() const { return awayFunds > kSmallestAwayReward; }
    AwayReward takeAwayReward();

    // The game server (UserServer.cpp).
    void HttpSend(std::string_view name, const std::vector<std::string>& params, int kind);
    void handleReply(const HttpResponse& response, int kind);
    static std::string qURLencode(std::string_view value);

    bool serverTimeReceived = false;
    std::string serverMsg; // The text of the last time that the server gave; the clock is `lastServerTime`.
    DungeonDoor dungeonDoor;
    int vipDaysGranted = 0; // By the reply at load; the battle screen shows them once.

    // Loot (UserLoot.cpp). Coins and orbs picked up on the board are the player's from then: a save counts them while
    // they fly to the purse, and they count in it as they land, or all at once when the battle screen is left. Rewards
    // paid at once are collected by the same rule.
    void pickUpLoot(FundsAndOrbs loot);
    void landLoot(FundsAndOrbs loot);
    void landAllLoot();
    void collect(FundsAndOrbs amounts);
    static void collectInto(SaveRecord& record, FundsAndOrbs amounts); // The same, in a record.
    FundsAndOrbs lootInTheAir() const { return flyingLoot; }

    // Hearts and bless (UserData.cpp). Four hearts start a minute of bless, at whose end they are spent; VIP days hold
    // the bless on, at 0.
    bool gainHeart();              // False, changing nothing, when four are held.
    int fillHearts();              // Returns the hearts gained.
    void startBlessOfFourHearts(); // A minute still to come, as after VIP days.
    enum class BlessTick { None, HeldByVip, Running, Ended };
    BlessTick tickBless(); // A second of it.

    int sceneMode = kSceneModeTitle;
    int stageCycle = 0;
    double fundsMultiplier = 1;
    bool vipActive = false;
    bool blessOn = false;
    bool hammerOn = false;

private:
    UserData() = default;
    UserData(const UserData&) = delete;
    UserData& operator=(UserData&&) = default;

    // The war funds that it took to raise a row from level 1 to this one.
    struct Spending {
        int level = 1;
        PriceSum sum;
    };

    void setDamagedSaveAside(const std::string& path);
    void applyServerTime(std::int64_t now);
    void startDungeonCountdown(std::int64_t now);
    void closeDungeonDoor();
    void grantVipDailyGifts(std::int64_t now);
    void accrueAwayReward(float seconds);
    void addVIPTicketCount(int days);
    std::int64_t vipClaimStart() const;
    void addClaimedVipDays(SaveRecord& record) const;

    StateListener* battleScene = nullptr;
    bool saveProtected = false; // The file could be neither read nor moved aside, so it must not be written over.
    std::optional<std::string> lastSaveError; // Nothing while the last save succeeded.
    bool isSaveFailureUntold = false;
    float playSinceSaveFailureTold = 0;
    SaveFileTrouble saveFileTrouble;
    int vipDaysClaimed = 0;
    std::optional<std::int64_t> vipClaimAnsweredAt; // The time that the claim's own request answered with.
    FundsAndOrbs flyingLoot;
    DungeonTrip dungeon;
    mutable std::array<Spending, kRowCount> spending{};
};

} // namespace game
