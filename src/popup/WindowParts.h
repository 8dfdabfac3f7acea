#pragma once

#include "engine/core/Color.h"
#include "engine/menu/Menu.h"
#include "state/Game.h"

// Pieces that the windows share with the screens and panels that open them.
namespace game {

inline constexpr std::string_view kDragonSheet = "ui/dragon.plist";

inline constexpr ButtonImages kFullBar{"btn_optionBar1_n.png", "btn_optionBar1_s.png"};
inline constexpr ButtonImages kHalfBar{"btn_optionBar2_n.png", "btn_optionBar2_s.png"};
inline constexpr ButtonImages kCloseButton{"btn_close_n.png", "btn_close_s.png"};

// Crystals, and the rebirth that brings them.
inline constexpr Color3B kCrystalBlue{0, 153, 255};

// The switch that lets a hero, a magic or a dragon act by itself. Its state 0 is on.
MenuItemToggle* addAutoSwitch(Menu& menu, bool isOn, MenuCallback callback, const Placement& placement);

// The glowing cube of the stories, turning for ever.
void addTurningCube(Node& parent, Placement placement);

} // namespace game
