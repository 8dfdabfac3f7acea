/*
 * Fills the list of one tab from a layout table and scrolls it by moving the whole layer.
 * reloadTapMenuList() sets listType, on which row placement, lookup and the methods for single
 * tabs depend, so it has to run before them. A drag moves the layer directly and leaves its last
 * step as the velocity. Lifting the finger starts the coasting, which moveScreenUpdate() slows
 * down or turns back into range frame by frame.
 */
#include "screen/menu/TapMenuList.h"

#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuObj.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

namespace {

struct ListLayout {
    int firstIndex;
    int objCount;
    int firstPosition; // Positions above this one stay empty.
    float firstPosY;
    float spaceY;
    float scrollRange; // On a screen of kReferenceHeight.
};

constexpr float kReferenceHeight = 1136;

constexpr std::array<ListLayout, kTabCount> kListLayouts{{
    {1, kHeroCount, 0, -106, 96, 2226},
    {1, text::kMagicNames.count, 0, 0, 80, 600},
    {0, kAchievementCount, 0, -76, 96, 2196},
    {1, kCubeCount, 0, -106, 96, 594},
    {1, text::kShopNames.count, 1, -6, 96, 398},
}};

constexpr int kTopRowZ = 100;
constexpr float kDragPerClick = 100;
constexpr float kSettleRate = 5; // The share of its speed, or of its overshoot, that a list loses in a second.
constexpr float kRestingStep = 0.1f;

bool isGamePaused() {
    return DataManager::getInstance()->paused;
}

} // namespace

TapMenuList::TapMenuList(BattleMenu& owner) : battleMenu(&owner) {
    scheduleEveryFrame([this](float dt) { moveScreenUpdate(dt); });
}

int TapMenuList::reloadTapMenuList(Tab kind) {
    const ListLayout& layout = kListLayouts[kind];
    // Set before the loop, because placeRow() finds the spacing through listType.
    listType = kind;
    // Half of the missing height is added: a layer 960 high gives the hero list (1136 - 960) / 2 +
    // 2226 = 2314.
    scrollLimit = saturate((kReferenceHeight - getContentSize().height) / 2 + layout.scrollRange);

    removeAllChildren();
    // Holds plain pointers to the children, so it is emptied together with them.
    menuObjs.clear();
    for (int i = 0; i < layout.objCount; ++i) {
        const Handle<TapMenuObj> row =
            TapMenuObj::createWithIndex(*battleMenu, static_cast<RowKind>(kind), layout.firstIndex + i);
        placeRow(*row, layout.firstPosition + i);
        menuObjs.push_back(addChild(row));
    }
    return layout.objCount;
}

void TapMenuList::placeRow(TapMenuObj& row, int position) const {
    const ListLayout& layout = kListLayouts[listType];
    // The hero row at position 2 stands at -106 - 2 * 96 = -298. The falling z order below draws a
    // higher row over the one beneath it.
    row.setPosition({0, layout.firstPosY - static_cast<float>(position) * layout.spaceY});
    row.setLocalZOrder(kTopRowZ - position);
}

TapMenuObj* TapMenuList::findRow(int menuIndex) const {
    // In the hero list menuIndex 3 gives place 2. This relies on menuObjs staying in index order.
    const int place = menuIndex - kListLayouts[listType].firstIndex;
    return place >= 0 && place < std::ssize(menuObjs) ? menuObjs[place] : nullptr;
}

void TapMenuList::setListDefaultInfo() {
    for (TapMenuObj* row : menuObjs) {
        if (listType == kHeroTab)
            row->bindHero(*battleMenu->heroTemplate(row->menuIndex));
        else if (listType == kMagicTab && UserData::getInstance()->magicLevel[row->menuIndex - 1] == 0)
            row->setOpenReadyState();
    }
}

bool TapMenuList::touchBeganCheck() {
    return !isGamePaused();
}

bool TapMenuList::touchMoveCheck(Vec2 delta) {
    if (isGamePaused())
        return false;
    const float y = getPositionY();
    const float stretch = y < 0 ? 1 - y / getContentSize().height : 1;
    setPositionY(y + delta.y * stretch);
    moveVelocity = delta.y;

    dragDistance += std::abs(delta.y);
    // Movement both ways adds up: 60 up and 50 down make 110, which clicks and restarts the count
    // from zero.
    if (dragDistance > kDragPerClick) {
        dragDistance = 0;
        playSound(kScrollSound);
    }
    return true;
}

bool TapMenuList::touchEndCheck() {
    if (isGamePaused())
        return false;
    scrollState = ScrollState::Coasting;
    dragDistance = 0;
    return true;
}

void TapMenuList::moveScreenUpdate(float dt) {
    if (scrollState != ScrollState::Coasting)
        return;
    const float y = getPositionY();
    // Zero while y is between 0 and scrollLimit. At y = -40 it is -40, and a frame of 0.02 s moves
    // the list back by 5 * 0.02 * 40 = 4. Within range, the same frame lowers a velocity of 20 to
    // 18.
    const float overshoot = y - std::clamp(y, 0.0f, static_cast<float>(scrollLimit));
    moveVelocity = overshoot != 0 ? 0 : moveVelocity - kSettleRate * dt * moveVelocity;
    const float step = overshoot != 0 ? -kSettleRate * dt * overshoot : moveVelocity;
    if (std::abs(step) <= kRestingStep)
        scrollState = ScrollState::AtRest;
    setPositionY(y + step);
}

void TapMenuList::resetCheckOpenConditions() {
    if (listType != kHeroTab)
        return;
    for (TapMenuObj* row : menuObjs)
        row->clearOpenCondition();
}

void TapMenuList::updateLevelAllUnits(int levels) {
    if (listType != kHeroTab)
        return;
    for (TapMenuObj* row : menuObjs) {
        if (!row->isOpened)
            continue;
        row->raiseHero(levels);
        row->finishHeroLevelUp();
    }
}

void TapMenuList::sortQuestObjList() {
    if (listType != kAchievementTab)
        return;
    setPositionY(0);
    int position = 0;
    // Two passes keep the index order within each group: if rows 1 and 3 of 0 to 3 are claimable,
    // the screen shows 1, 3, 0, 2. Only positions change, so findRow() still works.
    for (const bool claimable : {true, false}) {
        for (TapMenuObj* row : menuObjs) {
            if (row->isOpened == claimable)
                placeRow(*row, position++);
        }
    }
}

void TapMenuList::updateRisingFunds() {
    for (TapMenuObj* row : menuObjs) {
        if (row->isFundsItem)
            row->updateShopTexts();
    }
}

} // namespace game
