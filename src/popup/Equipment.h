#pragma once

#include "state/SaveRecord.h"

#include <array>
#include <string>
#include <string_view>

// How equipment is shown, in its window and on the hero rows alike.
namespace game {

using ItemTypes = std::array<int, kItemSlotCount>;
using ItemLevels = std::array<int, kItemSlotCount>;

inline constexpr std::array<std::string_view, kItemSlotCount> kSlotIcons{"type_head.png", "type_body.png",
                                                                         "type_weapon.png"};

// Picture number `picture` of an equipment type, or the nearest that exists. Empty for an unknown type.
std::string itemSpriteName(int type, int picture);

// Weapons change their look every 50 levels, and armour every 25.
std::string itemSpriteNameAtLevel(int type, int level);

// What has not been bought yet is only a ghost.
int itemOpacity(int level);

// "HP +12" or "Att +12".
std::string itemBonusText(int slot, int level);

} // namespace game
