#pragma once

#include "engine/menu/Menu.h"
#include "screen/Widgets.h"

// What the source files of the rows share.
namespace game {

inline constexpr Color3B kUnaffordableTint{50, 50, 50};
inline constexpr Color3B kAwaitingTint{120, 120, 120}; // Of a hero or a magic that can be bought but is not yet.
inline constexpr Color3B kLockedFaceTint{100, 100, 100};
inline constexpr Color3B kUnlockCaptionColor{255, 100, 0};

inline constexpr std::string_view kFundsIcon = "add_funds.png";
inline constexpr std::string_view kOrbsIcon = "add_orbs.png";
inline constexpr std::string_view kCrystalIcon = "add_crystal.png";

// A button with a currency icon and a price above its caption.
struct PriceButton {
    MenuItemSprite* button;
    Sprite* icon;
    TextLabel* cost;
    TextLabel* title;
};

PriceButton addPriceButton(Menu& menu, Vec2 at, std::string_view icon, int captionId, MenuCallback callback);

// Enables a button and lights its icon, or neither.
void setAffordable(MenuItem& button, Sprite& icon, bool affordable, Color3B dull = kUnaffordableTint);

// As above, and a button that cannot be used says so in place of its caption.
void showOffer(MenuItem& button, Sprite& icon, Label& title, bool available, int captionId);

} // namespace game
