#pragma once

#include "engine/menu/Menu.h"
#include "screen/menu/Tabs.h"
#include "state/DataManager.h"
#include "state/Labels.h"
#include "state/UserData.h"

#include <optional>

namespace game {

class BattleMenu;
class BattleScene;
class Unit;

// One row of the bottom menu, of any kind. Its origin is the middle of its top edge. Each kind has a source file of its
// own, and a widget that a kind lacks stays null.
class TapMenuObj : public Node {
public:
    // `index` is the hero's kind, the achievement's type, or the number from 1 of the magic, cube or shop item.
    static Handle<TapMenuObj> createWithIndex(BattleMenu& menu, RowKind kind, int index);
    TapMenuObj(BattleMenu& menu, RowKind kind, int index);
    bool init() override;
    void visit(DrawList& list, const Transform& parentToScreen, Tint inherited) override;

    // Every kind (TapMenuObj.cpp).
    void showGlowEffect();
    void setOpenReadyState(); // A hero or a magic can now be bought.
    void visibleUpdate();     // The look of a hero or a magic that is owned, or is not.
    void infoCallback();

    // Texts in a new language (panels/).
    void changeLocalString();

    // Charging and the look that follows the player's purse (RowRefresh.cpp).
    void charge();
    void setCharge(int tenths);
    void refresh();

    // Levels of heroes and of the tap hammer (RowLevels.cpp).
    void updateStat();
    void updateCost();
    void upgradeCallback();
    void raiseHero(int levels); // No further than the tap hammer's level.
    void finishHeroLevelUp();   // Announces the heroes and the skill that the new level opens, and shows it.
    void updateLevelHammer(int levels);
    void checkUnlockSkillOpen();

    // Heroes (HeroRow.cpp) and what unlocks them (HeroUnlocking.cpp).
    void bindHero(Unit& heroTemplate);
    void joinCallback();
    void invenCallback();
    void checkUnlockUnitOpen();
    void openCheckCallback();
    void openConditionCheckProcess();
    void clearOpenCondition();

    // The tap hammer (HammerRow.cpp).
    void upgradeMulCallback(MenuItem* sender);

    // Magic (MagicRow.cpp).
    void magicUseCallback();
    void magicUseSkill();

    // Achievements and the claim-all row (AchievementRow.cpp).
    void updateAchieve();
    void rewardCallback();
    void questAllCheckCallback();

    // Cubes and the crystal bar (CubeRow.cpp).
    void updateCubeObj();
    void cubeUpgradeCallback();
    void rebirthCallback();

    // The shop (ShopRow.cpp).
    void updateShopTexts();
    void specialCallback();

    const RowKind menuType;
    const int menuIndex;
    std::string menuName;

    // A hero is hired, a magic is bought, a reward can be claimed, a cube can be paid for, a shop item has not yet been
    // shown as ready, or a rebirth is allowed.
    bool isOpened = false;
    bool isOpenReady = false;    // A hero or a magic can be bought.
    bool isCooltimeItem = false; // A shop item, which recharges after a purchase.
    bool isFundsItem = false;

    double price = 0;     // What the main button costs or, for an achievement and a rebirth, brings.
    double subPrice = 0;  // A summon; for a pack of war funds, its size before the multiplier.
    double openPrice = 0; // A hire or an unlock; for a pack of war funds, its size.

    int menuLevel = 0;     // Of an achievement or a cube.
    int cooltimeCount = 0; // The charge in tenths of a second, or an achievement's value.
    int cooltimeMax = 0;   // Its goal.
    int maxEntry = 0;      // Free summons stop at this many of the hero on the field.
    int magicOwnerKind = 0;
    int magicNeedCount = 0;
    int magicOpenCost = 0;
    Unit* unit = nullptr; // A hero's template, which the menu owns.

    MenuItemSprite* upgradeButton = nullptr; // The main button of every kind.
    MenuItemSprite* joinButton = nullptr;
    MenuItemSprite* infoButton = nullptr;
    MenuItemSprite* lockButton = nullptr;
    std::array<MenuItemSprite*, kItemSlotCount> invenButtons{};
    std::vector<MenuItemSprite*> mulButtons;

    Sprite* menuBar = nullptr;
    Sprite* faceSprite = nullptr;
    Sprite* lockSprite = nullptr; // On an achievement, the stamp.
    Sprite* gaugeSprite = nullptr;
    Sprite* upgradeIcon = nullptr;
    Sprite* joinIcon = nullptr;
    Sprite* glowSprite = nullptr;  // The flash.
    Sprite* glowSprite3 = nullptr; // The lasting highlight.

    CharMapLabel* lvLabel = nullptr;
    TextLabel* nameLabel = nullptr;
    TextLabel* statLabel1 = nullptr;
    TextLabel* statLabel2 = nullptr;
    TextLabel* countLabel = nullptr;
    TextLabel* timeLabel = nullptr;
    TextLabel* upgradeCostLabel = nullptr;
    TextLabel* joinCostLabel = nullptr;
    TextLabel* upgradeTitleLabel = nullptr;
    TextLabel* joinTitleLabel = nullptr;
    TextLabel* conditionLabel = nullptr;
    TextLabel* stateLabel = nullptr;
    TextLabel* noticeLabel = nullptr;
    Label* amountLabel = nullptr;
    Label* crystalLabel = nullptr;

private:
    // All that refresh() paints from. Nothing is painted while it stays the same.
    struct Look {
        bool canUpgrade = false;
        bool canJoin = false;
        int aliveCount = 0;
        double price = 0;
        int language = 0;

        bool operator==(const Look&) const = default;
    };

    void buildHero();
    void buildHammer();
    void buildMagic();
    void buildAchievement();
    void buildClaimAll();
    void buildCube();
    void buildCrystalBar();
    void buildShopItem();

    // Pieces that several kinds are built from (TapMenuObj.cpp).
    Vec2 barCentre() const { return menuBar->getContentSize().centre(); }
    Menu* addRowMenu(Vec2 at, int z);
    void addFace(std::string_view frameName, int z);
    void addGaugeBar();
    void addUpgradeButton(Vec2 at, std::string_view icon, int captionId, MenuCallback callback);
    void addChargeTime(Vec2 at);
    void addNotice(int textId, float fontSize, float rise);
    void flashNotice();
    void addStars(float y);
    void showStars();
    void showGauge(float share);

    // Whether a press is meant for this row: the game runs, and the row is in view where the finger came down.
    bool takesPress() const;

    void refreshHero();
    void refreshMagic();
    void refreshShopItem();
    bool needsPainting(Look look);
    void showCharge();
    int aliveCount(int heroKind) const;

    void finishLevelChange();
    void addEquipmentButtons();
    void showHeroStats();
    void showHeroOpened();
    void showHeroReady();
    void hire();
    void summon();
    void showMagicOpened();
    void unlockMagic();
    void showAchievementGoal();
    void showAchievementProgress();
    void payAchievementReward();
    void updateCube();
    void updateCrystalBar();
    std::string grantShopItem(); // Returns what to tell the player.

    DataManager* dataManager = DataManager::getInstance();
    UserData* userData = UserData::getInstance();
    BattleMenu* battleMenu;
    BattleScene* battleScene;
    Menu* buttonMenu = nullptr;
    Sprite* noticeStrip = nullptr;
    std::vector<Sprite*> stars;
    std::optional<Look> shownLook;
    std::optional<int> shownCharge;
};

} // namespace game
