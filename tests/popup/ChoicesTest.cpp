/*
 * Drives the windows in which the player chooses something: the info switch, the language list,
 * the rebirth question and the equipment shop. Each test opens a window on the fake screen, finds
 * labels and sprites by what they show, taps them and checks flags, callbacks, prices and colours.
 * For the shop, openFor() stores the levels before the window is built and collects the tags of
 * pressed buttons, while litButtons() sums up which buttons are lit.
 */
#include "PopupTest.h"
#include "state/TextIds.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using ChoiceWindow = PopupTest;

TEST_F(ChoiceWindow, TheInfoSwitchFlipsTheFlagOfItsOwnRow) {
    screen.heroFlags[kScout] = true;
    openAndWait(PopupLayer::showInfo(kScout, false, &screen));
    EXPECT_THAT(texts(), IsSupersetOf({localText(20003), localText(30013), localText(51049)}));
    tapOn(sprite("toggle_btn_on.png"));
    EXPECT_FALSE(screen.heroFlags[kScout]);

    // Opening this window closes the first. Flags that were not set yet count as off, and the
    // exact match on magicFlags shows that no row but 2 was even asked for.
    openAndWait(PopupLayer::showInfo(kMagicInfoBase + 2, false, &screen));
    EXPECT_THAT(texts(), IsSupersetOf({localText(20029), localText(30042), localText(51050)}));
    EXPECT_TRUE(sprite("magic_02.png").isVisibleInTree());
    tapOn(sprite("toggle_btn_off.png"));
    EXPECT_THAT(screen.magicFlags, ElementsAre(std::pair(2, true)));
    EXPECT_NE(screen.current, nullptr);
}

// A pick changes the colours and popValue. Even after OK localType is still Japanese: the window
// reports the confirmation and leaves the switch of language to the callback.
TEST_F(ChoiceWindow, PickingALanguageOnlyMarksIt) {
    data().localType = kJapanese;
    int confirmations = 0;
    const PopupLayer& window = openAndWait(PopupLayer::showChangeLocal(nullptr, counting(confirmations)));
    const Label& english = label(localText(text::kLanguageNames[kEnglish]));
    const Label& japanese = label(localText(text::kLanguageNames[kJapanese]));
    EXPECT_EQ(japanese.getColor(), kYellow);

    tapOn(english);
    tapOn(label(localText(text::kOk)));
    EXPECT_EQ(english.getColor(), kYellow);
    EXPECT_EQ(japanese.getColor(), kWhite);
    EXPECT_EQ(window.popValue, kEnglish);
    EXPECT_EQ(data().localType, kJapanese);
    EXPECT_EQ(confirmations, 1);
}

TEST_F(ChoiceWindow, RebirthCannotBeConfirmedAfterItWasCancelled) {
    int rebirths = 0;
    openAndWait(PopupLayer::showRebirthPop(1250, counting(rebirths)));
    EXPECT_THAT(texts(), testing::Contains("+ 1.25K"));
    tapOn(label(localText(text::kRebirth)));
    tapOn(label(localText(text::kCancel)));
    // The cancelled window is still sliding out, so its label is found and tapped, but the press
    // must not count.
    tapOn(label(localText(text::kRebirth)));
    EXPECT_EQ(rebirths, 1);
    EXPECT_EQ(screen.current, nullptr);
}

TEST_F(ChoiceWindow, EveryExplanationFitsItsAreaInEveryLanguage) {
    // Windows are added directly, without open(), and removed at once, so all<Label>() sees the
    // labels of one window at a time. The language has to be set before a window is built.
    const auto expectFit = [this](const Handle<PopupLayer>& window) {
        screen.addChild(window);
        for (const Label* each : all<Label>())
            EXPECT_LE(each->getLayout().textBounds.size.height, each->getContentSize().height) << each->getString();
        screen.removeAllChildren();
    };
    for (int language = 0; language < kLanguageCount; ++language) {
        data().localType = language;
        for (int kind = kSoldier; kind <= kWizard; ++kind)
            expectFit(PopupLayer::showInfo(kind, false, &screen));
        for (int row = 1; row <= text::kMagicNames.count; ++row)
            expectFit(PopupLayer::showInfo(kMagicInfoBase + row, false, &screen));
        expectFit(PopupLayer::showRebirthPop(0, nullptr));
        expectFit(PopupLayer::showEnterDungeonPop());
    }
}

