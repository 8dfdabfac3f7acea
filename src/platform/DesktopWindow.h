#pragma once

#include "engine/Application.h"
#include "platform/GlRenderer.h"
#include "platform/GlWindow.h"

#include <optional>

union SDL_Event;

namespace platform {

// The game's window and its frame loop. The mouse is a finger, Escape is the back key, and minimising is going to the
// background.
class DesktopWindow : public engine::Display {
public:
    // Without a size it takes one that fits the screen. Throws std::runtime_error when there is no display.
    explicit DesktopWindow(std::optional<engine::Size> size) : wantedSize(size) {}

    engine::Size openView(std::string_view title, const engine::GlAttributes& attributes) override;

    // Until the game ends or the window is closed.
    void run(engine::Application& application);

private:
    // Handles the waiting events, and runs and shows one frame.
    void frame(engine::Application& application, float seconds);
    void handle(const SDL_Event& event, engine::Application& application);
    void setMinimised(bool now, engine::Application& application);
    engine::Vec2 designPoint(int windowX, int windowY) const;
    void setIcon();

    VideoSystem video{VideoSystem::Kind::Screen};
    std::optional<engine::Size> wantedSize;
    std::optional<GlWindow> window;
    std::optional<GlRenderer> renderer;
    engine::DrawList drawList;
    bool minimised = false;
};

} // namespace platform
