#pragma once

#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "popup/Equipment.h"
#include "popup/PopupOwner.h"
#include "state/DungeonPrize.h"
#include "state/Labels.h"

#include <string>

namespace game {

// An info window's id is a hero kind, or this plus a magic row.
inline constexpr int kMagicInfoBase = 40;

// The tags of the equipment window's buttons. The first three are those of ItemSlot.
enum ItemButton : int { kAllForFundsButton = kItemSlotCount, kAllForOrbsButton, kItemButtonCount };

// Every modal window, and the timed notice. The opener puts the layer's origin where the window's centre should be,
// adds it as a child, and closes it with removePopLayer().
class PopupLayer : public Layer {
public:
    // Texts (TextPopups.cpp): a notice that leaves by itself, a message box and a confirm box. The boxes leave the
    // closing to their call-backs.
    static Handle<PopupLayer> showPopLayer(std::string_view text, float wait, Color3B color);
    static Handle<PopupLayer> showPopLayer(std::string_view message, std::string_view caption, MenuCallback callback,
                                           bool dim);
    static Handle<PopupLayer> showPopLayer(std::string_view message, std::string_view leftCaption,
                                           std::string_view rightCaption, MenuCallback leftCallback,
                                           MenuCallback rightCallback, bool dim, bool animate);

    // The equipment of the selected hero (EquipmentPopup.cpp). `pay` charges the `itemCost` of its sender's tag, raises
    // the levels and reports them to upgradeInvenProcess().
    static Handle<PopupLayer> showItemUpgrade(const ItemTypes& types, int levelCap, const MenuCallback& pay);
    void upgradeInvenProcess(const ItemLevels& levels);
    void greyUnaffordableItems(); // For every frame, since the funds change under the open window.

    // A text and a choice (ChoicePopups.cpp).
    static Handle<PopupLayer> showInfo(int id, bool unused, PopupOwner* owner);
    static Handle<PopupLayer> showChangeLocal(MenuCallback cancel, MenuCallback confirm);
    static Handle<PopupLayer> showRebirthPop(int crystals, MenuCallback confirm);
    // The board fights on under the rebirth window, and what its press pays may change meanwhile. Other windows take no
    // notice.
    void showRebirthCrystals(int crystals);

    // The dragon dungeon (DungeonPopups.cpp, RewardBox.cpp). The opener sets `ownerScene`. The clear shows a prize
    // that was given when the dungeon was won.
    static Handle<PopupLayer> showEnterDungeonPop();
    static Handle<PopupLayer> showDungeonClearPop(const DungeonPrize& prize);
    static Handle<PopupLayer> showDungeonLosePop();

    // Slides the window out and then removes it. From this call on its buttons do nothing, and its labels keep their
    // fonts through a change of language.
    void removePopLayer();

    // Every window does until it is gone, even while it slides out. The timed notice never does.
    bool blocksTouches() const { return blankBG != nullptr; }

    bool isReady = false;       // The back key may close the window.
    bool isInvenActive = false; // It is an open equipment window, whose buttons the screen keeps tinted.
    int popValue = 0;           // The equipment's level cap, or the language picked so far.
    std::array<double, kItemButtonCount> itemCost{};
    std::array<MenuItem*, kItemButtonCount> itemBtn{};
    PopupOwner* ownerScene = nullptr;

private:
    // The full-screen button behind a window, which keeps touches from the screen below.
    struct Blocker {
        Vec2 scale;
        int fromOpacity;
        int toOpacity;
        bool closesWindow;
    };

    struct Box {
        std::string_view image;
        int opacity;
        int z;
    };

    static constexpr Box kTextBox{"notice_pop_box.png", kOpaque, 2};
    static constexpr Box kLargeBox{"info_pop_box.png", 220, 3};
    static constexpr Blocker kModalBlocker{.scale = {10, 10}, .toOpacity = 180};
    static constexpr Blocker kTapToCloseBlocker{.scale = {8, 12}, .toOpacity = 120, .closesWindow = true};
    static constexpr Vec2 kAboveScreen{0, 1000};
    static constexpr Color3B kGreyedOut{50, 50, 50};

    // The frame (PopupLayer.cpp).
    static Handle<PopupLayer> makeWindow();
    static Action dropTo(Vec2 place);
    void addBlocker(const Blocker& blocker);
    void addBox(const Box& box);
    void dropBoxIn(const Box& box);
    void dropBoxInThenReady(const Box& box);
    MenuCallback whileOpen(MenuCallback callback);
    MenuItem* addWindowButton(Menu& menu, const ButtonImages& images, MenuCallback callback,
                              const Placement& placement);
    void blankCallBack() {}
    void removeSelfPopCallback();
    void removePopCallback();

    // Texts.
    using Layer::init;
    void init(std::string_view text, float wait, Color3B color);
    void init(std::string_view message, std::string_view caption, MenuCallback callback, bool dim);
    void init(std::string_view message, std::string_view leftCaption, std::string_view rightCaption,
              MenuCallback leftCallback, MenuCallback rightCallback, bool dim, bool animate);
    void addMessage(std::string_view message, float width);
    void addTextButton(Menu& menu, std::string_view caption, MenuCallback callback, float x);
    void addButtonPair(std::string_view leftCaption, std::string_view rightCaption, MenuCallback left,
                       MenuCallback right);

    // Equipment.
    void initItemUpgrade(const ItemTypes& types, int levelCap, const MenuCallback& pay);
    void addItemSlot(int slot, float y);
    void addItemButton(Menu& menu, int tag, Vec2 at, const MenuCallback& pay);
    bool canRise(int level) const;

    // Choices.
    void initInfo(int id, PopupOwner* owner);
    void initChangeLocal(MenuCallback cancel, MenuCallback confirm);
    void initRebirthPop(int crystals, MenuCallback confirm);
    bool& autoFlag() const;
    void changeReleaseCallback();
    void changeLocalCallback(MenuItem* sender);
    void markPickedLanguage();

    // The dungeon.
    void initEnterDungeonPop();
    void initDungeonClearPop(const DungeonPrize& won);
    void initDungeonLosePop();
    void addBanner(std::string_view image, float wait, std::function<void()> then);
    void enterDungeonCallback();
    void returnWorldCallback();
    void showRewardCardBox();
    static void removeSpr(Node* node) { node->removeFromParent(); }
    void showTreasure();
    void getRewardCallback(MenuItem* sender);
    void revealCard();

    bool isClosing = false;
    Sprite* popBox = nullptr; // Null under a banner.
    MenuItem* blankBG = nullptr;

    bool isInvenPop = false; // The equipment below is built and may be refreshed.
    ItemTypes itemType{};
    std::array<Sprite*, kItemSlotCount> itemSpr{};
    std::array<TextLabel*, kItemSlotCount> levelLabel{};
    std::array<TextLabel*, kItemSlotCount> statLabel{};
    std::array<TextLabel*, kItemButtonCount> priceLabel{};

    int infoId = 0;
    std::vector<TextLabel*> localLabels;
    TextLabel* rebirthCrystalsLabel = nullptr;

    Weak<Sprite> bannerSpr;
    Weak<Sprite> tapHint;
    MenuItem* returnBtn = nullptr;
    TextLabel* returnCaption = nullptr;
    DungeonPrize prize; // What the won dungeon gave, for the box and its card to show.
};

} // namespace game
