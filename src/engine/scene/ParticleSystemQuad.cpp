/*
 * Simulates particles and draws them as textured squares. Each frame update ages the living, drops
 * the dead and then lets emit add new ones, while visit derives size, colour and angle from a
 * particle's age alone. Positions are kept in the parent's space, which is why particles stay
 * behind when the emitter moves. Random choices come from one noise state, so the order of the
 * draws decides what each particle gets.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include "engine/assets/ParticleRecipe.h"
#include "engine/core/Saturate.h"
#include "engine/draw/DrawList.h"

#include <algorithm>

namespace engine {

ParticleSystemQuad::ParticleSystemQuad(std::string_view plist)
    : recipe(particleRecipes().get(plist)), noise(particleRecipes().nextSeed()) {
    // emit never goes beyond this number, so the vector does not reallocate while particles are
    // born.
    particles.reserve(recipe.maxParticles);
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt) {
    for (Particle& particle : particles)
        advance(particle, dt);
    // Goes before emit, so that the dead make room for births in the same frame. Newborns are
    // first advanced in the next frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting)
        emit(dt);
}

void ParticleSystemQuad::emit(float dt) {
    // Carries fractions of a particle from frame to frame. At 50 a second and 60 frames a second,
    // the first frame owes 0.83 and bears none; the second owes 1.67, bears one and keeps 0.67.
    owed += recipe.emissionRate * dt;
    const auto due = saturate<std::size_t>(owed);
    // Takes off all that were due, even those the limit below refuses, so that a full system does
    // not save up a burst.
    owed -= static_cast<float>(due);

    // Births are spread along the way the emitter came, so that a fast shot leaves a trail and not a row of clumps.
    const Vec2 here = getPosition();
    // Zero on the first call, when there is no last position yet.
    const Vec2 cameFrom = lastPosition.value_or(here) - here;
    // The subtraction is unsigned and relies on the count never passing maxParticles.
    const std::size_t births = std::min(due, recipe.maxParticles - particles.size());
    // Four births lie 0.75, 0.5, 0.25 and 0 of the way back to the last position, the newest at
    // the emitter.
    for (std::size_t i = births; i-- > 0;)
        particles.push_back(newParticle(here + cameFrom * (static_cast<float>(i) / static_cast<float>(births))));
    lastPosition = here;

    elapsed += dt;
    // A negative duration means that the emitter never stops by itself.
    if (recipe.duration >= 0 && elapsed >= recipe.duration)
        emitting = false;
}

// From -1 to 1.
float ParticleSystemQuad::spread() {
    // Unsigned arithmetic wraps at 32 bits, which the generator depends on. The mixed bits are
    // read as a signed number and scaled by 2 to the power of -31.
    noise = noise * 1664525 + 1013904223;
    return static_cast<float>(static_cast<std::int32_t>(noise ^ (noise << 13))) * 0x1p-31f;
}

ParticleSystemQuad::Particle ParticleSystemQuad::newParticle(Vec2 birthplace) {
    const auto pick = [this](ParticleRecipe::Varied value) {
        return value.variance == 0 ? value.mean : value.mean + value.variance * spread();
    };
    // Holds the change and not the end value: from 10 to 4 is stored as 10 and -6, which gives 7
    // at half life.
    const auto ramp = [&](const ParticleRecipe::Course& course) {
        const float start = pick(course.start);
        return Ramp{start, pick(course.finish) - start};
    };
    const float angle = pick(recipe.angle) * kRadiansPerDegree;
    // Braced initialisers are evaluated from first to last, so moving a field changes which random
    // number it receives. The lower limit on life keeps visit from dividing by zero.
    return {.birthplace = birthplace,
            .offset = {pick({0, recipe.sourceVariance.x}), pick({0, recipe.sourceVariance.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe.speed),
            .age = 0,
            .life = std::max(pick(recipe.life), 0.001f),
            .radialAcceleration = pick(recipe.radialAcceleration),
            .tangentialAcceleration = pick(recipe.tangentialAcceleration),
            .size = ramp(recipe.size),
            .rotation = ramp(recipe.rotation),
            .red = ramp(recipe.red),
            .green = ramp(recipe.green),
            .blue = ramp(recipe.blue),
            .alpha = ramp(recipe.alpha)};
}

void ParticleSystemQuad::advance(Particle& particle, float dt) const {
    Vec2 acceleration = recipe.gravity;
    if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
        // The limit on the length avoids dividing by zero at the birthplace, where outward is then
        // zero and neither push acts.
        const Vec2 outward = particle.offset / std::max(particle.offset.length(), 0.001f);
        acceleration +=
            outward * particle.radialAcceleration + Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    }
    // Velocity changes first, so the step below already uses the new one.
    particle.velocity += acceleration * dt;
    particle.offset += particle.velocity * dt;
    particle.age += dt;
}

// Uses the parent's map without this node's own, since birthplaces already contain the emitter's
// position. Its scale and rotation therefore do not reach the particles, and neither does the
// inherited tint.
void ParticleSystemQuad::visit(DrawList& list, const Transform& parentToScreen, Tint /*inherited*/) {
    if (!isVisible())
        return;
    const auto byte = [](float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255); };
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        // With a fadeIn of 0.2, progress 0.05 gives a quarter of the alpha. A fadeIn of zero takes
        // the other branch and is never divided by.
        const float appeared = progress < recipe.fadeIn ? progress / recipe.fadeIn : 1;
        const Tint shade{
            {byte(particle.red.at(progress)), byte(particle.green.at(progress)), byte(particle.blue.at(progress))},
            byte(particle.alpha.at(progress) * appeared)};
        const float size = particle.size.at(progress);
        if (shade.opacity == 0 || size <= 0)
            continue;

        const float angle = particle.rotation.at(progress) * kRadiansPerDegree;
        // The axes carry the size, as the square added below has a side of 1. Positive angles turn
        // clockwise.
        const Vec2 across = (angle == 0 ? Vec2{1, 0} : Vec2{std::cos(angle), -std::sin(angle)}) * size;
        const Transform toParent{across, {-across.y, across.x}, particle.birthplace + particle.offset};
        list.add(recipe.picture->texture, parentToScreen * toParent, {-kCentre, {1, 1}}, recipe.picture->uv,
                 QuadColor::of(shade, recipe.blend));
    }
}

} // namespace engine
