/*
 * Plays the hero tab of the tap menu: upgrades by a chosen step, unlocking and hiring, summons,
 * and the equipment window. Tests set levels, funds and orbs in the user's record before entering
 * the battle, then press the rows' buttons and compare the record, the rows and the labels. The
 * chosen step is shared by the hammer, the heroes and the equipment, and the hammer's level caps
 * the heroes' levels as a hero's level caps its equipment.
 */
#include "ScreenTest.h"
#include "state/Sounds.h"

namespace game {
namespace {

class HeroRowTest : public ScreenTest {
protected:
    // Returned by reference, so that tests can assign a level as well as read it.
    static int& levelOf(int kind) { return user().unitLevel[heroRow(kind)]; }
    static int& hammerLevel() { return user().unitLevel[kTapHammerRow]; }
    // Buttons 0, 1 and 2 choose steps of 1, 10 and 100 levels.
    void chooseStep(int button) { press(menu().hammerObj->mulButtons.at(button)); }
};

TEST_F(HeroRowTest, TheHammerSellsTheChosenStepAtItsPrice) {
    const double price = user().getUpgradeTapHammerCost(10);
    // The charge is the price rounded up, so this sum is spent to exactly zero and the next step
    // can't be afforded.
    user().warFunds = std::ceil(price);
    enterBattle();
    chooseStep(1);
    press(menu().hammerObj->upgradeButton);

    EXPECT_EQ(hammerLevel(), 11);
    EXPECT_EQ(user().warFunds, 0);
    EXPECT_EQ(user().getAchieveValue(kAchieveHammerLevel), 11);
    EXPECT_FALSE(menu().hammerObj->upgradeButton->isEnabled());
    EXPECT_EQ(menu().hammerObj->upgradeTitleLabel->getString(), localText(text::kUnavailable));
}

TEST_F(HeroRowTest, ChoosingAStepRepricesEveryHeroAndTheHammerAtOnce) {
    levelOf(kSoldier) = 40;
    levelOf(kSorcerer) = 7;
    enterBattle();
    chooseStep(2);

    for (const int kind : {kSoldier, kSorcerer}) {
        const TapMenuObj& hero = row(kHeroTab, kind);
        EXPECT_EQ(hero.price, Unit::getLevelUpgadeCost(levelOf(kind), hero.unit->grade, 100)) << "hero " << kind;
        EXPECT_EQ(hero.upgradeCostLabel->getString(), BattleBoard::convertNumber(hero.price)) << "hero " << kind;
    }
    // The archer has not been hired, so its row carries no upgrade price whatever the step.
    EXPECT_EQ(row(kHeroTab, kArcher).price, 0);
    EXPECT_EQ(menu().hammerObj->price, user().getUpgradeTapHammerCost(100));
    // The button of the step in force is disabled, the other two stay enabled.
    for (int button = 0; button < 3; ++button)
        EXPECT_EQ(menu().hammerObj->mulButtons[button]->isEnabled(), button != 2) << "button " << button;
}

TEST_F(HeroRowTest, AStepPastTheHammerIsRefusedWhole) {
    // With a step of 10, the soldier would reach 31 and pass the hammer's 30, so nothing is
    // bought, not even the 9 levels that would fit. The archer lands on 30 exactly, which is
    // allowed. The funds are ample, so money is not what refuses the soldier.
    hammerLevel() = 30;
    levelOf(kSoldier) = 21;
    levelOf(kArcher) = 20;
    user().warFunds = 1e9;
    enterBattle();
    chooseStep(1);

    press(row(kHeroTab, kSoldier).upgradeButton);
    EXPECT_EQ(levelOf(kSoldier), 21);
    EXPECT_EQ(user().warFunds, 1e9);
    EXPECT_EQ(machine.audio.timesPlayed(kCancelSound), 1);

    press(row(kHeroTab, kArcher).upgradeButton);
    EXPECT_EQ(levelOf(kArcher), 30);

    // The shared gain obeys the same cap: the soldier goes from 21 to 24, while the archer is
    // already at 30 and stays.
    battle().updateLevelAllUnits(3);
    EXPECT_EQ(levelOf(kSoldier), 24);
    EXPECT_EQ(levelOf(kArcher), 30);
}

TEST_F(HeroRowTest, AHeroIsUnlockedByLevelsAndThenHired) {
    const UnlockCondition needs = unitClass(kArcher).unlockConditions.at(0);
    // One level short, so a single upgrade at the default step meets the condition.
    levelOf(needs.kind) = needs.level - 1;
    // High enough that the hammer's cap does not stop the needed hero's upgrade.
    hammerLevel() = 100;
    user().warFunds = user().orbs = 1e6;
    enterBattle();
    const TapMenuObj& archer = row(kHeroTab, kArcher);
    const TapMenuObj& needed = row(kHeroTab, needs.kind);

    // Pressing the lock writes the requirement on the row of the hero that has to rise, not on the
    // archer's own.
    press(archer.lockButton);
    EXPECT_EQ(needed.stateLabel->getString(), "Lv  " + std::to_string(needs.level) + ": " + archer.unit->displayName);
    press(needed.upgradeButton);
    // Meeting the condition only makes the archer available: its level stays 0 until it is hired,
    // and the badge counts it until then.
    EXPECT_EQ(levelOf(kArcher), 0);
    EXPECT_EQ(needed.stateLabel->getString(), "");
    EXPECT_EQ(battle().badgeCounts[kHeroTab], 1);

    press(archer.joinButton);
    EXPECT_EQ(levelOf(kArcher), 1);
    EXPECT_EQ(user().orbs, 1e6 - archer.unit->hireCost);
    EXPECT_EQ(user().getAchieveValue(kAchieveHeroesHired), 2);
    EXPECT_EQ(battle().badgeCounts[kHeroTab], 0);
    EXPECT_NE(battle().currentPopup, nullptr);
}

TEST_F(HeroRowTest, FreeSummonsStopAtTheLimitButPaidOnesDoNot) {
    user().stage = 50; // So that the enemy outlives the test.
    user().orbs = 1e6;
    enterBattle();
    TapMenuObj& soldier = row(kHeroTab, kSoldier);
    // Two more full charges than there is room for, so the last two must bring nobody.
    for (int i = 0; i < soldier.maxEntry + 2; ++i) {
        soldier.setCharge(soldier.cooltimeMax);
        runFrames(2);
    }
    EXPECT_EQ(battle().aliveFieldUnits, soldier.maxEntry);
    EXPECT_EQ(user().orbs, 1e6);

    // Charged in full, it waits for room and says so.
    soldier.setCharge(soldier.cooltimeMax - 1);
    // Long enough for the last step of the charge, which then holds at the maximum because the
    // field is full.
    run(0.3f);
    EXPECT_EQ(soldier.cooltimeCount, soldier.cooltimeMax);
    EXPECT_EQ(soldier.timeLabel->getString(), "0.0 sec");
    EXPECT_FLOAT_EQ(soldier.gaugeSprite->getScaleX(), 3.9f);

    // A summon paid with orbs ignores the limit and goes one past it.
    press(soldier.joinButton);
    EXPECT_EQ(battle().aliveFieldUnits, soldier.maxEntry + 1);
    EXPECT_EQ(user().orbs, 1e6 - soldier.unit->joinCost);

    battle().heroAutoFlag(kSoldier) = false;
    const int charge = soldier.cooltimeCount;
    run(1);
    EXPECT_EQ(soldier.cooltimeCount, charge);
}

TEST_F(HeroRowTest, EquipmentRisesOnlyInTheSlotsUnderTheHerosLevel) {
    levelOf(kSoldier) = 25;
    // At level 25 with a step of 10, the outer slots can rise to 20 and 24, but the middle one
    // would reach 30 and is left out of both the purchase and the price.
    user().itemLevel[0] = {10, 20, 14};
    user().warFunds = 1e9;
    enterBattle();
    chooseStep(1);
    // Worked out before the purchase, while the slots still have their old levels. The sum is
    // rounded up once, not slot by slot.
    const double price = user().getItemUpgadeCost(kSoldier, kHeadSlot, 10) + //
                         user().getItemUpgadeCost(kSoldier, kWeaponSlot, 10);
    const double attack = row(kHeroTab, kSoldier).unit->attack;
    press(row(kHeroTab, kSoldier).invenButtons[0]);
    run(kSlideTime);

    press(battle().currentPopup->itemBtn[kAllForOrbsButton]); // There are no orbs.
    press(battle().currentPopup->itemBtn[kBodySlot]);
    EXPECT_EQ(user().itemLevel[0], (ItemLevels{10, 20, 14}));

    press(battle().currentPopup->itemBtn[kAllForFundsButton]);
    EXPECT_EQ(user().itemLevel[0], (ItemLevels{20, 20, 24}));
    EXPECT_EQ(user().warFunds, 1e9 - std::ceil(price));
    EXPECT_EQ(user().getAchieveValue(kAchieveEquipmentLevels), 20);
    EXPECT_GT(row(kHeroTab, kSoldier).unit->attack, attack);
}

TEST_F(HeroRowTest, ALevelGainedUnderTheEquipmentWindowBringsNoUnpricedSlots) {
    // Leaves the soldier room to gain a level while the window is open.
    hammerLevel() = 10;
    user().itemLevel[0] = {0, 1, 1};
    user().warFunds = 1e9;
    enterBattle();
    press(row(kHeroTab, kSoldier).invenButtons[0]);
    run(kSlideTime);
    battle().updateLevelAllUnits(1);

    // When the window opened, only the empty slot could rise. The level gained since would admit
    // the other two, but the window had no price for them, so they must stay at 1.
    press(battle().currentPopup->itemBtn[kAllForFundsButton]);
    EXPECT_EQ(user().itemLevel[0], (ItemLevels{1, 1, 1}));
}

TEST_F(HeroRowTest, ASecondFingerCannotChangeTheStepUnderTheEquipmentWindow) {
    enterBattle();
    const Vec2 hundred = menu().hammerObj->mulButtons[2]->centreOnScreen();
    // The second finger goes down on the button before the window opens and lifts after it, so its
    // release must not choose the step of 100.
    events().touchBegan(1, hundred);
    press(row(kHeroTab, kSoldier).invenButtons[0]);
    events().touchEnded(1, hundred);

    ASSERT_NE(battle().currentPopup, nullptr);
    EXPECT_EQ(data().upgradeStep, 1);
}

TEST_F(HeroRowTest, UnlockConditionsAreMarkedOnTheHeroListWhicheverTabIsShown) {
    enterBattle();
    press(battle().tabButtons[kShopTab]);
    menu().isTouchAboveList = false;
    // The hero list is not the one on show, so the callback is called directly instead of through
    // a press.
    row(kHeroTab, kWizard).openCheckCallback();

    for (const UnlockCondition& needs : unitClass(kWizard).unlockConditions)
        EXPECT_NE(row(kHeroTab, needs.kind).stateLabel->getString(), "");
}

} // namespace
} // namespace game
