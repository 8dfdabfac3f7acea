/*
 * Builds, prices and sells the rows of the shop from one table, in which row n uses entry n - 1.
 * Building a row stores the price, size and charge goal that specialCallback() later tests. For
 * war funds, updateShopTexts() also works out openPrice, and grantShopItem() pays that stored
 * figure, so the sum on the label and the sum received agree. A purchase takes the orbs and
 * empties the charge before it grants the goods.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/RowParts.h"
#include "screen/menu/TapMenuObj.h"
#include "state/LocalTime.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

namespace {

enum class Goods { HammerMinutes, Bless, WarFunds, AirPlanes };

struct ShopItem {
    std::string_view face;
    int chargeGoal; // In tenths of a second.
    int price;      // In orbs.
    Goods goods;
    int amount;
};

// A chargeGoal of 3000 takes five minutes, one of 10 takes a second. Entries must keep their
// order, because the row's number also picks its name, description and charge count.
constexpr std::array<ShopItem, 6> kShopItems{{
    {"face_rageHammer.png", 3000, 13'500, Goods::HammerMinutes, 10},
    {"face_bless.png", 3000, 12'000, Goods::Bless, kMaxHearts},
    {"face_addFunds.png", 10, 100'000, Goods::WarFunds, 10'000'000},
    {"face_addFunds.png", 10, 1'000'000, Goods::WarFunds, 125'000'000},
    {"face_addFunds.png", 10, 10'000'000, Goods::WarFunds, 1'500'000'000},
    {"face_addAirPlane.png", 3000, 10'000, Goods::AirPlanes, 3},
}};

} // namespace

void TapMenuObj::buildShopItem() {
    const ShopItem& item = kShopItems.at(menuIndex - 1);
    isOpened = true;
    isCooltimeItem = true;
    isFundsItem = item.goods == Goods::WarFunds;
    price = item.price;
    subPrice = isFundsItem ? item.amount : 0;
    cooltimeMax = item.chargeGoal;
    setCharge(userData->chargeCount[menuIndex]);

    Sprite& bar = *menuBar;
    addFace(item.face, 2);
    if (isFundsItem || item.goods == Goods::AirPlanes) {
        amountLabel =
            addLabel(bar, "+" + std::to_string(item.amount), kNumberFont,
                     {.size = 20, .anchor = kLowerRight, .at = {barCentre().x - 225, 4}, .z = 3, .outline = 2});
    }
    nameLabel = addLabel(bar, "", {.size = 18, .anchor = kLowerLeft, .at = {198, 64}, .z = 14});
    statLabel1 = addLabel(
        bar, "", {.size = 13, .box = {{340, 60}}, .anchor = kUpperLeft, .at = {200, 62}, .z = 4, .color = kStatAmber});
    addChargeTime({488, 68});
    addGaugeBar();
    addUpgradeButton({240, 2}, kOrbsIcon, text::kBuy, handler(this, &TapMenuObj::specialCallback));
    upgradeCostLabel->setString(BattleBoard::convertNumber(price));
    // Comes last, since it writes to the labels made above and reads subPrice.
    updateShopTexts();
}

void TapMenuObj::updateShopTexts() {
    menuName = localText(text::kShopNames[menuIndex]);
    std::string description = localText(text::kShopDescriptions[menuIndex]);
    if (isFundsItem) {
        // A pack of 10,000,000 with a multiplier of 3 becomes 30,000,000. subPrice keeps the base
        // size, so a repeated call does not multiply twice.
        openPrice = subPrice * userData->fundsMultiplier;
        const std::string amount = BattleBoard::convertNumber(openPrice);
        amountLabel->setString("+" + amount);
        menuName = fillText(menuName, {amount});
        description = fillText(description, {amount});
    }
    nameLabel->setString(menuName);
    statLabel1->setString(description);
}

void TapMenuObj::specialCallback() {
    // Orbs equal to the price are enough. A press that fails one of these tests is dropped without
    // a message.
    if (!takesPress() || cooltimeCount < cooltimeMax || price > userData->getOrbs())
        return;
    userData->addOrbs(-price);
    cooltimeCount = 0;
    // The charge starts over, so the item again counts as not yet shown as ready.
    isOpened = true;
    battleScene->showSimplePop(grantShopItem(), kNoticeSeconds);
    showGlowEffect();
    playSound(kLevelUpSound);
}

std::string TapMenuObj::grantShopItem() {
    const ShopItem& item = kShopItems.at(menuIndex - 1);
    switch (item.goods) {
    case Goods::HammerMinutes:
        battleScene->grantHammerTime(item.amount * kMinute);
        return localText(text::kBoughtHammerTime, item.amount);
    case Goods::Bless:
        battleScene->updateAchieveObj(kAchieveHearts, userData->fillHearts());
        battleScene->updateHeartInfo();
        battleScene->alignStateInfoBG();
        return localText(text::kBoughtBless);
    case Goods::WarFunds:
        userData->addWarFunds(openPrice);
        return localText(text::kGainFunds, BattleBoard::convertNumber(openPrice));
    case Goods::AirPlanes:
        battleScene->grantAirPlanes(item.amount);
        return localText(text::kBoughtAirShips, item.amount);
    }
    // Each case returns, so only a value outside the enumeration gets here.
    return {};
}

} // namespace game
