/*
 * Starts SDL's video system and opens a window with an OpenGL ES 2 context. The VideoSystem has to
 * come first and outlive the window; the constructor's unused parameter makes the caller have one.
 * Each constructor undoes what it has begun before it throws, because no destructor runs for an
 * object that was never finished.
 */
#include "platform/GlWindow.h"

#include "engine/core/Saturate.h"
#include "platform/HushedLibraries.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/core.h>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The GL driver's globals would count as leaks once it is unloaded, so under the leak checker it stays.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace platform {

namespace {

engine::Size measured(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// With no display SDL falls back to drivers that show nothing, and a game nobody can see or quit would run for ever.
bool fellBackToNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable SDL_VIDEODRIVER, so such a driver is accepted
    // when it was asked for by name, as Kind::Offscreen does.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Names the displays that the environment points to, for a player to check.
std::string noDisplay(std::string_view reason) {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. With both set the text reads, say,
        // WAYLAND_DISPLAY=wayland-0 or DISPLAY=:0.
        if (value && *value)
            named += fmt::format("{}{}={}", named.empty() ? "" : " or ", variable, value);
    }
    if (named.empty())
        return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return fmt::format("cannot open the display {}{}{}", named, reason.empty() ? "" : ": ", reason);
}

} // namespace

VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER in the environment, to which a plain
        // SDL_SetHint would give way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL turns SIGINT and SIGTERM into quit events, and they would no longer end
        // the process by themselves.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Standard error comes back when the constructor is left, also by an exception, so a caller
    // that catches it can print there.
    const HushedLibraries hushed;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(noDisplay(SDL_GetError()));
    if (fellBackToNoScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(noDisplay(""));
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const VideoSystem& /*video*/, const std::string& title, engine::Size size,
                   const engine::GlAttributes& attributes) {
    // SDL reads these attributes while it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              engine::saturate(size.width), engine::saturate(size.height),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before the clean-up, since SDL_DestroyWindow, which gets a null window if that
        // was what failed, can replace SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        throw std::runtime_error("cannot open an OpenGL ES 2 window: " + reason);
    }
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

engine::Size GlWindow::sizeInPixels() const {
    return measured(window, SDL_GL_GetDrawableSize);
}

engine::Size GlWindow::sizeInWindowUnits() const {
    return measured(window, SDL_GetWindowSize);
}

} // namespace platform
