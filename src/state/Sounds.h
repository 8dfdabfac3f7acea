#pragma once

#include "state/Game.h"

#include <string_view>

namespace game {

inline constexpr std::string_view kIntroMusic = "sound/bgm_intro.mp3";
inline constexpr std::string_view kBattleMusic = "sound/bgm_battle.mp3";

inline constexpr std::string_view kClickSound = "sound/se_click1.wav";
inline constexpr std::string_view kScrollSound = "sound/se_click2.wav";
inline constexpr std::string_view kCancelSound = "sound/se_cancel.wav";
inline constexpr std::string_view kLevelUpSound = "sound/se_levelUp.wav";       // Any purchase or claim.
inline constexpr std::string_view kSpecialUseSound = "sound/se_specialUse.wav"; // A summon or a magic.
inline constexpr std::string_view kMenuOpenSound = "sound/se_menuOpen.wav";
inline constexpr std::string_view kClinkSound = "sound/equip_acce.wav"; // The hammer and air ship buttons.
inline constexpr std::string_view kTypeSound = "sound/se_type1.wav";
inline constexpr std::string_view kBadgeSound = "sound/se_type4.wav";

// Plays an effect, unless the player has switched effects off.
void playSound(std::string_view name);

} // namespace game
