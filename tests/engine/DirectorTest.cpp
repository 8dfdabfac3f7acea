/*
 * Drives the director by hand through frames and ticks, then checks what reaches the scene: time,
 * keys and the moment one scene gives way to the next. Counters captured by callbacks record the
 * effects, and weak handles show when the old scene is freed.
 */
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Directing = support::EngineTest;

TEST_F(Directing, APauseTheBackgroundAndAStallAreNotDeliveredAsTime) {
    float delivered = 0;
    int keys = 0;
    scene().scheduleEveryFrame([&](float dt) { delivered += dt; });
    const auto listener = events().addListener({.keyReleased = [&](Key) { ++keys; }});

    director().pause();
    run(5);
    events().keyReleased(Key::Back);
    director().resume();
    director().stopAnimation();
    run(5);
    director().startAnimation();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(keys, 1);

    // A single tick of 30 stands for a stall, of which the callback may see 0.1 at most.
    director().tick(30);
    EXPECT_LE(delivered, 0.1f);
}

TEST_F(Directing, AFadeSwitchesScenesInTheDarkWithInputOff) {
    int keys = 0;
    const auto listener = events().addListener({.keyReleased = [&](Key) { ++keys; }});
    const Weak<Scene> old = &scene();
    // An action that holds its own node must not keep the scene alive.
    scene().runAction(forever(sequence(delay(1), call([self = Handle<Scene>(&scene())] {}))));
    const Handle<Scene> next = make<Scene>("next");

    director().replaceScene(next, 1);
    EXPECT_EQ(director().getLatestScene(), next);
    // Of the fade's 60 frames, the old scene still runs after 29 and is gone after 59, and input
    // returns with the 60th.
    runFrames(29);
    events().keyReleased(Key::Back);
    EXPECT_TRUE(old);
    EXPECT_FALSE(next->isRunning());

    runFrames(30);
    events().keyReleased(Key::Back);
    EXPECT_FALSE(old);
    EXPECT_TRUE(next->isRunning());
    EXPECT_EQ(keys, 0);

    runFrames(1);
    events().keyReleased(Key::Back);
    EXPECT_EQ(keys, 1);
}

TEST_F(Directing, ASceneAskedForInAHandlerWithoutAFadeBeginsWithTheNextFrame) {
    const Weak<Scene> old = &scene();
    const Handle<Scene> next = make<Scene>("next");
    bool stillRunning = false;
    const auto listener = events().addListener({.keyReleased = [&](Key) {
        director().replaceScene(next);
        stillRunning = old && old.get()->isRunning() && !next->isRunning();
    }});

    events().keyReleased(Key::Back);
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(director().getRunningScene(), old.get());
    runFrames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(next->isRunning());
}

TEST_F(Directing, TheDesignIsLetterboxedAndPointsMapBackIntoIt) {
    director().setDesignSize({640, 960});
    director().setFrameSize({1000, 480});
    // The scale is min(1000 / 640, 480 / 960) = 0.5, so the design fills 320 x 480 and the spare
    // width of 680 is split into two bars of 340.
    EXPECT_EQ(director().viewport().origin, (Vec2{340, 0}));
    EXPECT_EQ(director().viewport().size, (Size{320, 480}));
    // x is (350 - 340) / 0.5 = 20 and y is 960 - 30 / 0.5 = 900, because frame points count down
    // from the top.
    EXPECT_EQ(director().frameToDesign({350, 30}), (Vec2{20, 900}));
}

} // namespace
} // namespace engine
