#pragma once

#include "state/Game.h"

// The children of the battle scene, from back to front.
namespace game::order {

inline constexpr int kBoard = 1;
inline constexpr int kVipPanel = 2;
inline constexpr int kBottomMenu = 10;
inline constexpr int kStatusPanels = 11; // On a short screen the message log reaches up under them.
inline constexpr int kStageStrip = 12;
inline constexpr int kTabBar = 13;
inline constexpr int kTopMenu = 21;
inline constexpr int kRefusal = 100;
inline constexpr int kLoot = 1000;
inline constexpr int kTitleQuestion = 1000;
inline constexpr int kPanel = 2000;
inline constexpr int kWindow = 2000;
inline constexpr int kBanner = 2000;
inline constexpr int kTutorial = 3000;
inline constexpr int kTopWindow = 5000;

} // namespace game::order
