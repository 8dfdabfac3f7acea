#pragma once

#include "drive/Session.h"
#include "engine/input/EventDispatcher.h"
#include "engine/menu/MenuItem.h"

#include <random>
#include <set>

namespace drive {

// Plays without sense or mercy: taps, holds, drags, several fingers at once, the back key and the background. Once it
// has been away from the battle for a few seconds it finds its way back. It never confirms quitting.
class Monkey {
public:
    // The generator is its own, so that its choices do not use up the game's random numbers.
    explicit Monkey(Session& game) : session(game), generator(game.machine().device.seed) {}

    // Throws std::runtime_error as soon as the game is unsound, has no way back to the battle, stalls, or opens a
    // battle screen on what the way out of the last does not give.
    void play(double seconds);

    // One line on all its play so far.
    std::string report() const;

private:
    static constexpr int kLongPatience = 12; // Enough for a window within a window, or the end of the dungeon.

    struct Finger {
        int id;
        Vec2 at;
        Vec2 stepPerFrame;
        int framesLeft;
    };

    // Choices.
    int between(int least, int most);
    bool oneIn(int times) { return between(1, times) == 1; }
    template <class Range, class Weigh>
    const auto& pick(const Range& choices, Weigh weightOf);
    Vec2 anywhere();
    Vec2 target();

    // Gestures. A finger stays down while later gestures begin.
    void act();
    void tapButton();
    void tapField();
    void drum();
    void hold();
    void pressTwo();
    void drag();
    void scroll();
    void back();
    void visitBackground();

    EventDispatcher& input();
    void putDown(Vec2 at, int frames, Vec2 travel = {});
    void lift(const Finger& finger);
    void liftAll();
    void runFrames(int count);
    void inspect();
    void watch(double secondsPassed);

    Session& session;
    std::mt19937 generator;
    std::vector<Finger> fingers;
    double rashFrom = 0;          // The time from which it is ready to throw its progress away.
    int patience = kLongPatience; // The seconds it will spend away from the battle.
    double secondsAway = 0;
    double secondsEmpty = 0; // For how long the battle has run without a living monster.

    int touches = 0;
    TripCheck::Count trips;
    double secondsPlayed = 0;
    double secondsInBattle = 0;
    std::set<std::string> sights;
};

} // namespace drive
