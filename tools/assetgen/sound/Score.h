#pragma once

#include "assetgen/sound/Instruments.h"
#include "assetgen/sound/Mastering.h"

#include <string>

namespace assetgen::sound {

struct Player {
    Instrument instrument;
    double level;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// How far above or below the written notes it plays.
    int octaves = 0;
};

/// A piece in bars of six beats, which loops: what still rings at its end is heard at its start.
///
/// In every notation bars are parted by `|`, a word lasts one beat or as many as follow its colon, and `-` rests.
class Score {
public:
    Score(int bars, double secondsPerBeat);

    /// Words are notes: "D5:2 F#5 A5:3 | G5:5 -".
    void melody(const Player& player, int firstBar, const std::string& notes);

    /// Plays a one-bar `figure` on each of the `chords`, which are such as "Em | D | F#m". The figure's words are
    /// digits that count the chord's notes upward from its root, 0, in the third octave: "0:2 2 345:3".
    void accompany(const Player& player, int firstBar, const std::string& chords, const std::string& figure);

    /// Fills bars with a rhythm whose words are `X` for a strong stroke and `x` for a light one.
    void beat(const Player& player, int firstBar, int bars, const std::string& rhythm);

    Stereo perform(double echoTime, double echoLevel) const;

private:
    void play(const Player& player, int beat, int beats, int key, double force);

    double beatTime;
    std::size_t loopLength;
    Stereo mix;
};

} // namespace assetgen::sound
