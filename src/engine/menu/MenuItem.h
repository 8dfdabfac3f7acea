#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Label;
class MenuItem;

using MenuCallback = std::function<void(MenuItem* sender)>;

// A call-back that calls a member function, with or without the sender. The object must outlive the item.
template <class Owner, class Method>
MenuCallback handler(Owner* owner, Method method) {
    return [owner, method]([[maybe_unused]] MenuItem* sender) {
        if constexpr (std::is_invocable_v<Method, Owner*, MenuItem*>)
            (owner->*method)(sender);
        else
            (owner->*method)();
    };
}

// A button in a menu, anchored at its centre. Its colour and opacity reach its children.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuCallback onActivate);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    bool isSelected() const { return selected; }
    void setSelected(bool pressed);

    // Fires the call-back, if the item is enabled.
    virtual void activate();

    // The name of the picture it shows when at rest, for tools.
    virtual std::string_view imageName() const { return {}; }

protected:
    virtual void refreshLook() {}

private:
    MenuCallback callback;
    bool enabled = true;
    bool selected = false;
};

// Sheet frames. A picture that is left out is the normal one.
struct ButtonImages {
    std::string_view normal;
    std::string_view pressed = {};
    std::string_view disabled = {};
};

class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(const ButtonImages& images, MenuCallback onActivate);

    // Its lower left corner is at the item's; move or tint it as wanted.
    Sprite* getSelectedImage() const { return pressed; }

    std::string_view imageName() const override { return normal->getSpriteFrame()->name; }

protected:
    void refreshLook() override;

private:
    Sprite* normal;
    Sprite* pressed;
    Sprite* disabled;
};

// A text that swells while it is pressed.
class MenuItemLabel : public MenuItem {
public:
    MenuItemLabel(const Handle<Label>& text, MenuCallback onActivate);

    Size getContentSize() const override;

protected:
    void refreshLook() override;

private:
    Label* label;
};

// A switch with two states. It flips before its call-back runs; setting the index fires nothing.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(const ButtonImages& state0, const ButtonImages& state1, MenuCallback onActivate);

    int getSelectedIndex() const { return index; }
    void setSelectedIndex(int state);

    void activate() override;
    std::string_view imageName() const override;

protected:
    void refreshLook() override;

private:
    struct Look {
        Handle<SpriteFrame> normal;
        Handle<SpriteFrame> pressed;
    };

    static Look lookOf(const ButtonImages& images);
    const Look& look() const { return index == 0 ? first : second; }

    Look first;
    Look second;
    Sprite* image;
    int index = 0;
};

} // namespace engine
