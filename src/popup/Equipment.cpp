/*
 * Turns an equipment type, slot and level into what the player sees: picture name, opacity and
 * bonus text. These functions keep no state, so any window can call them in any order.
 */
#include "popup/Equipment.h"

#include "battle/UnitClasses.h"
#include "engine/core/Color.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// How many pictures a type has, and how many levels each one lasts.
struct Looks {
    int pictures;
    int levelsPerPicture;
};

constexpr Looks looksOf(int type) {
    return type < kHeadgear ? Looks{6, 50} : Looks{12, 25};
}

constexpr int kGhostOpacity = 50;

} // namespace

std::string itemSpriteName(int type, int picture) {
    static constexpr std::array<std::string_view, kArmour> kStems{
        "sword", "staff", "bow", "crossbow", "riple", "cannon", "spear", "lance", "THS", "helmet", "robe", "armor"};
    if (type < kSword || type > kArmour)
        return {};
    // Clamping keeps high levels on the last picture: a weapon at level 300 asks for number 7 and
    // gets 6.
    return fmt::format("item_{}{:02}.png", kStems[type - kSword], std::clamp(picture, 1, looksOf(type).pictures));
}

// Whole division, plus one as pictures count from 1: a weapon at level 49 has picture 1, at level
// 50 picture 2.
std::string itemSpriteNameAtLevel(int type, int level) {
    return itemSpriteName(type, level / looksOf(type).levelsPerPicture + 1);
}

int itemOpacity(int level) {
    return level > 0 ? kOpaque : kGhostOpacity;
}

// Body armour counts double, so level 12 reads "HP +24". The doubling is done in 64 bits so that
// it cannot overflow an int.
std::string itemBonusText(int slot, int level) {
    return fmt::format("{} +{}", slot == kWeaponSlot ? "Att" : "HP",
                       slot == kBodySlot ? 2 * std::int64_t{level} : level);
}

} // namespace game
