#pragma once

#include "engine/host/Host.h"

namespace engine {

// While one exists, director(), settings(), spriteFrames() and the other services are there to be called. A program's
// main, or a test, makes it. There is at most one at a time.
class Engine {
public:
    explicit Engine(const Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();
};

} // namespace engine
