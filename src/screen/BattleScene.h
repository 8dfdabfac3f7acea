#pragma once

#include "battle/BattleScreen.h"
#include "engine/assets/Animation.h"
#include "engine/input/EventDispatcher.h"
#include "engine/menu/Menu.h"
#include "popup/PopupLayer.h"
#include "screen/Progress.h"
#include "screen/SceneFactories.h"
#include "screen/menu/Tabs.h"
#include "state/DataManager.h"
#include "state/Labels.h"
#include "state/UserData.h"

#include <deque>
#include <optional>

namespace game {

class BattleBoard;
class BattleMenu;
class DragonInfoLayer;
class OptionLayer;
class TutorialLayer;

// How long a notice stays before it slides away.
inline constexpr float kNoticeSeconds = 1.0f;

// The battle screen: the board, the HUD over it, the bottom menu, the panels and the pop-up windows. A new one is built
// on every entry, also into and out of the dragon dungeon.
class BattleScene : public Layer, public BattleScreen, public PopupOwner, public StateListener {
public:
    // Assembly (BattleScene.cpp).
    static Handle<Scene> createScene();
    bool init() override;

    // The ways out (SceneExits.cpp). Each begins with leave().
    void goToTitle();
    void processRebirthCallback();
    bool enterDungeonScene() override;
    void sceneEndProcess() override;

    // The dungeon is decided, or the scene is on its way out.
    bool isBattleOver() const;

    // Touches and the back key (SceneInput.cpp).
    void onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    void onKeyReleased(Key key);

    // The column of round buttons at the top right (hud/RoundButtons.cpp).
    void optionLockCallback();
    void googlePlayAchieve();
    void googlePlayLeaderboard();

    // Every frame and every second (SceneTimers.cpp).
    void update(float dt) override;
    void dpsCheckUpdate(float dt);
    void advanceTutorial(TutorialStep from, TutorialStep to); // Once the message of `from` has been tapped away.

    // Pop-up windows (SceneWindows.cpp) and what the equipment window sells (SceneEquipment.cpp).
    void showSimplePop(std::string_view message, float seconds) override;
    void showConnectFailed() override;
    void showSaveFailed() override; // SceneSaveNotices.cpp.
    void showInfoPop(int id);
    void showRebirthPopup(int crystals);
    void showItemUpgradePop(const ItemTypes& types, int levelCap);
    void removePop() override;
    void pop_cancelCallback();
    void pop_goToTitleCallback();
    void itemUpgradeCallback(MenuItem* sender);
    bool& heroAutoFlag(int heroKind) override;
    bool& magicAutoFlag(int magicRow) override;
    static std::string getItemSpriteName(int type, int picture) { return itemSpriteName(type, picture); }

    // Achievement counters and rewards (SceneRewards.cpp).
    void updateAchieveObj(int type, int value) override;
    void checkUnitLevelAchieve() override;
    void reportStanding(int type); // Tells a counter that follows a level or a count where that stands.
    void collectFunds(double amount);
    void collectOrbs(double amount);
    void grantAirPlanes(int count);
    void grantHammerTime(int seconds);
    void claimVipDays(int days); // They count from the server's time, so their ticket comes a second later.
    void updateLevelAllUnits(int levels) override;
    void updateLevelHammer(int levels) override;
    void updateCubeObj() override;

    // The panels on the left (hud/StatusPanels.cpp).
    void alignStateInfoBG() override;
    void updateVIPInfo();
    void updateHeartInfo() override;
    void updateHammerInfo() override;
    void updateAirPlaneInfo() override;
    void initUsingHammer();
    void addHammerTime(int seconds) override;
    void tapHammerCallback();
    void airplaneCallback();
    void dragonCallback();

    // The stage strip (hud/StageStrip.cpp), its banners (hud/StageBanner.cpp) and the boss (hud/BossControls.cpp).
    void updateStageInfo() override;
    void showStageMessage(StageMessage message) override;
    void bossExitCallback();
    void spendBossTime(float seconds);

    // Loot on its way to the purse (hud/FlyingLoot.cpp) and the reward for time away (hud/AwayReward.cpp).
    void gatherCoin(Vec2 from, int amount) override;
    void gatherOrb(Vec2 from, int amount, int picture) override;
    void awayRewardArrived() override; // The server's time came after the scene was built.
    void pastRewardCallback();

    // The dragon dungeon (hud/DungeonButton.cpp).
    void showDungeonEnterPop(bool show);
    void updateDungeonEnterPop(int seconds);
    void enterDungeonCallback();
    void dragonDungeonResult(bool won) override;

    // The tab bar, and the bottom menu as the board sees it (hud/TabBar.cpp).
    void menuTapCallback(MenuItem* sender);
    void updateAlarmIcon(int tab, int delta);
    Node* getBottomMenu() override;
    bool isMenuLowered() const override;
    void updateMessageString(const std::string& line) override;

    // The tutorial and a change of language (panels/).
    void tutorialStartEvent();
    void selectTutorialPosition();
    void changeLocalString();

    BattleBoard* board = nullptr;
    BattleMenu* battleMenu = nullptr;
    OptionLayer* optionLayer = nullptr;
    DragonInfoLayer* dragonLayer = nullptr; // Null until the player owns a dragon.
    TutorialLayer* tutorialLayer = nullptr; // Null in a scene built after the tutorial.
    PopupLayer* currentPopup = nullptr;

