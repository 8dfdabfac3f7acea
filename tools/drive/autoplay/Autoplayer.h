#pragma once

#include "drive/autoplay/BossWatch.h"
#include "drive/autoplay/Hand.h"

namespace drive::autoplay {

// Plays as a sensible player would. It reads the game's state, but acts by touches alone. On every beat it picks the
// one button that it most wants to press, and taps the monsters when there is none. Nothing is planned further ahead,
// so it can take over in any scene, and many short turns play like one long one.
class Autoplayer {
public:
    explicit Autoplayer(Session& game) : session(game), hand(game) {}

    void play(double seconds);

private:
    void act();
    void actInBattle(BattleScene& scene);

    Session& session;
    Hand hand;
    BossWatch boss;
    int framesToNextBeat = 0;
};

} // namespace drive::autoplay
