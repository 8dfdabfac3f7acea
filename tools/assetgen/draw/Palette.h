/*
 * Fixes the shared colours as compile-time constants and derives shaded variants from them. Both
 * helpers blend a colour towards a common tint, so shadows and highlights on different materials
 * stay related. Changing either tint therefore shifts each colour derived through its helper.
 */
#pragma once

#include "assetgen/draw/Color.h"

namespace assetgen {

/// The colours that more than one family uses.
namespace palette {

inline constexpr Color kClear = {0, 0, 0, 0};
inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kWhite = rgb(0xffffff);

// Every outline is ink, every shadow leans to violet and every light to warm white.
inline constexpr Color kInk = rgb(0x221a2a);
// The target of darker; being violet rather than black, it tints what it darkens.
inline constexpr Color kShadow = rgb(0x2a1848);
// The target of lighter, slightly short of white in green and more so in blue.
inline constexpr Color kLight = rgb(0xfff8e4);

// The interface.
inline constexpr Color kSlateDeep = rgb(0x12151f);
// The slates grow brighter in the order listed, as do the three brasses.
inline constexpr Color kSlateDark = rgb(0x1d2231);
inline constexpr Color kSlate = rgb(0x2c3449);
inline constexpr Color kSlateLight = rgb(0x46526f);
inline constexpr Color kBrassDark = rgb(0x74552a);
inline constexpr Color kBrass = rgb(0xbb9347);
inline constexpr Color kBrassLight = rgb(0xf2d88f);

// Materials.
inline constexpr Color kGold = rgb(0xf7c23c);
inline constexpr Color kBronze = rgb(0xc7803e);
inline constexpr Color kSilver = rgb(0xe2e9f4);
inline constexpr Color kSteel = rgb(0xb3c0d4);
inline constexpr Color kIron = rgb(0x737d92);
inline constexpr Color kDarkIron = rgb(0x403f58);
inline constexpr Color kWood = rgb(0x9a6535);
inline constexpr Color kLeather = rgb(0x70452a);
inline constexpr Color kBone = rgb(0xf0e6cc);
inline constexpr Color kCloth = rgb(0xf3efe6);
inline constexpr Color kStone = rgb(0x8e8c9a);
inline constexpr Color kSkin = rgb(0xfbd0a8);

// Dyes and lights.
inline constexpr Color kRed = rgb(0xdc3a40);
inline constexpr Color kCrimson = rgb(0x9c2038);
inline constexpr Color kOrange = rgb(0xf58a2e);
inline constexpr Color kYellow = rgb(0xffe25a);
inline constexpr Color kGreen = rgb(0x55ac48);
inline constexpr Color kTeal = rgb(0x2fb3a4);
inline constexpr Color kCyan = rgb(0x58d8f6);
inline constexpr Color kIce = rgb(0xbfeaff);
inline constexpr Color kBlue = rgb(0x3f7ad8);
inline constexpr Color kNavy = rgb(0x2b3a7a);
inline constexpr Color kViolet = rgb(0x7a50cc);
inline constexpr Color kPink = rgb(0xf28ab0);
inline constexpr Color kMeadow = rgb(0x629749);

} // namespace palette

// The tint takes on the colour's own opacity, so blending leaves that opacity alone. White at the
// default amount becomes about 174, 167, 185.
constexpr Color darker(Color color, double amount = 0.38) {
    return mix(color, palette::kShadow.alpha(color.a), amount);
}
// Keeps opacity in the same way. Black at the default amount becomes about 107, 104, 96.
constexpr Color lighter(Color color, double amount = 0.42) {
    return mix(color, palette::kLight.alpha(color.a), amount);
}

} // namespace assetgen
