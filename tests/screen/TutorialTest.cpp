/*
 * Plays tutorial steps on a battle screen and checks what the player sees and what the touches do.
 * The fixture puts the user at step 0, and a test that needs a later step sets it before entering
 * the battle. From there the tests move time on with run, send touches or the back key, and read
 * the result from the tutorial layer, the menu and the user's data.
 */
#include "ScreenTest.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/TutorialLayer.h"

namespace game {
namespace {

class Tutorial : public ScreenTest {
protected:
    Tutorial() { user().tutorialStep = 0; }

    // Valid only once enterBattle has made the battle, as it follows the battle's pointer to its
    // layer.
    TutorialLayer& tutorial() const { return *battle().tutorialLayer; }

    // The last visible child in draw order lies over the others, so later matches overwrite
    // earlier ones. With no visible child the result is null, which the caller here does not
    // expect.
    const Node* highlight() const {
        const Node* topmost = nullptr;
        for (const auto& entry : tutorial().childrenInDrawOrder()) {
            if (entry.node->isVisible())
                topmost = entry.node;
        }
        return topmost;
    }
};

TEST_F(Tutorial, EveryHighlightFramesItsButtonAtEverySizeWhereverTheMenuWas) {
    for (const Size size : {Size{640, 1136}, Size{640, 960}, Size{768, 1024}}) {
        setDesignSize(size);
        user().tutorialStep = 0;
        enterBattle();
        const TapMenuObj& soldier = row(kHeroTab, kSoldier);
        const std::pair<int, const Node*> steps[] = {{kTutorialHammer, menu().hammerObj->upgradeButton},
                                                     {kTutorialLevelUp, soldier.upgradeButton},
                                                     {kTutorialSummon, soldier.joinButton},
                                                     {kTutorialEquip, soldier.invenButtons[kBodySlot]},
                                                     {kTutorialHire, row(kHeroTab, kArcher).joinButton}};
        for (const auto& [step, button] : steps) {
            // Scrolls the hero list and turns to the shop tab before each step, so that a frame
            // can only meet its button if the step itself brings the menu back. Without this,
            // later steps would inherit the position left by the one before.
            menu().tapMenuLists[kHeroTab]->setPositionY(300);
            battle().menuTapCallback(battle().tabButtons[kShopTab]);
            tutorial().setEventIndex(step);
            EXPECT_LT(distance(highlight()->centreOnScreen(), button->centreOnScreen()), 10)
                << "step " << step << " at height " << size.height;
        }
    }
}

TEST_F(Tutorial, AStepClosesTheOptionsAndHoldsTheNextBackUntilItIsTypedAndTapped) {
    user().warFunds = 100;
    enterBattle();
    press(battle().settingButton);
    run(1.1f);
    EXPECT_FALSE(battle().optionLayer->isShowPop);

    // The step is still kTutorialTap after this tap and 20 seconds, with its text showing. Only
    // the second tap moves the user on to kTutorialHammer.
    tap({320, 700});
    run(20);
    EXPECT_EQ(user().tutorialStep, kTutorialTap);
    EXPECT_TRUE(shows(localText(text::kTutorialSteps[kTutorialTap])));
    tap({320, 700});
    EXPECT_EQ(user().tutorialStep, kTutorialHammer);
}

TEST_F(Tutorial, TheStepTakesTheFirstTapEvenOnTheButtonItPointsAt) {
    user().tutorialStep = kTutorialHammer;
    user().warFunds = 200; // Enough for the hammer, and too little for the next step.
    enterBattle();
    run(20);
    ASSERT_TRUE(tutorial().isShowingStep());
    const int level = user().unitLevel[kTapHammerRow];

    // The first press only dismisses the step: the hammer's level and the user's step stay as they
    // were. The same press again reaches the button and buys one level.
    press(menu().hammerObj->upgradeButton);
    EXPECT_FALSE(tutorial().isShowingStep());
    EXPECT_EQ(user().tutorialStep, kTutorialHammer);
    EXPECT_EQ(user().unitLevel[kTapHammerRow], level);
    press(menu().hammerObj->upgradeButton);
    EXPECT_EQ(user().unitLevel[kTapHammerRow], level + 1);
}

TEST_F(Tutorial, TheQuestionOfTheBackKeyCanBeAnsweredDuringAStep) {
    user().tutorialStep = kTutorialHammer;
    enterBattle();
    run(20);
    ASSERT_TRUE(tutorial().isShowingStep());

    // The question opens over a step that is showing. Cancel must close the question alone, since
    // a press that also counted for the step would dismiss it.
    pressBack();
    run(kSlideTime);
    ASSERT_NE(battle().currentPopup, nullptr);
    pressInPopup(text::kCancel);
    EXPECT_EQ(battle().currentPopup, nullptr);
    EXPECT_TRUE(tutorial().isShowingStep()) << "the answer was the question's, not the step's";

    pressBack();
    run(kSlideTime);
    pressInPopup(text::kOk);
    run(kFadeTime);
    EXPECT_EQ(scene().name, "title");
}

} // namespace
} // namespace game
