#pragma once

#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"
#include "state/TextIds.h"
#include "support/GameTest.h"

namespace game {

// A player who is past the tutorial. Set up user(), then call enterBattle(). The title and the prologue are empty
// scenes of those names.
class ScreenTest : public support::GameTest {
protected:
    static constexpr float kSlideTime = 0.6f; // Long enough for any window or button to slide in or out.
    static constexpr float kFadeTime = 1.1f;  // And for the longest fade from one scene to the next.

    ScreenTest() {
        sceneFactories() = {.title = [] { return make<Scene>("title"); },
                            .prologue = [] { return make<Scene>("prologue"); }};
        user().tutorialStep = kTutorialOver;
    }

    void enterBattle() {
        director().replaceScene(BattleScene::createScene());
        runFrames(2);
    }

    BattleScene& battle() const { return dynamic_cast<BattleScene&>(*scene().getChildren().at(0)); }
    BattleMenu& menu() const { return *battle().battleMenu; }
    BattleBoard& board() const { return *battle().board; }
    TapMenuObj& row(Tab tab, int menuIndex) const { return *menu().findRow(tab, menuIndex); }

    void press(const Node* button) {
        ASSERT_NE(button, nullptr);
        tap(button->centreOnScreen());
    }

    // Shows the row's tab and scrolls the row into the middle of the panel.
    TapMenuObj& reveal(Tab tab, int menuIndex) {
        if (menu().currentTab != tab)
            press(battle().tabButtons[tab]);
        run(2);
        TapMenuObj& wanted = row(tab, menuIndex);
        menu().currentList->setPositionY(std::max(0.0f, -200 - wanted.getPositionY()));
        return wanted;
    }

    void pressBack() {
        events().keyReleased(Key::Back);
        runFrames(1);
    }

    // The first label at or below `root` that is not hidden and has this text, or null. Press it to press its button.
    static const TextNode* findText(const Node& root, std::string_view wanted) {
        if (!root.isVisible())
            return nullptr;
        const auto* label = dynamic_cast<const TextNode*>(&root);
        if (label && label->getString() == wanted)
            return label;
        for (const Handle<Node>& child : root.getChildren()) {
            if (const TextNode* found = findText(*child, wanted))
                return found;
        }
        return nullptr;
    }

    bool shows(std::string_view wanted) const { return findText(scene(), wanted) != nullptr; }
    void pressInPopup(int captionId) { press(findText(*battle().currentPopup, localText(captionId))); }

    static bool isOnScreen(const Node* node) {
        return node->isVisibleInTree() && Rect{{}, director().getDesignSize()}.contains(node->centreOnScreen());
    }

    // What the save file holds now. The running game is left as it is.
    static SaveRecord savedRecord() {
        const SaveRecord running = user();
        EXPECT_TRUE(user().loadGame());
        return std::exchange(static_cast<SaveRecord&>(user()), running);
    }
};

} // namespace game
