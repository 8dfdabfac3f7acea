/*
 * Hosts the game without a window and moves it on one frame at a time. The constructor prepares
 * the machine, with a local server if none was named, and restart then pairs shutDown with launch
 * for the first start and for later ones. Touches and waits all advance through frame, which ticks
 * the director, sets both clocks from the count of frames and runs the checks.
 */
#include "drive/Session.h"

#include "app/EntryHook.h"
#include "drive/Survey.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "platform/DesktopFolders.h"
#include "state/FileOperation.h"
#include "state/GameConfig.h"
#include "state/GameState.h"
#include "state/LocalTime.h"

#include <fmt/core.h>

namespace drive {

// Rounded and not cut off, so that a product of 11.999 gives 12 frames instead of 11.
int framesIn(double seconds) {
    return saturate(std::round(seconds * kFramesPerSecond));
}

std::int64_t parseClock(const std::string& text) {
    const std::optional<std::int64_t> time = string_to_time_t(text);
    if (!time)
        throw std::runtime_error(fmt::format(R"(a clock reads "YYYY-MM-DD HH:MM:SS", not "{}")", text));
    return *time;
}

Session::Session(SessionOptions sessionOptions)
    : options(std::move(sessionOptions)),
      headless(platform::assetFolder(),
               options.dataFolder.empty() ? temporaryFolder.path() : std::filesystem::absolute(options.dataFolder)),
      // A folder that the driver is given is started on as the game starts on it: held against a second game, and
      // without what a save cut short left.
      folderLock(headless.files.dataFolder(), FileOperation::kReplacedFiles, headless.log) {
    headless.frameSize = options.frameSize;
    headless.device.seed = options.seed;
    // The function reads serverClock whenever it is called, so the local server follows later
    // changes of the clock.
    if (options.server.empty())
        options.server = server.emplace([this] { return serverClock.load(); }).address();
    restart(parseClock(options.clock));
}

Session::~Session() {
    shutDown();
}

void Session::restart(std::int64_t time) {
    shutDown();
    tripCheck.forget();
    headless.device.startTime = time;
    headless.device.elapsed = 0;
    // The server's lead outlasts the restart: with a lead of 3600, it starts an hour ahead of the
    // device again.
    serverClock = time + serverLead;
    // The count of frames runs on over restarts, so the device's elapsed time is measured from
    // this mark.
    framesAtLaunch = frames;
    launch();
}

void Session::setServerClock(std::int64_t time) {
    serverLead = time - headless.device.now();
    serverClock = time;
}

void Session::launch() {
    const Host machine = headless.host(http);
    engine.emplace(Host{machine.audio, machine.device, machine.display, filling, machine.fonts, outage, machine.images,
                        machine.java, machine.log});
    // Each launch starts from the defaults, and the address must be in place before the
    // application is created and launched.
    gameConfig() = defaultConfig();
    gameConfig().serverAddress = options.server;
    application = createApplication();
    if (!application->launch())
        throw std::runtime_error("the game could not start");
}

void Session::shutDown() {
    if (!engine)
        return;
    // Requests under way are finished and delivered while the scenes and the engine that their
    // callbacks may use still exist. The rest is taken down in the reverse order of launch, with
    // the engine last.
    http.waitUntilIdle();
    http.deliverResponses();
    director().dropScenes();
    application.reset();
    resetGameState();
    engine.reset();
    headless.audio.stopMusic();
    background = false;
}

void Session::frame() {
    if (hasQuit())
        return;
    tripCheck.look();
    // Waiting here keeps the real speed of the network from deciding which frame gets an answer.
    http.waitUntilIdle();
    ++frames;
    director().tick(kFrame);

    // The clock moves on only once this frame's requests have been answered by it.
    http.waitUntilIdle();
    // Worked out from the count and not added up frame by frame, so that no rounding error builds
    // up in a long run.
    headless.device.elapsed = static_cast<double>(frames - framesAtLaunch) / kFramesPerSecond;
    serverClock = headless.device.now() + serverLead;

    // Only the latest calls are kept, or a long run's memory would grow with the record.
    constexpr int kCallsKept = 20;
    if (std::vector<JavaCall>& calls = headless.java.calls; calls.size() > kCallsKept)
        calls.erase(calls.begin(), calls.end() - kCallsKept);

    checkLog();
    if (frames % kFramesPerSecond == 0)
        checkPositions();
    tripCheck.look();
}

void Session::checkLog() {
    // The errors are taken out of the log as they are printed, so each appears once. They do not
    // stop the run, but a missing asset does.
    for (const std::string& line : std::exchange(headless.log.errors, {}))
        fmt::print(stderr, "bramblemoor: {}\n", line);
    if (!headless.log.absences.empty())
        throw std::runtime_error("missing from the assets: " + headless.log.absences.front());
}

void Session::checkPositions() const {
    forEachNode(Hidden::Included, [](const Node& node) {
        // The sum is not finite when either coordinate is NaN or infinite, so one test covers
        // both.
        if (!std::isfinite(node.getPositionX() + node.getPositionY()))
            throw std::runtime_error(fmt::format("the position of a {} is not a number", typeid(node).name()));
    });
}

void Session::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0 && !hasQuit(); --left)
        frame();
}

void Session::tap(Vec2 point) {
    events().touchBegan(0, point);
    // The finger is down for a whole frame, so the game does not see the touch begin and end
    // within the same one.
    frame();
    events().touchEnded(0, point);
    frame();
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    events().touchBegan(0, from);
    // At least one step keeps the division below from being by zero. With 4 steps the finger moves
    // to a quarter, a half, three quarters and then the end itself.
    const int steps = std::max(framesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        frame();
        events().touchMoved(0, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    events().touchEnded(0, to);
    frame();
}

void Session::setBackground(bool inBackground) {
    background = inBackground;
    if (background) {
        // Fingers still down are let go before the application hears of the change, so that no
        // touch carries on across the break.
        events().cancelTouches();
        application->enterBackground();
    } else {
        application->enterForeground();
    }
}

bool Session::hasQuit() const {
    return director().hasEnded();
}

std::string Session::sceneName() const {
    return director().getLatestScene()->name;
}

const DrawList& Session::drawList() {
    director().draw(list);
    return list;
}

platform::OffscreenView& Session::view() {
    // Created at the first request, so a run that takes no pictures does without it.
    return offscreen ? *offscreen : offscreen.emplace();
}

} // namespace drive
