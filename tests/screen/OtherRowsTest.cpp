/*
 * Checks the magic, achievement, cube, crystal and shop rows of the battle menu: what they show,
 * when their buttons are open, and what a press does to user(). State is mostly written to user()
 * first, because enterBattle() builds the rows from it, and tests with several cases enter again
 * for each one. Where state changes under a live screen, the test runs frames or calls an update
 * so that the rows catch up.
 */
#include "ScreenTest.h"

namespace game {
namespace {

using OtherRowsTest = ScreenTest;

// The horizontal scale of a full bar, so half progress is 1.95.
constexpr float kFullGauge = 3.9f;

TEST_F(OtherRowsTest, MagicNeedsItsCastersButNoChargeAndCastsFreeWhenCharged) {
    user().stage = 80;
    user().unitLevel[heroRow(kSorcerer)] = 1;
    user().magicLevel[0] = 1;
    user().orbs = 1e6;
    enterBattle();
    battle().heroAutoFlag(kSorcerer) = false;
    TapMenuObj& lightning = reveal(kMagicTab, 1);
    EXPECT_FALSE(lightning.upgradeButton->isEnabled());
    EXPECT_EQ(lightning.price, 5 + 50);

    for (int i = 0; i < 3; ++i)
        board().addJoinUnit(kSorcerer, false);
    // The row prices itself anew from this cost: the 55 expected above becomes 290. The frame that
    // follows lets it do so before the press.
    menu().heroTemplate(kSorcerer)->joinCost = 1000;
    runFrames(1);
    const double price = 240 + 50;
    press(lightning.upgradeButton);
    EXPECT_EQ(user().orbs, 1e6 - price);

    // One short of full, so 0.2 s is enough to fill it. The cast count then reaches 2 while the
    // orbs stay at 999,710, which shows that only the pressed cast was paid for.
    lightning.setCharge(lightning.cooltimeMax - 1);
    run(0.2f);
    EXPECT_EQ(user().getAchieveValue(kAchieveMagicCast), 2);
    EXPECT_EQ(user().orbs, 1e6 - price);

    // With its casters gone the row must lose a charge already begun, not merely stop gaining.
    lightning.setCharge(100);
    board().clearAllunits();
    run(1);
    EXPECT_EQ(lightning.cooltimeCount, 0);
}

TEST_F(OtherRowsTest, ClaimAllPaysEachRewardOnceAndOffersGoalsAlreadyPassed) {
    user().unitLevel[kTapHammerRow] = 250;
    // The stored 100 is behind the real hammer level of 250. Once the first goal is claimed, it is
    // the 250 that already passes the next goal of 200.
    user().achieve[kAchieveHammerLevel].value = 100;
    user().achieve[kAchieveDamageDealt].value = 400000;
    enterBattle();
    battle().updateAchieveObj(kAchieveTaps, 5000);
    EXPECT_EQ(battle().badgeCounts[kAchievementTab], 3);

    press(battle().tabButtons[kAchievementTab]);
    press(menu().rewardAllObj->upgradeButton);
    EXPECT_EQ(user().warFunds, 1000);
    EXPECT_EQ(user().hammerTime, 180);
    // The hammer's reward is a plane, so a count of 1 shows that its second goal was not paid by
    // the same press. That goal is the one badge left, and its text stops at 200 although the
    // level is 250.
    EXPECT_EQ(user().airPlaneCount, 1);
    EXPECT_EQ(battle().badgeCounts[kAchievementTab], 1);
    EXPECT_TRUE(isOnScreen(row(kAchievementTab, kAchieveHammerLevel).upgradeButton));
    EXPECT_EQ(row(kAchievementTab, kAchieveHammerLevel).statLabel1->getString(), "200 / 200 (100%)");
}

TEST_F(OtherRowsTest, ClaimingTheBestHerosLevelAlsoCountsTheSumOfLevelsAgain) {
    std::fill_n(user().unitLevel.begin(), kHeroCount, 1);
    user().achieve[kAchieveHeroLevel].value = user().getAchieveGoal(kAchieveHeroLevel);
    enterBattle();
    press(reveal(kAchievementTab, kAchieveHeroLevel).upgradeButton);
    // Every hero stands at level 1, so the sum equals the number of heroes. The test never writes
    // this value itself; the claim has to bring it up to date.
    EXPECT_EQ(user().getAchieveValue(kAchieveHeroLevelSum), kHeroCount);
}

TEST_F(OtherRowsTest, AnAchievementsGaugeRunsFromItsLastGoalAndStaysFullWhenComplete) {
    // The last goal was 1000 and the next is 4000, so the gauge shows (2500 - 1000) / (4000 -
    // 1000) = 50%, not 2500 / 4000.
    user().achieve[kAchieveTaps] = {.value = 2500, .level = 1};
    user().achieve[kAchieveHeroesSent] = {.value = 100000, .level = kAchievementLevels};
    user().achieve[kAchieveFundsCollected] = {.value = 124000000, .level = 6}; // This goal is below the last.
    enterBattle();

    EXPECT_EQ(row(kAchievementTab, kAchieveTaps).statLabel1->getString(), "2500 / 4000 (50%)");
    EXPECT_FLOAT_EQ(row(kAchievementTab, kAchieveTaps).gaugeSprite->getScaleX(), kFullGauge / 2);
    EXPECT_FLOAT_EQ(row(kAchievementTab, kAchieveHeroesSent).gaugeSprite->getScaleX(), kFullGauge);
    EXPECT_FLOAT_EQ(row(kAchievementTab, kAchieveFundsCollected).gaugeSprite->getScaleX(), kFullGauge);
    EXPECT_FALSE(row(kAchievementTab, kAchieveHeroesSent).upgradeButton->isVisible());
    // The badge belongs to the collected funds: the taps are halfway, and a completed achievement
    // has nothing left to claim.
    EXPECT_EQ(battle().badgeCounts[kAchievementTab], 1);
}

// A feat's text holds its goal, whose number reads wider at some levels than at others, so each must fit its row at
// every goal and in every language, and not only at the first goal that a new game shows.
TEST_F(OtherRowsTest, EveryFeatFitsItsRowAtEveryGoalInEveryLanguage) {
    for (int language = kEnglish; language < kLanguageCount; ++language) {
        data().localType = data().prevLocalType = language;
        // Levels count from 0, and kAchievementLevels itself means complete, so the loop ends at
        // the last level that has a goal.
        for (int level = 0; level < kAchievementLevels; ++level) {
            for (AchieveSlot& slot : user().achieve)
                slot.level = level;
            enterBattle();
            for (int type = 0; type < kAchievementCount; ++type) {
                const TextLabel& text = *row(kAchievementTab, type).nameLabel;
                EXPECT_FALSE(text.overflowsBox() || text.lacksGlyph()) << text.getString();
            }
        }
    }
}

TEST_F(OtherRowsTest, TheTenthClaimRetiresAnAchievement) {
    constexpr int kLastLevel = kAchievementLevels - 1;
    // The value is exactly the goal, which is enough to earn the badge and open the claim.
    user().achieve[kAchieveHammerLevel] = {.value = UserData::getAchieveGoalByLevel(kAchieveHammerLevel, kLastLevel),
                                           .level = kLastLevel};
    enterBattle();
    ASSERT_EQ(battle().badgeCounts[kAchievementTab], 1);
    const TapMenuObj& hammer = reveal(kAchievementTab, kAchieveHammerLevel);
    press(hammer.upgradeButton);

    EXPECT_EQ(user().gerAchieveLevel(kAchieveHammerLevel), kAchievementLevels);
    EXPECT_EQ(user().airPlaneCount, 1);
    EXPECT_FALSE(hammer.upgradeButton->isVisible());
    EXPECT_TRUE(hammer.lockSprite->isVisible());
    EXPECT_EQ(hammer.glowSprite3->getOpacity(), kOpaque);
    EXPECT_EQ(battle().badgeCounts[kAchievementTab], 0);
}

TEST_F(OtherRowsTest, ACubeShowsItsNextValueUntilItsLastLevel) {
    user().cubes[kCubeBossTime].level = kMaxCubeLevel;
    user().cubes[kCubeTapDamage].level = 3;
    enterBattle();

    // A cube's row comes one after its index. At the last level there is no next value, so both
    // numbers are the current 80.
    EXPECT_EQ(row(kCubeTab, kCubeBossTime + 1).statLabel1->getString(),
              localText(text::kCubeEffects[kCubeBossTime], 80, 80));
    EXPECT_FALSE(row(kCubeTab, kCubeBossTime + 1).upgradeButton->isVisible());
    // The next value comes first: level 3 gives 30, and level 4 would give 40.
    EXPECT_EQ(row(kCubeTab, kCubeTapDamage + 1).statLabel1->getString(),
              localText(text::kCubeEffects[kCubeTapDamage], 40, 30));
}

// Its two lines stand on the foot of the bar, clear of the stars above them.
TEST_F(OtherRowsTest, ACubesEffectTextStandsOnTheFootOfItsRowBelowTheStars) {
    enterBattle();
    for (const TapMenuObj* cube : menu().tapMenuLists[kCubeTab]->menuObjs) {
        const Label& effect = *cube->statLabel1;
        EXPECT_EQ(effect.getPosition(), (Vec2{198, 0}));
        float starFoot = INFINITY;
        for (const Handle<Node>& child : cube->menuBar->getChildren()) {
            const auto* star = dynamic_cast<const Sprite*>(child.get());
            // A star's position is its centre, so half its height is taken off to find its foot,
            // and the lowest foot is kept.
            if (star && star->getSpriteFrame()->name == "stageStarSpr.png")
                starFoot = std::min(starFoot, star->getPositionY() - star->getContentSize().height / 2);
        }
        EXPECT_LT(effect.getPositionY() + effect.getContentSize().height, starFoot);
    }
}

TEST_F(OtherRowsTest, TheCrystalBarFillsUpToStageHundredAndThenOffersRebirth) {
    // The gauge is stage / 100 of a full bar, so stage 50 gives 1.95. From 100 on it stays full,
    // as 250 shows.
    for (const auto& [stage, gauge, canRebirth] : {std::tuple{50, kFullGauge / 2, false},
                                                   {99, kFullGauge * 0.99f, false},
                                                   {100, kFullGauge, true},
                                                   {250, kFullGauge, true}}) {
        user().stage = stage;
        enterBattle();
        EXPECT_FLOAT_EQ(menu().crystalObj->gaugeSprite->getScaleX(), gauge) << "stage " << stage;
        EXPECT_EQ(menu().crystalObj->upgradeButton->isEnabled(), canRebirth) << "stage " << stage;
    }
}

// The board fights on under the rebirth window, and each new wave sums the crystals of the rebirth again from the stage
// and the war funds spent: the window says what its press pays.
TEST_F(OtherRowsTest, TheRebirthWindowShowsTheCrystalsThatItsPressPays) {
    user().stage = kRebirthStage;
    user().crystal = 5;
    enterBattle();
    press(battle().tabButtons[kCubeTab]);
    press(menu().crystalObj->upgradeButton);
    run(kSlideTime);
    const Node& window = *battle().currentPopup;
    EXPECT_NE(findText(window, "+ 10"), nullptr);

    user().stage = 600;         // Half as many again.
    battle().updateStageInfo(); // As the next wave does.
    EXPECT_NE(findText(window, "+ 15"), nullptr);
    // The 400 hammer levels count as funds spent and add 2 to the 15 that stage 600 gives.
    user().unitLevel[kTapHammerRow] = 400; // And some for the war funds that this took.
    battle().updateStageInfo();
    EXPECT_NE(findText(window, "+ 17"), nullptr);

    pressInPopup(text::kRebirth);
    // The press pays the latest figure, 17, and not the 10 with which the window opened.
    EXPECT_EQ(user().crystal, 5 + 17);
}

TEST_F(OtherRowsTest, ACubeRisesOnceBetweenRebirthsAndCountsAtOnce) {
    user().crystal = 100;
    enterBattle();
    const TapMenuObj& cube = reveal(kCubeTab, kCubeTapDamage + 1);
    press(cube.upgradeButton);
    // The second press must do nothing: the crystals fall by 8 just once, from 100 to 92. The
    // record read below comes from the save file, so the rise must also have been saved by the
    // press.
    press(cube.upgradeButton);

    EXPECT_EQ(savedRecord().cubes[kCubeTapDamage], (CubeSlot{1, 1}));
    EXPECT_EQ(user().crystal, 92);
    EXPECT_EQ(menu().hammerObj->statLabel1->getString(), "11");
}

TEST_F(OtherRowsTest, StoredShopChargesAreKeptWithinZeroAndTheirGoal) {
    user().chargeCount[1] = -50;
    user().chargeCount[2] = 2'000'000'000;
    // Orbs are plentiful, so the charge alone decides which of the two buttons is open.
    user().orbs = 1e6;
    enterBattle();

    // The stored values are corrected in user() itself by the time the screen is up, not just in
    // what the rows display.
    EXPECT_EQ(user().chargeCount[1], 0);
    EXPECT_EQ(user().chargeCount[2], 3000);
    EXPECT_FALSE(row(kShopTab, 1).upgradeButton->isEnabled());
    EXPECT_TRUE(row(kShopTab, 2).upgradeButton->isEnabled());
}

TEST_F(OtherRowsTest, PacksOfWarFundsGrowWithTheBestStage) {
    // Each full ten stages adds 1e7, with a floor of 1e7 and a ceiling of 1e9. Stage 19 has one
    // full ten and stage 20 has two; 1009 has a hundred, which just reaches the ceiling, and 5000
    // would give 5e9 without it.
    for (const auto& [bestStage, amount] : {std::pair{9, 1e7}, {19, 1e7}, {20, 2e7}, {1009, 1e9}, {5000, 1e9}}) {
        user().bestStage = bestStage;
        enterBattle();
        EXPECT_EQ(row(kShopTab, 3).openPrice, amount) << "best stage " << bestStage;
    }
}

} // namespace
} // namespace game
