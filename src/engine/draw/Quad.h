#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Texture coordinates, from 0 to 1 from the upper left corner. Swapping a pair mirrors the picture.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

enum class Blend { Normal, Additive };

// Premultiplied. With an alpha of 0 the colour only adds light, so both kinds of blending share one GL state.
struct QuadColor {
    std::uint8_t r, g, b, a;

    static constexpr QuadColor of(Tint tint, Blend blend) {
        return {Tint::times(tint.color.r, tint.opacity), Tint::times(tint.color.g, tint.opacity),
                Tint::times(tint.color.b, tint.opacity), blend == Blend::Additive ? std::uint8_t{0} : tint.opacity};
    }
};

// A parallelogram in design points: its lower left corner and the two edges that leave it.
struct Quad {
    Vec2 corner;
    Vec2 across;
    Vec2 up;
    TextureArea uv;
    QuadColor color;
    std::uint32_t slot; // Which of its batch's textures it shows.
};

} // namespace engine
