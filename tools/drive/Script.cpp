/*
 * Runs a script line by line, each line being one command. The run method splits a line into
 * Words, execute looks up the first word in a table of handlers, and the handler takes its
 * arguments from the rest. Handlers act on the one Session and report failure by throwing
 * std::runtime_error, to which run adds the script's name, the line's number and its text. An
 * included script goes through the same run and shares the remembered values.
 */
#include "drive/Script.h"

#include "drive/Dump.h"
#include "drive/PlayerFields.h"
#include "drive/Recovery.h"
#include "drive/Survey.h"
#include "engine/core/KeyValueStore.h"
#include "engine/input/EventDispatcher.h"
#include "state/SaveRecord.h"
#include "state/UserData.h"

#include <fmt/core.h>
#include <fstream>

namespace drive {

namespace {

Vec2 takePoint(Words& words) {
    const double x = words.takeNumber();
    return {static_cast<float>(x), static_cast<float>(words.takeNumber())};
}

// Nothing for any other word, which lets the callers go on to read it as a number.
std::optional<bool> asFlag(std::string_view word) {
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace

void Script::runFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // On some platforms a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read " + path.string());
    run(file, path);
}

void Script::run(std::istream& lines, const std::filesystem::path& name) {
    // An include is resolved against the folder of the script that holds it, so a nested run puts
    // its own folder in place and the outer one back at its end.
    const std::filesystem::path outerFolder = std::exchange(folder, name.parent_path());
    std::string line;
    // Unless strict, a script whose game has quit ends here without complaint. When strict,
    // reading goes on, and the check below fails on the next command that is not a restart.
    for (int number = 1; (strict || !session.hasQuit()) && std::getline(lines, line); ++number) {
        try {
            const Words words(line);
            if (words.empty())
                continue;
            if (session.hasQuit() && words.peek() != "restart")
                throw std::runtime_error("the game has quit");
            execute(words);
            // Some commands change the game without running a frame, as set does. Checking again
            // here ties what they cause to their own line and not to a later one.
            session.checkLog();
            session.checkPositions();
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name.string(), number, line, failure.what()));
        }
    }
    folder = outerFolder;
}

// The words come by value because the handlers use them up; repeat and run keep their own copy
// whole.
void Script::execute(Words words) {
    static const std::map<std::string_view, void (Script::*)(Words&)> kCommands{
        {"wait", &Script::wait},
        {"tap", &Script::tap},
        {"drag", &Script::drag},
        {"back", &Script::back},
        {"background", &Script::background},
        {"foreground", &Script::foreground},
        {"shot", &Script::shot},
        {"dump", &Script::dumpAll},
        {"autoplay", &Script::autoplay},
        {"press", &Script::press},
        {"down", &Script::fingerDown},
        {"move", &Script::fingerMove},
        {"up", &Script::fingerUp},
        {"repeat", &Script::repeat},
        {"include", &Script::include},
        {"monkey", &Script::playMonkey},
        {"recover", &Script::recover},
        {"trip-check", &Script::tripCheck},
        {"expect", &Script::expect},
        {"until", &Script::until},
        {"tap-until", &Script::tapUntil},
        {"remember", &Script::remember},
        {"print", &Script::print},
        {"set", &Script::set},
        {"setting", &Script::setting},
        {"save", &Script::save},
        {"disk", &Script::disk},
        {"server", &Script::server},
        {"restart", &Script::restart},
    };
    const auto command = kCommands.find(words.take());
    if (command == kCommands.end())
        throw std::runtime_error("there is no such command");
    (this->*command->second)(words);
    words.finish();
}

void Script::wait(Words& words) {
    session.wait(words.takeSeconds());
}

void Script::tap(Words& words) {
    session.tap(takePoint(words));
}

void Script::drag(Words& words) {
    const Vec2 from = takePoint(words);
    const Vec2 to = takePoint(words);
    session.drag(from, to, words.takeSeconds());
}

void Script::back(Words& /*words*/) {
    events().keyReleased(Key::Back);
}

void Script::background(Words& /*words*/) {
    session.setBackground(true);
}

void Script::foreground(Words& /*words*/) {
    session.setBackground(false);
}

void Script::shot(Words& words) {
    session.view().snapshot().savePng(words.take());
}

void Script::dumpAll(Words& /*words*/) {
    fmt::print("{}\n", dump(session));
    std::fflush(stdout);
}

void Script::autoplay(Words& words) {
    autoplayer.play(words.takeSeconds());
}

void Script::press(Words& words) {
    const std::vector<MenuItem*> buttons = findButtons(words.take());
    // The number is optional and counts from 1, so that "2" picks the second match. The check
    // comes before the subtraction, which would wrap round at 0.
    const auto nth = words.empty() ? 1 : saturate<std::size_t>(words.takeNumber());
    if (nth < 1 || nth > buttons.size())
        throw std::runtime_error(fmt::format("{} such buttons are enabled and on screen", buttons.size()));
    session.tap(buttons[nth - 1]->centreOnScreen());
}

// The three finger commands only send the event and run no frame, so that several fingers can be
// down at once. The game's time stands still until a later command, such as wait, runs frames.
void Script::fingerDown(Words& words) {
    const int finger = saturate(words.takeNumber());
    events().touchBegan(finger, takePoint(words));
}

void Script::fingerMove(Words& words) {
    const int finger = saturate(words.takeNumber());
    events().touchMoved(finger, takePoint(words));
}

void Script::fingerUp(Words& words) {
    const int finger = saturate(words.takeNumber());
    events().touchEnded(finger, takePoint(words));
}

