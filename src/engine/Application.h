#pragma once

#include "engine/host/Display.h"

namespace engine {

// The game, as the host sees it. Every call comes on the main thread, between frames.
class Application {
public:
    virtual ~Application() = default;

    // Throws std::runtime_error, with one line for the player, when the game cannot start.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual GlAttributes glAttributes() const = 0;
};

} // namespace engine