    // Whether each row charges and acts by itself. Every scene starts with all on.
    std::array<bool, kRowCount> heroAuto{};
    std::array<bool, kRowCount> magicAuto{};

    int aliveFieldUnits = 0;
    float bossTimeLeft = 0;
    float bossTimeTotal = 0;
    std::array<int, kTabCount> badgeCounts{};
    bool isOpenCheck = false;  // The heroes that a locked one is waiting for are highlighted.
    bool isOptionLock = false; // The round buttons and the dragon button ignore presses.
    bool isRewardBoxShown = false;
    bool isDungeonShown = false;

    MenuItemToggle* optionLockToggle = nullptr;
    MenuItemToggle* pauseToggle = nullptr;
    MenuItem* settingButton = nullptr;
    MenuItem* achievementsButton = nullptr;
    MenuItem* leaderboardButton = nullptr;
    MenuItemSprite* bossExitButton = nullptr;
    MenuItem* rewardBoxButton = nullptr;
    MenuItem* dungeonButton = nullptr;
    MenuItem* hammerButton = nullptr;
    MenuItem* airplaneButton = nullptr;
    MenuItem* dragonButton = nullptr;
    std::array<MenuItem*, kTabCount> tabButtons{};

private:
    // Assembly.
    void addRoundButtons();
    void addBossControls();
    void addSideButtons();
    void addStageStrip();
    void addStatusPanels();
    void addTabBar();
    void markTab(Tab selected);
    void addBoard();
    void sendOutDragons(); // Those that are switched on, fit to fly and not yet in the air.
    void announceVipGift();
    void tellStartUpNews(); // SceneSaveNotices.cpp, like the two below.
    void startUpWindowClosed();
    void tellHeldBackNews();
    void startTutorial();
    void listenToInput();

    // Stops the board and every timer, grants what is pending, and lets go of the player's state and of all input.
    void leave();

    void openPop(const Handle<PopupLayer>& window, int drawOrder);
    void askToGoToTitle();
    int buyEquipment(int button);

    void countFieldUnits();
    void measureDps();
    void tickDungeonCountdown();
    void showDungeonDoor();
    void tickBless();
    void tickHammer();
    void setHammerOn(bool on);
    void ticketClaimedVipDays();

    void showStageIcon(int place, int picture);
    void updateFundsMultiplier();
    void showBossControls();
    void showBossTime();
    void resetBossTime();
    void enlargeBosses();
    void failBoss();
    bool isBossFelled() const;

    void slideSideButton(MenuItem& button, bool in, float wait);
    void offerAwayReward();
    // Loot flying to its counter; `landed` runs as it arrives.
    void launchCoin(Vec2 from, std::function<void()> landed = {});
    void launchOrb(Vec2 from, int picture, std::function<void()> landed = {});
    void flyToPurse(Sprite& loot, Label& counter, std::function<void()> landed);
    void showCollected(int type); // The counter of war funds or orbs collected has moved.

    Vec2 screenCentre() const { return getContentSize().centre(); }
    Vec2 topCentre() const { return {screenCentre().x, getContentSize().height}; }

    DataManager* dataManager = DataManager::getInstance();
    UserData* userData = UserData::getInstance();
    Handle<InputListener> inputListener;
    Weak<PopupLayer> dungeonOffer;       // The dungeon's entry offer, while it may be open.
    std::deque<int> dpsSamples;          // The damage of each of the last seconds.
    int dpsTicks = 1;                    // The second of the scene that is being measured.
    PopupLayer* startUpWindow = nullptr; // The window about the save file. The rest of the start-up news waits for it.

    Menu* topMenu = nullptr;
    Node* lootLayer = nullptr;
    Handle<Animation> coinSpin;

    TextLabel* bossExitLabel = nullptr;
    TextLabel* bossTimeLabel = nullptr;
    Sprite* bossGauge = nullptr;
    Sprite* fingerArrow = nullptr;
    TextLabel* dungeonTimeLabel = nullptr;
    Label* waveLabel = nullptr;
    std::array<Sprite*, 3> stageIcons{}; // This stage, the next and the last. Null in the dungeon.
    std::array<CharMapLabel*, 3> stageLabels{};

    Sprite* vipPanel = nullptr;
    TextLabel* vipTitleLabel = nullptr;
    TextLabel* vipDaysLabel = nullptr;
    Sprite* blessPanel = nullptr;
    Sprite* heartSprite = nullptr;
    std::array<Handle<Animation>, kMaxHearts + 1> heartAnimations; // By the number of hearts.
    Sprite* blessBar = nullptr;
    TextLabel* blessTitleLabel = nullptr;
    TextLabel* blessTimeLabel = nullptr;
    Sprite* hammerBar = nullptr;
    TextLabel* hammerTitleLabel = nullptr;
    TextLabel* hammerTimeLabel = nullptr;
    TextLabel* airplaneTitleLabel = nullptr;
    TextLabel* airplaneCountLabel = nullptr;
    TextLabel* airplaneLimitLabel = nullptr;
    TextLabel* dragonTitleLabel = nullptr;

    std::array<TextLabel*, kTabCount> tabCaptions{};
    std::array<Sprite*, kTabCount> badgeIcons{};
    std::array<TextLabel*, kTabCount> badgeLabels{};
};

} // namespace game