void Script::repeat(Words& words) {
    const int times = saturate(words.takeNumber());
    // The rest of the line is a whole command, which may itself be a repeat: "repeat 3 repeat 2
    // back" goes back six times. With a count of 0 or less it is not run at all.
    const Words command = words.takeRest();
    for (int round = 0; round < times; ++round)
        execute(command);
}

void Script::include(Words& words) {
    runFile(folder / words.take());
}

void Script::playMonkey(Words& words) {
    const double seconds = words.takeSeconds();
    // The word is only looked at here, and taken after the play to serve as the label of the
    // printed report.
    const bool reports = !words.empty() && words.peek() == "report";
    monkey.play(seconds);
    if (reports)
        fmt::print("{}: {}\n", words.take(), monkey.report());
}

void Script::recover(Words& /*words*/) {
    // Without the namespace, the name would find this member function and not the free one.
    drive::recover(session);
}

void Script::tripCheck(Words& words) {
    const std::string state = words.take();
    if (state != "on" && state != "off")
        throw std::runtime_error(R"(the trip check is "on" or "off", not ")" + state + '"');
    session.trips().watch(state == "on");
}

void Script::expect(Words& words) {
    // What the test found instead becomes the message of the failure.
    if (const Verdict verdict = testCondition(words, session, memory); !verdict.holds)
        throw std::runtime_error(verdict.found);
}

void Script::keepOn(Words& words, const std::function<void()>& step) {
    // The condition is tested before the first step, so one that holds already takes no game time,
    // and it is tested at least once even if the limit is 0 seconds.
    const double deadline = session.time() + words.takeSeconds();
    const Words condition = words.takeRest();
    while (true) {
        // A test uses up its words, so each attempt starts from a fresh copy. Since takeRest has
        // emptied the caller's words, the finish in execute cannot see what a condition leaves
        // over, and each attempt is finished here.
        Words attempt = condition;
        const Verdict verdict = testCondition(attempt, session, memory);
        attempt.finish();
        if (verdict.holds)
            return;
        // Once the game has quit no frames run, so further steps are useless. The verdict comes
        // first, which lets a script wait for the quitting itself.
        if (session.time() >= deadline || session.hasQuit())
            throw std::runtime_error("it never came true; " + verdict.found);
        step();
    }
}

void Script::until(Words& words) {
    keepOn(words, [this] { session.wait(0.05); });
}

void Script::tapUntil(Words& words) {
    const Vec2 point = takePoint(words);
    keepOn(words, [&] {
        session.tap(point);
        // The tap has already run two frames, so the wait is shortened by them to keep the taps
        // 0.2 seconds apart.
        session.wait(0.2 - 2 * kFrame);
    });
}

void Script::remember(Words& words) {
    const std::string name = words.take();
    // The value is the one of this moment, and a name used again takes the new one. The memory
    // belongs to the script runner and so outlasts a restart of the game.
    memory[name] = lookUp(session, words.take());
}

void Script::print(Words& words) {
    std::string line = lookUp(session, words.take());
    while (!words.empty())
        line += ' ' + lookUp(session, words.take());
    fmt::print("{}\n", line);
}

void Script::set(Words& words) {
    const std::string path = words.take();
    // This is a view into path, which must therefore outlive it. Taking the first step off
    // "player.dragons.0.hp" leaves "dragons.0.hp".
    std::string_view field = path;
    if (takePathStep(field) != "player")
        throw std::runtime_error("only the player's state can be set");
    setPlayerField(field, asFlag(words.peek()) ? double(*asFlag(words.take())) : words.takeNumber());
}

void Script::setting(Words& words) {
    const std::string key = words.take();
    // The way the value is written decides the type that is stored: "true" is kept as a bool, but
    // "1" as a float.
    if (asFlag(words.peek()))
        settings().setBool(key, *asFlag(words.take()));
    else
        settings().setFloat(key, static_cast<float>(words.takeNumber()));
}

// A state that the game would refuse is written only when the script says that it means one, as a test of the refusal
// does: loading it sets it aside and begins a new game, and a script that arranged one by mistake would go on to test
// that new game.
void Script::save(Words& words) {
    const bool meansRefused = !words.empty() && words.peek() == "refused";
    if (meansRefused)
        words.take();
    UserData& player = *UserData::getInstance();
    const std::string fault = recordFault(player.recordToSave());
    // A mismatch either way fails before anything is written, so the save on disk stays as it was.
    if (meansRefused && fault.empty())
        throw std::runtime_error("the game would load this save");
    if (!meansRefused && !fault.empty())
        throw std::runtime_error("the game would refuse this save: " + fault);
    if (!player.saveGame())
        throw std::runtime_error("the game could not be saved");
}

void Script::disk(Words& words) {
    const std::string state = words.take();
    if (state != "full" && state != "free")
        throw std::runtime_error(R"(the disk is "full" or "free", not ")" + state + '"');
    session.disk().isFull = state == "full";
}

void Script::server(Words& words) {
    const std::string state = words.take();
    if (state == "clock") {
        const std::string time = words.take();
        // The word "device" sets the server level with the device's clock again, which ends any
        // lead that an earlier command gave it.
        session.setServerClock(time == "device" ? session.machine().device.now() : parseClock(time));
    } else if (state == "down" || state == "up") {
        session.network().isDown = state == "down";
    } else {
        throw std::runtime_error(R"(the server is "down" or "up", or has a "clock", not ")" + state + '"');
    }
}

void Script::restart(Words& words) {
    // Without a time, the game starts again at the moment on the device's clock, as if no time had
    // passed while it was closed.
    session.restart(words.empty() ? session.machine().device.now() : parseClock(words.take()));
}

} // namespace drive
