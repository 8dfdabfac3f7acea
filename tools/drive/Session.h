#pragma once

#include "drive/FillingDisk.h"
#include "drive/ServerOutage.h"
#include "drive/Trips.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/CurlHttpClient.h"
#include "platform/DataFolderLock.h"
#include "platform/headless/HeadlessMachine.h"
#include "platform/headless/OffscreenView.h"
#include "state/Game.h"
#include "timeserver/TimeServer.h"

#include <atomic>

namespace drive {

using namespace game;

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;

int framesIn(double seconds);

// Local time, as "YYYY-MM-DD HH:MM:SS". Throws std::runtime_error for anything else.
std::int64_t parseClock(const std::string& text);

struct SessionOptions {
    std::string dataFolder; // A temporary one when empty.
    Size frameSize{720, 1280};
    std::uint32_t seed = 1;
    std::string clock = "2026-01-01 12:00:00";
    std::string server; // The embedded one when empty.
};

// The real game, with its real assets, save file and time server, on a virtual clock and with no display. It holds its
// data folder as the game does, and throws std::runtime_error, as the game stops, on one that cannot be used or that a
// game is running in. Running frames throws when the game has asked for something that is missing, has lost a
// position, or, while its trips are watched, has taken one that gives or takes what it should not.
class Session {
public:
    explicit Session(SessionOptions sessionOptions);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // As if the process were killed and started again: only the data folder is kept. The time is the new clock's.
    void restart(std::int64_t time);

    // The embedded time server's clock reads this now, and keeps its lead on the device's through restarts.
    void setServerClock(std::int64_t time);

    void frame();
    void wait(double seconds);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds);
    void setBackground(bool inBackground);

    bool hasQuit() const;
    bool isInBackground() const { return background; }
    std::string sceneName() const;

    // Seconds on the virtual clock since the session began.
    double time() const { return static_cast<double>(frames) / kFramesPerSecond; }

    // This frame's.
    const DrawList& drawList();
    platform::OffscreenView& view();
    platform::HeadlessMachine& machine() { return headless; }
    FillingDisk& disk() { return filling; }
    const FillingDisk& disk() const { return filling; }
    ServerOutage& network() { return outage; }
    TripCheck& trips() { return tripCheck; }

    // Prints the game's errors, and throws when it has missed an asset or a text. Every frame does this.
    void checkLog();

    // Running frames does this once a second.
    void checkPositions() const;

private:
    void launch();
    void shutDown();

    SessionOptions options;
    platform::TemporaryFolder temporaryFolder;
    platform::HeadlessMachine headless;
    platform::DataFolderLock folderLock;
    FillingDisk filling{headless.files};
    TripCheck tripCheck{*this};
    std::atomic<std::int64_t> serverClock = 0;
    std::int64_t serverLead = 0; // Seconds that the server's clock is ahead of the device's.
    std::optional<timeserver::TimeServer> server;
    platform::CurlHttpClient http;
    ServerOutage outage{http};
    std::optional<Engine> engine;
    std::unique_ptr<Application> application;
    std::optional<platform::OffscreenView> offscreen;
    DrawList list;
    std::int64_t frames = 0;
    std::int64_t framesAtLaunch = 0;
    bool background = false;
};

} // namespace drive
