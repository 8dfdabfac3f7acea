/*
 * Gives the board its sound files as compile-time constants. Sounds that can stand in for one
 * another are grouped in arrays from which a caller draws one, as the light pillars do with
 * oneOf(kSmallBombs); the others are single paths. The header holds no state, and inline lets
 * several sources include it without duplicate definitions.
 */
#pragma once

#include <array>
#include <string_view>

// The sounds of the board, but for the death cries, which are in BoardDeath.cpp.
namespace game::sound {

// The literals decay, so the element type is deduced as const char*: paths of different lengths
// fit together, and the array's size follows the list.
inline constexpr std::array kHits{"sound/se_hitEffect1.wav", "sound/se_hitEffect2.wav", "sound/se_hitEffect3.wav"};
inline constexpr std::array kSmallBombs{"sound/se_smallBomb01.wav", "sound/se_smallBomb02.wav",
                                        "sound/se_smallBomb03.wav"};
inline constexpr std::array kHammerBlows{"sound/se_ham_01.wav", "sound/se_ham_02.wav", "sound/se_ham_03.wav",
                                         "sound/se_ham_04.wav", "sound/se_ham_05.wav", "sound/se_ham_06.wav"};

inline constexpr std::string_view kBowShot = "sound/se_bowShot.wav";
inline constexpr std::string_view kGunShot = "sound/se_gunShot.wav";
// Also heard with the spikes that drawSunken and drawSunkenSkill raise.
inline constexpr std::string_view kFlame = "sound/se_flame.wav";
inline constexpr std::string_view kGreatBlast = "sound/se_meteorBomb.wav";
inline constexpr std::string_view kMeteorFall = "sound/se_meteorStart.wav";
inline constexpr std::string_view kSpark = "sound/se_spark.wav";
inline constexpr std::string_view kSnow = "sound/se_snow.wav";
inline constexpr std::string_view kPoison = "sound/se_poison.wav";
inline constexpr std::string_view kGallop = "sound/se_walk.wav";

inline constexpr std::string_view kHeal = "sound/se_heal.wav";
inline constexpr std::string_view kCure = "sound/se_cure.wav";
inline constexpr std::string_view kRevival = "sound/se_recovery2.wav";
inline constexpr std::string_view kProtect = "sound/se_protect.wav";
inline constexpr std::string_view kLoadBullet = "sound/se_make.wav";
inline constexpr std::string_view kBuildMachine = "sound/se_mechanical.wav";

inline constexpr std::string_view kTakeCoin = "sound/se_stealCoin.wav";
inline constexpr std::string_view kTakeOrb = "sound/equip_potion.wav";
inline constexpr std::string_view kOpenBox = "sound/equip_helmet.wav";

} // namespace game::sound
