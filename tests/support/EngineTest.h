#pragma once

#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/host/Http.h"
#include "engine/scene/Director.h"
#include "platform/headless/HeadlessMachine.h"
#include "platform/headless/Snapshot.h"

#include <gtest/gtest.h>

namespace support {

inline constexpr float kFrame = 1.0f / 60;

// Keeps every request until the test answers it by running its call-back.
class HeldRequests : public engine::HttpClient {
public:
    struct Request {
        std::string url;
        Callback callback;
    };

    void get(std::string url, Callback callback) override { requests.push_back({std::move(url), std::move(callback)}); }
    void deliverResponses() override {}

    std::vector<Request> requests;
};

// A fresh engine with the real assets, an empty data folder, seed 1 and an empty running scene of 640 x 1136. A test
// fails when it asks for an asset that is missing or leaves a node alive.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Ends the engine and starts another on the same data folder, optionally with a real network or other assets.
    void restartEngine();
    void restartEngine(const engine::Host& host);

    engine::Scene& scene() const;

    void runFrames(int count);
    void run(float seconds);

    // Touch, one frame, release, one frame.
    void tap(engine::Vec2 point);

    // Draws this frame through OpenGL, one pixel to the point.
    platform::Snapshot snapshot();

    platform::TemporaryFolder dataFolder;
    platform::HeadlessMachine machine;
    HeldRequests network;

private:
    std::optional<engine::Engine> runningEngine;
};

} // namespace support
