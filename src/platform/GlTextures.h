#pragma once

#include "engine/assets/Texture.h"

#include <unordered_map>

namespace platform {

// OpenGL's copies of the engine's textures. They go with the context.
class GlTextures {
public:
    // Binds the copy to a texture unit, making or refreshing it first.
    void bind(unsigned unit, engine::Texture& texture);

    // Deletes the copies of textures that are gone.
    void sweep();

private:
    struct Copy {
        engine::Weak<engine::Texture> original;
        unsigned name = 0;
        unsigned revision = 0;
    };

    std::unordered_map<const engine::Texture*, Copy> copies;
};

} // namespace platform
