#pragma once

#include "engine/host/Display.h"
#include "engine/scene/Scene.h"

namespace engine {

// Runs the frames: which scene is on, the fade to the next, pausing, and how the design area fits the view.
class Director {
public:
    // The view. The whole design area is always shown, with bars where the frame has another shape.
    bool hasView() const { return viewOpen; }
    void openView(std::string_view title, const GlAttributes& attributes);
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size pixels) { frameSize = pixels; }
    Size getDesignSize() const { return designSize; }
    void setDesignSize(Size points) { designSize = points; }
    float pixelsPerPoint() const;
    Rect viewport() const; // In whole pixels from the lower left of the frame.
    Vec2 frameToDesign(Vec2 pixelFromUpperLeft) const;

    float getFrameInterval() const { return frameInterval; }
    void setFrameInterval(float seconds) { frameInterval = seconds; }

    // Scenes change between frames, never inside the handler that asks. In a fade the old scene runs until the screen
    // is black and the new one from then on; input is off throughout.
    void replaceScene(Handle<Scene> next, float fadeSeconds = 0);
    Scene* getRunningScene() const { return runningScene; }
    Scene* getLatestScene() const { return nextScene ? nextScene : runningScene; }
    bool isChangingScene() const { return nextScene || darkness > 0; }

    // Pausing stops actions and timers; drawing, input and fades go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    // In the background there are no frames at all.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    // Asks the host to leave its loop and end the process with status 0.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // For the host.
    void tick(float seconds);
    void draw(DrawList& list);
    void dropScenes();

private:
    void advanceFade(float seconds);
    void switchScene();

    Handle<Scene> runningScene;
    Handle<Scene> nextScene;
    float halfFade = 0;
    float darkness = 0;
    Size frameSize{640, 1136};
    Size designSize{640, 1136};
    float frameInterval = 1.0f / 60;
    bool viewOpen = false;
    bool paused = false;
    bool animating = true;
    bool ended = false;
};

Director& director();

} // namespace engine
