#pragma once

#include "engine/host/Display.h"

#include <string>

struct SDL_Window;

namespace platform {

// SDL's video system, started for as long as this object lives. Throws std::runtime_error when there is no display.
class VideoSystem {
public:
    enum class Kind { Screen, Offscreen };

    explicit VideoSystem(Kind kind);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

// A window with a current OpenGL ES 2 context. Throws std::runtime_error when it cannot be had.
class GlWindow {
public:
    GlWindow(const VideoSystem& video, const std::string& title, engine::Size size,
             const engine::GlAttributes& attributes);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window; }

    // The two differ on a display that scales its windows.
    engine::Size sizeInPixels() const;
    engine::Size sizeInWindowUnits() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace platform
