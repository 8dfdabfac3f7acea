#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/core/StringMap.h"

#include <cstdint>

namespace engine {

// What a particle property list says. docs/particles.md describes its keys.
struct ParticleRecipe {
    // A value that differs from particle to particle by up to `variance` either way.
    struct Varied {
        float mean = 0;
        float variance = 0;
    };
    struct Course {
        Varied start;
        Varied finish;
    };

    Handle<SpriteFrame> picture;
    Blend blend = Blend::Normal;
    std::size_t maxParticles = 0;
    float duration = 0; // Negative for an emitter that never stops.
    float emissionRate = 0;
    float fadeIn = 0;
    Vec2 gravity;
    Vec2 sourceVariance;
    Varied life, angle, speed, radialAcceleration, tangentialAcceleration;
    Course size, rotation, red, green, blue, alpha;
};

// Recipes are small, and shots ask for theirs many times a second, so each is read once and kept.
class ParticleRecipeCache {
public:
    const ParticleRecipe& get(std::string_view plist);

    // Particles have their own chance, so that redrawing an effect cannot change how a seeded game goes.
    std::uint32_t nextSeed() { return seed += 0x9e3779b9; }

private:
    StringMap<ParticleRecipe> recipes;
    std::uint32_t seed = 1;
};

ParticleRecipeCache& particleRecipes();

} // namespace engine
