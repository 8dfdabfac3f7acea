#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

struct ParticleRecipe;

// An emitter described by a property list. Its particles are left behind when it moves. It stays, with its actions,
// until it is removed, however long ago its last particle died.
class ParticleSystemQuad : public Node {
public:
    explicit ParticleSystemQuad(std::string_view plist);

    // No more particles are born; the living ones play out.
    void stopSystem() { emitting = false; }
    std::size_t particleCount() const { return particles.size(); }

    void update(float dt) override;
    void visit(DrawList& list, const Transform& parentToScreen, Tint inherited) override;

private:
    // A value that goes evenly from `start` to `start + change` over a particle's life.
    struct Ramp {
        float start;
        float change;

        float at(float progress) const { return start + change * progress; }
    };
    struct Particle {
        Vec2 birthplace; // In the parent's space.
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float radialAcceleration;
        float tangentialAcceleration;
        Ramp size, rotation, red, green, blue, alpha;
    };

    void emit(float dt);
    Particle newParticle(Vec2 birthplace);
    void advance(Particle& particle, float dt) const;
    float spread();

    const ParticleRecipe& recipe;
    std::vector<Particle> particles;
    std::optional<Vec2> lastPosition;
    std::uint32_t noise;
    float elapsed = 0;
    float owed = 0;
    bool emitting = true;
};

} // namespace engine
