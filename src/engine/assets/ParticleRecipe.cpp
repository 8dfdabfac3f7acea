/*
 * Turns particle property lists into recipes and keeps them by list name. The first request for a
 * name reads the list and looks up its picture; later ones get the stored recipe.
 */
#include "engine/assets/ParticleRecipe.h"

#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Saturate.h"

namespace engine {

namespace {

ParticleRecipe read(std::string_view plist) {
    const PropertyList list(plist);
    const PropertyDict dict = list.root();
    // Without a root dictionary the recipe has the marker picture and default values. It is cached
    // like any other, so the list is not read again.
    if (!dict.exists())
        return {.picture = textures().marker()};

    // Reads a value and its spread from a pair of keys, such as "speed" and "speedVariance".
    const auto varied = [&](const std::string& key) {
        return ParticleRecipe::Varied{dict.number(key), dict.number(key + "Variance")};
    };
    // Colour keys put the channel last, as in "startColorVarianceRed", so `varied` cannot build
    // them.
    const auto channel = [&](const std::string& name) {
        return ParticleRecipe::Course{{dict.number("startColor" + name), dict.number("startColorVariance" + name)},
                                      {dict.number("finishColor" + name), dict.number("finishColorVariance" + name)}};
    };
    // Designated initialisers must keep the order in which ParticleRecipe declares its members.
    ParticleRecipe recipe{
        .picture = textures().image(list.beside(dict.text("textureFileName"))),
        .blend = dict.flag("additive") ? Blend::Additive : Blend::Normal,
        .maxParticles = saturate<std::uint16_t>(dict.number("maxParticles")),
        .duration = dict.number("duration"),
        .emissionRate = dict.number("emissionRate"),
        .fadeIn = dict.number("fadeIn"),
        .gravity = {dict.number("gravityx"), dict.number("gravityy")},
        .sourceVariance = {dict.number("sourcePositionVariancex"), dict.number("sourcePositionVariancey")},
        .life = varied("particleLifespan"),
        .angle = varied("angle"),
        .speed = varied("speed"),
        .radialAcceleration = varied("radialAcceleration"),
        .tangentialAcceleration = varied("tangentialAcceleration"),
        .size = {varied("startParticleSize"), varied("finishParticleSize")},
        .rotation = {varied("rotationStart"), varied("rotationEnd")},
        .red = channel("Red"),
        .green = channel("Green"),
        .blue = channel("Blue"),
        .alpha = channel("Alpha"),
    };
    // Without a rate of its own, a recipe emits just enough to keep its full count alive: 200
    // particles that live 2 seconds on average need 100 a second. The test of the mean life keeps
    // the division from a zero.
    if (recipe.emissionRate <= 0 && recipe.life.mean > 0)
        recipe.emissionRate = static_cast<float>(recipe.maxParticles) / recipe.life.mean;
    return recipe;
}

} // namespace

const ParticleRecipe& ParticleRecipeCache::get(std::string_view plist) {
    auto entry = recipes.find(plist);
    // Reads the list only on a miss, since the arguments of emplace are worked out before it looks
    // for the key.
    if (entry == recipes.end())
        entry = recipes.emplace(plist, read(plist)).first;
    return entry->second;
}

} // namespace engine
