/*
 * Opens the game's window and drives the director from SDL's events and a steady clock. openView
 * has to come before run, because the frame loop and the event handling use the window and the
 * renderer that it creates. While the director animates, a pass of the loop drains the events,
 * ticks, fills the draw list, renders it and swaps; otherwise the loop sleeps until an event
 * arrives.
 */
#include "platform/DesktopWindow.h"

#include "engine/core/Saturate.h"
#include "engine/host/Files.h"
#include "engine/host/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "platform/FrameSize.h"
#include "platform/Owned.h"

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <fmt/core.h>
#include <thread>

namespace platform {

using engine::director;
using engine::events;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kMouseFinger = 0;
constexpr int kSmallestWindowSide = 64;

// What the window is fitted into when the display does not tell how much of it is free.
constexpr SDL_Rect kAssumedScreenArea{0, 0, 1024, 768};

engine::Size freeScreenArea() {
    SDL_Rect area = kAssumedScreenArea;
    // The result is not looked at: the area already holds the assumed one, for a display that
    // reports nothing.
    SDL_GetDisplayUsableBounds(0, &area);
    return {static_cast<float>(area.w), static_cast<float>(area.h)};
}

std::string sizeText(engine::Size size) {
    return fmt::format("{}x{}", engine::saturate(size.width), engine::saturate(size.height));
}

engine::Size windowSize(std::optional<engine::Size> wanted) {
    const engine::Size screen = freeScreenArea();
    if (!wanted)
        return frameSizeFitting(screen);
    const engine::Size fitted = frameSizeInside(*wanted, screen);
    if (fitted != *wanted)
        engine::logger().error(
            fmt::format("{} does not fit the screen, so the window opens at {}", sizeText(*wanted), sizeText(fitted)));
    return fitted;
}

} // namespace

engine::Size DesktopWindow::openView(std::string_view title, const engine::GlAttributes& attributes) {
    // The game goes on without the focus, so the click that brings it back is meant for the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    window.emplace(video, std::string(title), windowSize(wantedSize), attributes);
    // Building the renderer compiles shaders and fills buffers, which takes a current OpenGL
    // context, so the window comes first.
    renderer.emplace();
    SDL_SetWindowMinimumSize(window->handle(), kSmallestWindowSide, kSmallestWindowSide);
    // Asks for swaps that wait for the display's refresh. The pace does not depend on it, since
    // run also sleeps until the next frame is due.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    setIcon();
    // In window units, so that a display that scales its windows gets the design that the window's shape was made for.
    return window->sizeInWindowUnits();
}

void DesktopWindow::setIcon() {
    const std::string file = engine::files().readAsset("icon.png").value_or("");
    // The stream reads straight from `file`, which must therefore outlive the decoding; SDL_TRUE
    // has the loader close the stream. An icon that cannot be decoded is passed over, and the game
    // opens without it.
    const Owned<SDL_Surface, SDL_FreeSurface> icon(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (icon)
        SDL_SetWindowIcon(window->handle(), icon.get());
}

void DesktopWindow::run(engine::Application& application) {
    // Read once, so an interval set on the director later does not change this loop's pace.
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().getFrameInterval()));
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!director().hasEnded()) {
        if (!director().isAnimating()) {
            if (SDL_Event event; SDL_WaitEvent(&event) != 0)
                handle(event, application);
            // Both times move up to now, so that the wait is neither counted in the next frame's
            // seconds nor made up for with a rush of frames.
            lastFrame = nextFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        frame(application, Seconds(now - std::exchange(lastFrame, now)).count());

        // The battle counts in frames, so a faster display must not bring more of them.
        nextFrame = std::max(nextFrame + interval, now);
        // With a 16 ms interval and a frame due at 32, one that starts at 35 leaves the next due
        // at 48, so small delays do not add up. One that starts at 60 gives max(48, 60) = 60: the
        // missed frames are dropped.
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopWindow::frame(engine::Application& application, float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event, application);
    // The events just handled may have stopped the animation. Then nothing is ticked or drawn, and
    // run goes over to waiting.
    if (!director().isAnimating())
        return;
    // Taken anew for each drawn frame and ahead of the tick, so that a resized window counts at
    // once.
    director().setFrameSize(window->sizeInPixels());
    director().tick(seconds);
    director().draw(drawList);
    renderer->render(drawList, director().viewport());
    SDL_GL_SwapWindow(window->handle());
}

void DesktopWindow::handle(const SDL_Event& event, engine::Application& application) {
    switch (event.type) {
    case SDL_QUIT: director().end(); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            events().touchBegan(kMouseFinger, designPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: events().touchMoved(kMouseFinger, designPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            events().touchEnded(kMouseFinger, designPoint(event.button.x, event.button.y));
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            events().keyReleased(engine::Key::Back);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setMinimised(true, application);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN)
            setMinimised(false, application);
        break;
    default: break;
    }
}

void DesktopWindow::setMinimised(bool now, engine::Application& application) {
    // Several window events can report the same state, so only a change goes further, and the
    // application gets its two calls in turn. The shown event of a new window does nothing, as
    // `minimised` starts out false.
    if (std::exchange(minimised, now) == now)
        return;
    if (now) {
        events().cancelTouches();
        application.enterBackground();
    } else {
        application.enterForeground();
    }
}

// SDL gives the mouse in window units and the director wants pixels. In a window 640 units and
// 1280 pixels wide the ratio is 2, so column 10 becomes (10 + 0.5) * 2 = 21; the half aims at the
// middle of the unit.
engine::Vec2 DesktopWindow::designPoint(int windowX, int windowY) const {
    const float pixelsPerUnit = window->sizeInPixels().width / window->sizeInWindowUnits().width;
    const engine::Vec2 pointer{static_cast<float>(windowX) + 0.5f, static_cast<float>(windowY) + 0.5f};
    return director().frameToDesign(pointer * pixelsPerUnit);
}

} // namespace platform
