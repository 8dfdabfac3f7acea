#include "drive/Survey.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace drive {

namespace {

void walk(Node& node, Hidden hidden, const std::function<void(Node&)>& visit) {
    if (hidden == Hidden::LeftOut && !node.isVisible())
        return;
    visit(node);
    for (const ChildList::Entry& child : node.childrenInDrawOrder())
        walk(*child.node, hidden, visit);
}

bool hasCaption(const MenuItem& item, std::string_view text) {
    return std::ranges::any_of(item.childrenInDrawOrder(), [&](const ChildList::Entry& child) {
        const auto* label = dynamic_cast<const TextNode*>(child.node);
        return label && label->isVisible() && label->getString().find(text) != std::string::npos;
    });
}

} // namespace

void forEachNode(Hidden hidden, const std::function<void(Node&)>& visit) {
    walk(*director().getLatestScene(), hidden, visit);
}

BattleBoard* findBoard() {
    for (const ChildList::Entry& layer : director().getLatestScene()->childrenInDrawOrder()) {
        for (const ChildList::Entry& child : layer.node->childrenInDrawOrder()) {
            if (auto* board = dynamic_cast<BattleBoard*>(child.node))
                return board;
        }
    }
    return nullptr;
}

bool isOnScreen(const Node& node) {
    return Rect{{}, director().getDesignSize()}.contains(node.centreOnScreen());
}

std::vector<MenuItem*> findButtons(std::string_view imageOrCaption) {
    std::vector<MenuItem*> buttons = shownNodes<MenuItem>();
    std::erase_if(buttons, [&](const MenuItem* item) {
        return !item->isEnabled() || !isOnScreen(*item) ||
               (item->imageName() != imageOrCaption && !hasCaption(*item, imageOrCaption));
    });
    std::ranges::stable_sort(buttons, {}, [](const MenuItem* item) {
        const Vec2 centre = item->centreOnScreen();
        return std::pair(-std::round(centre.y), centre.x);
    });
    return buttons;
}

} // namespace drive
