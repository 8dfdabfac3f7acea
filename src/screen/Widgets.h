#pragma once

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layout.h"
#include "state/Labels.h"

// Colours and small pieces that the HUD, the bottom menu and the panels share.
namespace game {

inline constexpr std::string_view kScreenSheet = "ui/battle.plist";
inline constexpr std::string_view kVersionText = "ver " BRAMBLEMOOR_VERSION;
inline constexpr float kSpriteFrameTime = 0.064f;

inline constexpr Color3B kAmountGold{251, 209, 0};
inline constexpr Color3B kStatAmber{255, 180, 0};
inline constexpr Color3B kDetailGray{180, 180, 180};

// White when `lit`, else the given dull colour.
constexpr Color3B litOr(bool lit, Color3B dull) {
    return lit ? kWhite : dull;
}

// The shimmering fill of a gauge. Its x scale shows how full it is.
Sprite* addGaugeFill(Node& parent, Vec2 at, float scaleX);

// Swells and shrinks for ever, to draw the eye.
Action beckon();

// For a button with a single picture: it sinks by a point while pressed.
void sinkWhenPressed(MenuItemSprite& button);

// Fades a hidden node in, holds it for two seconds and fades it out.
void flash(Node& node, float fadeInSeconds, float fadeOutSeconds, int opacity);

// The same for a notice, with the sound of a refusal.
void flashRefusal(Label& notice, float fadeInSeconds, float fadeOutSeconds);

} // namespace game
