/*
 * Each tick delivers web responses, switches scenes if no fade is needed, advances actions and
 * timers, and then moves the fade. A requested scene waits in nextScene until switchScene puts it
 * on, either at once or when darkness reaches 1. Drawing lays a black veil of that darkness over
 * the running scene.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Saturate.h"
#include "engine/draw/DrawList.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace engine {

namespace {

// A frame that took longer was a stall, such as loading, and the game does not leap ahead to make up for it.
constexpr float kLongestFrame = 0.1f;

// Sums of frame times fall a hair short of the fade they add up to.
constexpr float kFadeSlack = 1e-4f;

} // namespace

void Director::openView(std::string_view title, const GlAttributes& attributes) {
    frameSize = host().display.openView(title, attributes);
    viewOpen = true;
}

float Director::pixelsPerPoint() const {
    // The smaller ratio lets the whole design area fit. A 1280 by 1136 frame with a 640 by 1136
    // design gives min(2, 1) = 1, and the viewport has bars of 320 pixels left and right.
    return std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
}

Rect Director::viewport() const {
    const Size shown{std::round(designSize.width * pixelsPerPoint()), std::round(designSize.height * pixelsPerPoint())};
    const Vec2 margin = frameSize.centre() - shown.centre();
    return {{std::floor(margin.x), std::floor(margin.y)}, shown};
}

Vec2 Director::frameToDesign(Vec2 pixelFromUpperLeft) const {
    // Flips y, because the input counts from the top and the viewport's origin is at the lower
    // left.
    const Vec2 pixel{pixelFromUpperLeft.x, frameSize.height - pixelFromUpperLeft.y};
    return (pixel - viewport().origin) / pixelsPerPoint();
}

void Director::replaceScene(Handle<Scene> next, float fadeSeconds) {
    // A waiting scene that is replaced never reaches switchScene, so its actions and timers are
    // stopped here.
    if (nextScene)
        nextScene->stopEverything();
    nextScene = std::move(next);
    // One half darkens the old scene, the other brightens the new one.
    halfFade = fadeSeconds / 2;
}

void Director::tick(float seconds) {
    if (!animating || ended)
        return;
    seconds = std::clamp(seconds, 0.0f, kLongestFrame);
    http().deliverResponses();
    // A change of scene that this very frame asks for begins with the next one.
    const bool fading = isChangingScene();
    // Without a running scene there is nothing to fade from, so the first scene comes on at once.
    // Zeroing halfFade makes the step in advanceFade a full 1.
    if (nextScene && (halfFade <= 0 || !runningScene)) {
        halfFade = 0;
        switchScene();
    }
    if (!paused)
        scheduler().advance(seconds);
    if (fading)
        advanceFade(seconds);
}

void Director::advanceFade(float seconds) {
    // A one-second fade has halves of 0.5, so a frame of 0.1 adds 0.2 and black is reached in five
    // frames.
    const float step = halfFade > 0 ? seconds / halfFade : 1;
    if (nextScene) {
        events().cancelTouches();
        darkness += step;
        if (darkness + kFadeSlack >= 1) {
            darkness = 1;
            switchScene();
        }
        return;
    }
    darkness -= step;
    if (darkness <= kFadeSlack) {
        darkness = 0;
        // The children come as a copy, so a handler may add or remove some.
        for (const Handle<Node>& child : runningScene->getChildren())
            child->onSceneShown();
    }
}

void Director::switchScene() {
    // Touches are cancelled while the old scene is still running. The new scene is stored before
    // it starts to run, so code reached from there already finds it as the running one.
    events().cancelTouches();
    if (runningScene) {
        runningScene->setRunning(false);
        runningScene->stopEverything();
    }
    runningScene = std::exchange(nextScene, nullptr);
    if (runningScene)
        runningScene->setRunning(true);
}

void Director::draw(DrawList& list) {
    list.begin(designSize, pixelsPerPoint());
    if (runningScene)
        runningScene->visit(list, {}, {});
    if (darkness > 0) {
        const Tint veil{kBlack, saturate<std::uint8_t>(darkness * kOpaque)};
        list.add(textures().white(), {}, {{}, designSize}, {}, QuadColor::of(veil, Blend::Normal));
    }
}

void Director::dropScenes() {
    // Stops any waiting scene and leaves null in its place, which switchScene then puts on instead
    // of the running scene.
    replaceScene(nullptr);
    switchScene();
    darkness = 0;
}

} // namespace engine
