/*
 * Menu items keep two flags, enabled and selected, and each kind redraws itself in refreshLook
 * when one of them changes. The menu sets the selection and calls activate on release, which runs
 * the call-back. Sprites switch between three stacked pictures, labels change scale, and toggles
 * swap the frame of one sprite.
 */
#include "engine/menu/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Layout.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

std::string_view orElse(std::string_view name, std::string_view fallback) {
    return name.empty() ? fallback : name;
}

} // namespace

MenuItem::MenuItem(MenuCallback onActivate) : callback(std::move(onActivate)) {
    passesTintDown = true;
    setAnchorPoint(kCentre);
}

void MenuItem::setEnabled(bool on) {
    // The look is refreshed only on a real change, so repeated calls do not restart a label's
    // scaling.
    if (std::exchange(enabled, on) != on)
        refreshLook();
}

void MenuItem::setSelected(bool pressed) {
    if (std::exchange(selected, pressed) != pressed)
        refreshLook();
}

void MenuItem::activate() {
    if (enabled && callback)
        callback(this);
}

// All three pictures become children at the lower left corner. Only the normal one starts visible,
// which matches an item that is enabled and not selected.
MenuItemSprite::MenuItemSprite(const ButtonImages& images, MenuCallback onActivate)
    : MenuItem(std::move(onActivate)), normal(addSprite(*this, images.normal, {.anchor = kLowerLeft})),
      pressed(addSprite(*this, orElse(images.pressed, images.normal), {.anchor = kLowerLeft, .visible = false})),
      disabled(addSprite(*this, orElse(images.disabled, images.normal), {.anchor = kLowerLeft, .visible = false})) {
    setContentSize(normal->getContentSize());
}

// Exactly one picture is visible after this; disabled takes precedence over selected.
void MenuItemSprite::refreshLook() {
    normal->setVisible(isEnabled() && !isSelected());
    pressed->setVisible(isEnabled() && isSelected());
    disabled->setVisible(!isEnabled());
}

MenuItemLabel::MenuItemLabel(const Handle<Label>& text, MenuCallback onActivate)
    : MenuItem(std::move(onActivate)), label(addChild(text)) {
    label->setAnchorPoint(kLowerLeft);
    label->setPosition({});
}

Size MenuItemLabel::getContentSize() const {
    return label->getContentSize();
}

void MenuItemLabel::refreshLook() {
    // A press soon followed by a release would otherwise leave two scalings running against each
    // other. This stops every other action on the item too.
    stopAllActions();
    runAction(scaleTo(0.1f, isSelected() ? 1.2f : 1.0f));
}

// Frames are looked up once here and kept, so a later flip needs no search by name.
MenuItemToggle::Look MenuItemToggle::lookOf(const ButtonImages& images) {
    return {spriteFrames().get(images.normal), spriteFrames().get(orElse(images.pressed, images.normal))};
}

MenuItemToggle::MenuItemToggle(const ButtonImages& state0, const ButtonImages& state1, MenuCallback onActivate)
    : MenuItem(std::move(onActivate)), first(lookOf(state0)), second(lookOf(state1)),
      image(addNode(*this, make<Sprite>(first.normal), {.anchor = kLowerLeft})) {
    setContentSize(image->getContentSize());
}

void MenuItemToggle::setSelectedIndex(int state) {
    // Any state other than 0 counts as 1.
    index = state == 0 ? 0 : 1;
    refreshLook();
}

void MenuItemToggle::activate() {
    // 1 - index turns 0 into 1 and 1 into 0. A disabled toggle neither flips nor fires, as the
    // base method checks the flag again.
    if (isEnabled())
        setSelectedIndex(1 - index);
    MenuItem::activate();
}

std::string_view MenuItemToggle::imageName() const {
    return look().normal->name;
}

void MenuItemToggle::refreshLook() {
    image->setSpriteFrame(isSelected() ? look().pressed : look().normal);
    // The size comes from the normal frame even while the pressed one shows, so pressing does not
    // resize the item.
    setContentSize(look().normal->sourceSize);
}

} // namespace engine
