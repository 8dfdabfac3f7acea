#include "ScreenTest.h"
#include "popup/PopupLayer.h"

#include <climits>

namespace game {
namespace {

// Years of play bring counts near the largest word, and what the screen works out from them stops there.
class LongPlayTest : public ScreenTest {};

TEST_F(LongPlayTest, AGiftOfManyVipDaysTellsAtMostTheLargestCount) {
    constexpr int kDays = 100'000'000;
    user().vipDaysGranted = kDays;
    enterBattle();
    EXPECT_TRUE(shows(localText(text::kVipGift, kDays, 6 * kDays, INT_MAX)));
}

TEST_F(LongPlayTest, AHammerThatClimbsPastTenMillionLevelsIsSavedAndLoadsAgain) {
    user().unitLevel[kTapHammerRow] = 10'000'000;
    user().warFunds = 1e15;
    enterBattle();
    press(menu().hammerObj->upgradeButton);
    ASSERT_EQ(user().unitLevel[kTapHammerRow], 10'000'001);

    ASSERT_TRUE(user().saveGame());
    EXPECT_EQ(savedRecord().unitLevel[kTapHammerRow], 10'000'001);
}

// Equipment outlives a rebirth, so it may stand far above its hero.
TEST_F(LongPlayTest, EquipmentAtTheTopOfItsRangeShowsItsWholeBonusAndIsNotOffered) {
    user().itemLevel[heroRow(kSoldier)] = {INT_MAX, INT_MAX, 0};
    user().warFunds = 1e30;
    enterBattle();
    press(row(kHeroTab, kSoldier).invenButtons[0]);
    run(kSlideTime);

    const PopupLayer& window = *battle().currentPopup;
    EXPECT_TRUE(shows("HP +4294967294"));
    EXPECT_NE(window.itemBtn[kHeadSlot]->getColor(), kWhite);
    EXPECT_NE(window.itemBtn[kBodySlot]->getColor(), kWhite);
    EXPECT_EQ(window.itemBtn[kWeaponSlot]->getColor(), kWhite);
    press(window.itemBtn[kAllForFundsButton]);
    EXPECT_EQ(user().itemLevel[heroRow(kSoldier)], (ItemLevels{INT_MAX, INT_MAX, 1}));
}

} // namespace
} // namespace game
