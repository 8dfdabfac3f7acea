/*
 * Makes the buttons that carry a price, and switches them between usable and unusable.
 */
#include "screen/menu/RowParts.h"

#include "state/TextIds.h"

namespace game {

PriceButton addPriceButton(Menu& menu, Vec2 at, std::string_view icon, int captionId, MenuCallback callback) {
    MenuItemSprite* button =
        addButton(menu, {"btn_normal_n.png", "btn_normal_s.png", "btn_normal_d.png"}, std::move(callback), {.at = at});
    const float middle = button->getContentSize().width / 2;
    // The order must follow the fields of PriceButton: cost and title have the same type, so
    // swapping them would still compile. The cost starts empty for the caller to fill.
    return {
        button,
        addSprite(*button, icon, {.anchor = kLowerLeft, .at = {0, -4}, .z = 2}),
        addLabel(*button, "", {.size = 20, .anchor = kLowerLeft, .at = {46, 20}, .z = 3, .color = kAmountGold}),
        addLabel(*button, localText(captionId), {.size = 16, .anchor = kLowerCentre, .at = {middle, 2}, .z = 3}),
    };
}

void setAffordable(MenuItem& button, Sprite& icon, bool affordable, Color3B dull) {
    button.setEnabled(affordable);
    icon.setColor(litOr(affordable, dull));
}

void showOffer(MenuItem& button, Sprite& icon, Label& title, bool available, int captionId) {
    setAffordable(button, icon, available);
    // The caption is overwritten while unavailable, so callers pass it every time to have it
    // restored.
    title.setString(localText(available ? captionId : text::kUnavailable));
}

} // namespace game
