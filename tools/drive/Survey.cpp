/*
 * Answers questions about the latest scene from its node tree, and about the battle and dungeon
 * from the player's state. The button searches narrow in steps: shownNodes gathers the visible
 * items in draw order, buttonsOnScreen drops the disabled and the off-screen ones, and
 * exposedButtons and findButtons each filter what remains. The pointers handed out keep nothing
 * alive, so look again after running frames.
 */
#include "drive/Survey.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace drive {

namespace {

// A parent is visited before its children. With LeftOut a hidden node cuts off its whole subtree,
// so a button that is itself visible is skipped inside a hidden panel.
void walk(Node& node, Hidden hidden, const std::function<void(Node&)>& visit) {
    if (hidden == Hidden::LeftOut && !node.isVisible())
        return;
    visit(node);
    for (const ChildList::Entry& child : node.childrenInDrawOrder())
        walk(*child.node, hidden, visit);
}

} // namespace

void forEachNode(Hidden hidden, const std::function<void(Node&)>& visit) {
    walk(*director().getLatestScene(), hidden, visit);
}

BattleScene* findBattle() {
    // Looks at the scene's direct children only, not deeper.
    for (const ChildList::Entry& layer : director().getLatestScene()->childrenInDrawOrder()) {
        if (auto* battle = dynamic_cast<BattleScene*>(layer.node))
            return battle;
    }
    return nullptr;
}

BattleBoard* findBoard() {
    const BattleScene* battle = findBattle();
    return battle ? battle->board : nullptr;
}

BattleScene* registeredBattle() {
    return UserData::exists() ? dynamic_cast<BattleScene*>(UserData::getInstance()->getBattleScene()) : nullptr;
}

bool isInDungeon() {
    return UserData::exists() && UserData::getInstance()->dungeonMode();
}

float dungeonTimeLeft() {
    return isInDungeon() ? UserData::getInstance()->dungeonSecondsLeft() : 0;
}

bool isOnScreen(const Node& node) {
    // Only the centre counts: a node whose edge shows but whose centre lies outside is off screen.
    return Rect{{}, director().getDesignSize()}.contains(node.centreOnScreen());
}

bool hasCaption(const MenuItem& item, std::string_view text) {
    return std::ranges::any_of(item.childrenInDrawOrder(), [&](const ChildList::Entry& child) {
        const auto* label = dynamic_cast<const TextNode*>(child.node);
        return label && label->isVisible() && label->getString().find(text) != std::string::npos;
    });
}

bool isTouchBlocker(const MenuItem* item) {
    return item->imageName() == "blackBG.png";
}

std::vector<MenuItem*> buttonsOnScreen() {
    std::vector<MenuItem*> buttons = shownNodes<MenuItem>();
    std::erase_if(buttons, [](const MenuItem* item) { return !item->isEnabled() || !isOnScreen(*item); });
    return buttons;
}

std::vector<MenuItem*> exposedButtons() {
    std::vector<MenuItem*> buttons = buttonsOnScreen();
    // The search from the back finds the blocker drawn last. Its base() points one past it, so
    // std::prev keeps the blocker itself: A, blocker, B, blocker, C becomes blocker, C. Without a
    // blocker the list stays whole.
    if (const auto top = std::find_if(buttons.rbegin(), buttons.rend(), isTouchBlocker); top != buttons.rend())
        buttons.erase(buttons.begin(), std::prev(top.base()));
    return buttons;
}

// Climbs from the parent, so a node is not inside itself.
bool isInside(const Node& node, const Node& ancestor) {
    const Node* parent = node.getParent();
    return parent && (parent == &ancestor || isInside(*parent, ancestor));
}

std::vector<MenuItem*> findButtons(std::string_view imageOrCaption) {
    std::vector<MenuItem*> buttons = buttonsOnScreen();
    std::erase_if(buttons, [&](const MenuItem* item) {
        return item->imageName() != imageOrCaption && !hasCaption(*item, imageOrCaption);
    });
    // Height is negated to put the top first, and rounded so that a fraction does not split a row:
    // centres (300, 100.2) and (100, 99.8) both get -100, and the one at x 100 comes first. Equal
    // keys keep their draw order.
    std::ranges::stable_sort(buttons, {}, [](const MenuItem* item) {
        const Vec2 centre = item->centreOnScreen();
        return std::pair(-std::round(centre.y), centre.x);
    });
    return buttons;
}

} // namespace drive
