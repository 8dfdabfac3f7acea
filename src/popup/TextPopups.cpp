/*
 * Builds three kinds of text window: a notice that closes itself after a time, a message with one
 * button and a message with two. Each showPopLayer overload makes a window, passes its arguments
 * to the init with the same parameters and returns the handle. Every init puts up popBox before
 * the labels and menus, because these are added to it.
 */
#include "engine/actions/Actions.h"
#include "popup/PopupLayer.h"

namespace game {

namespace {

// The menu stands here in the box and its buttons are placed relative to it: at 0 for a single
// one, at -80 and 80 for a pair, which gives x 114 and 274.
constexpr Vec2 kButtonRow{194, 44};

} // namespace

Handle<PopupLayer> PopupLayer::showPopLayer(std::string_view text, float wait, Color3B color) {
    Handle<PopupLayer> notice = makeWindow();
    notice->init(text, wait, color);
    return notice;
}

void PopupLayer::init(std::string_view text, float wait, Color3B color) {
    addBox({"notice_pop_box2.png", 220, 2});
    // The steps run one after another, so the wait begins when the drop has ended.
    popBox->runAction(sequence(dropTo({0, 0}), delay(wait), call([this] { removePopCallback(); })));
    addLabel(
        *popBox, text,
        {.size = 16, .box = centredIn({330, 150}), .at = {185, 100}, .z = 2, .color = color, .shadow = kHardShadow});
}

Handle<PopupLayer> PopupLayer::showPopLayer(std::string_view message, std::string_view caption, MenuCallback callback,
                                            bool dim) {
    Handle<PopupLayer> window = makeWindow();
    window->init(message, caption, std::move(callback), dim);
    return window;
}

void PopupLayer::init(std::string_view message, std::string_view caption, MenuCallback callback, bool dim) {
    // The blocker is added with or without dim; without it the opacity is 0.
    addBlocker({.scale = {20, 20}, .toOpacity = dim ? 120 : 0});
    dropBoxInThenReady(kTextBox);
    addMessage(message, 330);
    addTextButton(*addMenu(*popBox, kButtonRow, 2), caption, std::move(callback), 0);
}

Handle<PopupLayer> PopupLayer::showPopLayer(std::string_view message, std::string_view leftCaption,
                                            std::string_view rightCaption, MenuCallback leftCallback,
                                            MenuCallback rightCallback, bool dim, bool animate) {
    Handle<PopupLayer> window = makeWindow();
    window->init(message, leftCaption, rightCaption, std::move(leftCallback), std::move(rightCallback), dim, animate);
    return window;
}

void PopupLayer::init(std::string_view message, std::string_view leftCaption, std::string_view rightCaption,
                      MenuCallback leftCallback, MenuCallback rightCallback, bool dim, bool animate) {
    // Dimming needs both flags: with dim true and animate false the opacity is still 0, not 180.
    addBlocker({.scale = {20, 20}, .toOpacity = dim && animate ? 180 : 0});
    blankBG->setEnabled(animate);
    if (animate)
        dropBoxInThenReady(kTextBox);
    else
        addBox(kTextBox);
    addMessage(message, 340);
    addButtonPair(leftCaption, rightCaption, std::move(leftCallback), std::move(rightCallback));
}

void PopupLayer::addMessage(std::string_view message, float width) {
    addLabel(*popBox, message,
             {.size = 18,
              .box = centredIn({width, 220}),
              .at = {192, 182},
              .z = 2,
              .color = {200, 200, 200},
              .shadow = kHardShadow});
}

void PopupLayer::addTextButton(Menu& menu, std::string_view caption, MenuCallback callback, float x) {
    MenuItem* button = addWindowButton(menu, {"btn_pop_n.png", "btn_pop_s.png"}, std::move(callback), {.at = {x, 0}});
    // The caption is a child of the button and centred on the button's own size, so it keeps its
    // place whatever x is.
    addLabel(*button, caption, {.size = 20, .at = button->getContentSize().centre(), .z = 2});
}

void PopupLayer::addButtonPair(std::string_view leftCaption, std::string_view rightCaption, MenuCallback left,
                               MenuCallback right) {
    Menu& menu = *addMenu(*popBox, kButtonRow, 2);
    addTextButton(menu, leftCaption, std::move(left), -80);
    addTextButton(menu, rightCaption, std::move(right), 80);
}

} // namespace game
