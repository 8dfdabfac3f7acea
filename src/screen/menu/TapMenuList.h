#pragma once

#include "engine/scene/Layer.h"
#include "screen/menu/Tabs.h"

#include <vector>

namespace game {

class BattleMenu;
class TapMenuObj;

// The scrolling list of one tab. At y = 0 its first row is at the top; pushing it up reveals the others.
class TapMenuList : public Layer {
public:
    explicit TapMenuList(BattleMenu& owner);

    // Builds the rows of a tab and returns how many they are.
    int reloadTapMenuList(Tab kind);

    // Binds the hero rows to their templates, and marks the heroes and magics that can be bought.
    void setListDefaultInfo();

    // Scrolling. The first three are false, and do nothing, while the game is paused.
    bool touchBeganCheck();
    bool touchMoveCheck(Vec2 delta);
    bool touchEndCheck();
    void moveScreenUpdate(float dt);

    // For the hero list.
    void resetCheckOpenConditions();
    void updateLevelAllUnits(int levels);

    // For the achievement list: scrolls to the top and puts the rewards that can be claimed there.
    void sortQuestObjList();

    // For the shop list: the packs of war funds grow with the best stage.
    void updateRisingFunds();

    // The row with this `menuIndex`, or null.
    TapMenuObj* findRow(int menuIndex) const;

    std::vector<TapMenuObj*> menuObjs; // In the order of their indices, wherever they stand on screen.

private:
    enum class ScrollState { AtRest, Coasting };

    void placeRow(TapMenuObj& row, int position) const;

    BattleMenu* battleMenu;
    Tab listType = kHeroTab;
    int scrollLimit = 0;    // The highest y at which the list comes to rest.
    float moveVelocity = 0; // In points per frame.
    float dragDistance = 0; // Since the last click of the scroll sound.
    ScrollState scrollState = ScrollState::AtRest;
};

} // namespace game
