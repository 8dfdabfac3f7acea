/*
 * Holds 8-bit colours and tints, in which 255 stands for a whole share, so multiplying by the
 * default tint changes nothing.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color3B, Color3B) = default;
};

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kGray{166, 166, 166};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kYellow{255, 255, 0};
inline constexpr Color3B kOrange{255, 127, 0};

inline constexpr int kOpaque = 255;

// A colour and an opacity that multiply whatever is drawn with them.
struct Tint {
    Color3B color;
    std::uint8_t opacity = kOpaque;

    friend constexpr bool operator==(Tint, Tint) = default;
    // Opacity multiplies like a channel, and the colours are not scaled by it.
    friend constexpr Tint operator*(Tint a, Tint b) {
        return {{times(a.color.r, b.color.r), times(a.color.g, b.color.g), times(a.color.b, b.color.b)},
                times(a.opacity, b.opacity)};
    }

    // The product of two shares of 255.
    static constexpr std::uint8_t times(unsigned a, unsigned b) {
        // Divides by 255, rounding to the nearest, without a division. For 128 and 128 the product
        // is 16512, and (16512 + 64) >> 8 = 64. Both factors must be at most 255.
        const unsigned product = a * b + 128;
        return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
    }
};

} // namespace engine
