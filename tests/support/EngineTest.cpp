/*
 * Starts an engine for each test and drives it in fixed steps, moving the device's clock and the
 * director together. The checks at the end need everything that could hold a node to be gone
 * first.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "platform/headless/OffscreenView.h"

namespace support {

using namespace engine;

EngineTest::EngineTest() : machine(BRAMBLEMOOR_ASSET_DIR, dataFolder.path()) {
    machine.frameSize = {640, 1136};
    restartEngine();
}

EngineTest::~EngineTest() {
    // Whatever the waiting call-backs captured is released while the engine still exists.
    network.requests.clear();
    runningEngine.reset();
    EXPECT_EQ(machine.log.absences, std::vector<std::string>{}) << "assets are missing";
    EXPECT_EQ(Node::liveCount(), 0) << "nodes outlived the engine";
}

void EngineTest::restartEngine() {
    restartEngine(machine.host(network));
}

void EngineTest::restartEngine(const Host& host) {
    network.requests.clear();
    // `emplace` destroys the old engine before it builds the new one, so the two never overlap.
    runningEngine.emplace(host);
    seedRandom(1);
    director().replaceScene(make<Scene>("test"));
    director().tick(0);
}

Scene& EngineTest::scene() const {
    return *director().getRunningScene();
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        machine.device.elapsed += kFrame;
        director().tick(kFrame);
    }
}

void EngineTest::run(float seconds) {
    // Rounding absorbs float error: half a second is 30 frames even if the division gives slightly
    // less.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::tap(Vec2 point) {
    events().touchBegan(0, point);
    runFrames(1);
    events().touchEnded(0, point);
    runFrames(1);
}

platform::Snapshot EngineTest::snapshot() {
    return platform::OffscreenView().snapshot();
}

} // namespace support
