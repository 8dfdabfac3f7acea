/*
 * Follows a single touch from press to release and activates at most one item for it. A touch that
 * begins on an item is tracked, each move shifts the selection to whatever lies under the finger,
 * and release or cancellation clears it.
 */
#include "engine/menu/Menu.h"

namespace engine {

Menu::Menu() {
    passesTintDown = true;
    // Layer's constructor has already set the size to the design area, so this is its centre.
    setPosition(Node::getContentSize().centre());
}

MenuItem* Menu::itemAt(Vec2 point) const {
    const auto& entries = childrenInDrawOrder();
    // Walks the draw order backwards, so that of two overlapping items the one drawn on top wins.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        auto* item = dynamic_cast<MenuItem*>(entry->node);
        if (item && item->isEnabled() && item->isVisibleInTree() && item->containsScreenPoint(point))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem.get())
        return;
    if (MenuItem* former = selectedItem.get())
        former->setSelected(false);
    selectedItem = item;
    if (item)
        item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked.
    if (tracking || !enabled)
        return false;
    select(itemAt(touch.location));
    // A touch that hits no item is not claimed and goes on to the layers below.
    tracking = static_cast<bool>(selectedItem);
    return tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // The item may have moved away, or been hidden or disabled, while the finger rested on it.
    const Handle<MenuItem> item = selectedItem.get();
    const bool releasedOnIt = item && item == itemAt(touch.location);
    // Selection and tracking are cleared before the item fires, so its call-back finds the menu
    // ready for a new touch.
    Menu::onTouchCancelled(touch);
    if (releasedOnIt)
        item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    select(nullptr);
    tracking = false;
}

MenuItemSprite* addButton(Menu& menu, const ButtonImages& images, MenuCallback callback, const Placement& placement) {
    return addNode(menu, make<MenuItemSprite>(images, std::move(callback)), placement);
}

MenuItemToggle* addToggle(Menu& menu, const ButtonImages& state0, const ButtonImages& state1, MenuCallback callback,
                          const Placement& placement) {
    return addNode(menu, make<MenuItemToggle>(state0, state1, std::move(callback)), placement);
}

} // namespace engine