class EquipmentWindow : public PopupTest {
protected:
    PopupLayer& openFor(const ItemLevels& levels, int levelCap) {
        data().selectedUnit = kArcher;
        user().itemLevel[heroRow(kArcher)] = levels;
        return openAndWait(PopupLayer::showItemUpgrade(
            {10, 12, 3}, levelCap, [this](MenuItem* sender) { pressed.push_back(sender->getTag()); }));
    }

    // A sign for each button: + when it is lit, - when it is grey.
    std::string litButtons() const {
        // The signs follow itemBtn: the three slots, then all for funds, then all for orbs. A
        // window must be open, since screen.current is read unchecked.
        std::string signs;
        for (const MenuItem* button : screen.current->itemBtn)
            signs += button->getColor() == kWhite ? '+' : '-';
        return signs;
    }

    std::vector<int> pressed;
};

TEST_F(EquipmentWindow, OffersTheSlotsThatCanRiseByAWholeStep) {
    // With a step of 10 and a cap of 500, 485 and 490 can rise to 495 and 500, but 495 would reach
    // 505. The third slot is therefore grey and left out of both joint prices.
    data().upgradeStep = 10;
    user().warFunds = user().orbs = 1e12;
    PopupLayer& window = openFor({485, 490, 495}, 500);

    const double both =
        user().getItemUpgadeCost(kArcher, kHeadSlot, 10) + user().getItemUpgadeCost(kArcher, kBodySlot, 10);
    EXPECT_EQ(window.itemCost[kAllForFundsButton], both);
    EXPECT_EQ(window.itemCost[kAllForOrbsButton], both / 80);
    EXPECT_EQ(litButtons(), "++-++");
    EXPECT_THAT(texts(), IsSupersetOf({"Lv. 485", "HP +485", "HP +980", "Att +495"}));

    // Funds equal to a price are enough for it. They cover the head slot but neither the body slot
    // nor both together, while the orbs still pay for the last button.
    user().warFunds = window.itemCost[kHeadSlot];
    window.greyUnaffordableItems();
    EXPECT_EQ(litButtons(), "+---+");

    // A slot without a price is not for sale, however full the purse.
    user().warFunds = 1e12;
    window.itemCost[kHeadSlot] = 0;
    window.greyUnaffordableItems();
    EXPECT_EQ(litButtons(), "-+-++");

    // Grey is only a colour here: two of the five buttons are grey, yet their tags reach the
    // callback too, so refusing a purchase is up to the receiver.
    for (const MenuItem* button : window.itemBtn)
        tapOn(*button);
    EXPECT_THAT(pressed, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(EquipmentWindow, ShowsAPurchaseAndHasNothingToSellAtTheCap) {
    user().warFunds = user().orbs = 1e12;
    PopupLayer& window = openFor({0, 24, 49}, 50);
    // An item at level 0 is shown faintly instead of being left out.
    EXPECT_EQ(sprite("item_helmet01.png").getOpacity(), 50);

    // The assignment stores the new levels in the user data and hands the same levels to the
    // window.
    window.upgradeInvenProcess(user().itemLevel[heroRow(kArcher)] = {50, 50, 50});
    for (const char* picture : {"item_helmet03.png", "item_armor03.png", "item_bow02.png"})
        EXPECT_EQ(sprite(picture).getOpacity(), kOpaque);
    EXPECT_EQ(window.itemCost[kAllForFundsButton], 0);
    // The orb price is 1 and the purse holds 1e12, yet the button is grey: at the cap the price
    // alone does not decide.
    EXPECT_EQ(window.itemCost[kAllForOrbsButton], 1);
    EXPECT_EQ(litButtons(), "-----");
}

// A number past the end of a series gives its last picture, and 0 gives the first. The kinds 0 and
// 13 have no series and give an empty name.
TEST(EquipmentPictures, StopAtTheEndsOfTheirSeries) {
    EXPECT_EQ(itemSpriteName(9, 9), "item_THS06.png");
    EXPECT_EQ(itemSpriteName(10, 99), "item_helmet12.png");
    EXPECT_EQ(itemSpriteName(1, 0), "item_sword01.png");
    EXPECT_EQ(itemSpriteName(0, 1), "");
    EXPECT_EQ(itemSpriteName(13, 1), "");
}

} // namespace
} // namespace game
