#pragma once

#include "engine/input/TouchLayer.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layout.h"

namespace engine {

// Follows one touch over the items among its children, and fires the one it is released on. A new menu stands at the
// centre of the screen. Its colour and opacity reach its children.
class Menu : public TouchLayer {
public:
    Menu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // A disabled menu lets new touches pass.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);

    Weak<MenuItem> selectedItem;
    bool enabled = true;
    bool tracking = false;
};

template <class MenuKind = Menu>
MenuKind* addMenu(Node& parent, Vec2 at, int z) {
    return addNode(parent, make<MenuKind>(), {.at = at, .z = z});
}

MenuItemSprite* addButton(Menu& menu, const ButtonImages& images, MenuCallback callback, const Placement& placement);
MenuItemToggle* addToggle(Menu& menu, const ButtonImages& state0, const ButtonImages& state1, MenuCallback callback,
                          const Placement& placement);

} // namespace engine
