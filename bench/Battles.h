#pragma once

#include "drive/Session.h"
#include "screen/BattleScene.h"

#include <ctime>

namespace bench {

using namespace game;

// A real battle scene, in the state that a benchmark wants to measure.
class Battle {
public:
    enum class Kind {
        Quiet,   // A new player's, with no hero on the field.
        Early,   // Five kinds of hero, the menu raised, and a player who taps five times a second.
        FullArmy // Ten of every hero, all magic, three ships, three dragons and hammer time.
    };

    explicit Battle(Kind battleKind);

    // One frame, with the taps and reinforcements that keep the battle what it is.
    void frame();
    void play(double seconds);

    drive::Session session{{}};
    BattleScene* scene = nullptr;

private:
    void reinforce();

    Kind kind;
    int frames = 0;
};

// Processor time of this thread, which other programs on the machine do not add to.
template <class Work>
double millisecondsFor(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

} // namespace bench
