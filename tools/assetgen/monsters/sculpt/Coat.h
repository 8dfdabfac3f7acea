#pragma once

#include "assetgen/draw/Palette.h"

namespace assetgen::monsters {

/// How a surface answers the light.
enum class Finish : std::uint8_t {
    Matte,
    Gloss, ///< Metal, shell and slime: carries a hard glint.
    Lit,   ///< Gives its own light, so it is never shaded.
    Fire,  ///< Lit, and hotter toward the middle.
};

/// What a part is made of. A bare 0xRRGGBB is a matte coat.
struct Coat {
    std::uint32_t rgb = 0;
    Finish finish = Finish::Matte;

    constexpr Coat() = default;
    constexpr Coat(std::uint32_t colour, Finish surface = Finish::Matte) : rgb(colour), finish(surface) {}
    constexpr bool operator==(const Coat&) const = default;
    constexpr bool shines() const { return finish == Finish::Lit || finish == Finish::Fire; }
};

constexpr std::uint32_t blend(std::uint32_t from, std::uint32_t to, float amount) {
    const auto weight = static_cast<std::uint32_t>(amount * 256);
    const auto lanes = [&](std::uint32_t mask) {
        return (((from & mask) * (256 - weight) + (to & mask) * weight) >> 8) & mask;
    };
    return lanes(0xff00ff) | lanes(0x00ff00);
}

constexpr std::uint32_t packed(Color color) {
    const auto byte = [](double channel) { return static_cast<std::uint32_t>(channel * 255.5); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

inline constexpr std::uint32_t kLineInk = packed(palette::kInk);
inline constexpr std::uint32_t kShadeTone = packed(palette::kShadow);
inline constexpr std::uint32_t kLightTone = packed(palette::kLight);

constexpr Coat gloss(std::uint32_t rgb) {
    return {rgb, Finish::Gloss};
}
constexpr Coat lit(std::uint32_t rgb) {
    return {rgb, Finish::Lit};
}
constexpr Coat fire(std::uint32_t rgb) {
    return {rgb, Finish::Fire};
}
constexpr Coat darker(Coat coat, float amount = 0.25f) {
    return {blend(coat.rgb, kShadeTone, amount), coat.finish};
}
constexpr Coat lighter(Coat coat, float amount = 0.4f) {
    return {blend(coat.rgb, kLightTone, amount), coat.finish};
}

/// Coats that many monsters share.
namespace coats {
inline constexpr Coat kLine = lit(kLineInk);
inline constexpr Coat kTooth = lit(0xfffbee);
inline constexpr Coat kMaw = lit(0x5e1630);
inline constexpr Coat kTongue = 0xf0647e;
inline constexpr Coat kBone = 0xf4ead0;
inline constexpr Coat kWood = 0xa8703c;
inline constexpr Coat kLeather = 0x84502e;
inline constexpr Coat kSteel = gloss(0xc4d0e0);
inline constexpr Coat kIron = gloss(0x7c86a0);
inline constexpr Coat kGold = gloss(0xf8c43c);
inline constexpr Coat kCrimson = 0xd8343e;
inline constexpr Coat kFlame = fire(0xff5a1e);
inline constexpr Coat kLava = lit(0xffa82a);
} // namespace coats

} // namespace assetgen::monsters
