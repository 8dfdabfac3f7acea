/*
 * Turns bar notation into mixed stereo sound. The public part methods split their text into bars
 * and words, work out the keys and hand them to play, which has the player's instrument sound each
 * note and adds it to the shared mix. Perform comes last: it reads the mix, adds the echo and
 * folds what rings on past the end back to the start.
 */
#include "assetgen/sound/Score.h"

#include "assetgen/sound/Sources.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen::sound {
namespace {

constexpr int kBeatsPerBar = 6;
constexpr int kOctave = 12;
constexpr double kA4 = 440;
// Keys count semitones from the C of octave 0, so A4 is 4 * 12 + 9 = 57.
constexpr int kKeyOfA4 = 4 * kOctave + 9;
constexpr int kChordOctave = 3;
constexpr double kStress[kBeatsPerBar] = {1, 0.8, 0.85, 0.92, 0.82, 0.8};
constexpr double kLightStroke = 0.5;

struct Word {
    std::string text;
    // Counted from the start of the piece, not of the bar.
    int beat;
    int beats;
};

std::vector<std::string> barsOf(const std::string& notation) {
    std::vector<std::string> bars;
    std::istringstream stream(notation);
    // Skipping blanks first means that a closing bar mark adds no empty bar, which wordsOf would
    // reject.
    for (std::string bar; std::getline(stream >> std::ws, bar, '|');)
        bars.push_back(bar);
    return bars;
}

/// Without the rests.
std::vector<Word> wordsOf(const std::string& bar, int barNumber) {
    std::vector<Word> words;
    std::istringstream stream(bar);
    int beat = 0;
    for (std::string word; stream >> word;) {
        const std::size_t colon = word.find(':');
        const int beats = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        if (word[0] != '-')
            words.push_back({word.substr(0, colon), barNumber * kBeatsPerBar + beat, beats});
        beat += beats;
    }
    if (beat != kBeatsPerBar)
        throw std::logic_error("this bar does not add up: " + bar);
    return words;
}

/// Semitones above C, of a note or of a chord's root.
int semitoneOf(const std::string& name) {
    constexpr std::string_view kKeyboard = "C D EF G A B";
    // A letter's place in the string is its semitone, with blanks for the black keys: F is at 5,
    // so F#5 gives 6. For a bare letter name[1] is the terminating null, which is no sharp.
    return static_cast<int>(kKeyboard.find(name[0])) + (name[1] == '#' ? 1 : 0);
}

int keyOfChordNote(const std::string& chord, int count) {
    const int triad[] = {0, chord.find('m') == std::string::npos ? 4 : 3, 7};
    // Roots from A up are taken an octave lower, which keeps the chords close together.
    const int root = (semitoneOf(chord) + 3) % kOctave - 3;
    // Every three counts climb an octave. Note 4 of Bm has root -1 and third 3, so its key is (3 +
    // 1) * 12 - 1 + 3 = 50, which is D4.
    return (kChordOctave + count / 3) * kOctave + root + triad[count % 3];
}

Sound looped(const Sound& sound, std::size_t length) {
    Sound loop;
    loop.samples.resize(length);
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        loop.samples[i % length] += sound.samples[i];
    return loop;
}

} // namespace

Score::Score(int bars, double secondsPerBeat)
    : beatTime(secondsPerBeat), loopLength(samplesIn(bars * kBeatsPerBar * secondsPerBeat)) {}

void Score::melody(const Player& player, int firstBar, const std::string& notes) {
    for (const std::string& bar : barsOf(notes))
        for (const Word& note : wordsOf(bar, firstBar++))
            play(player, note.beat, note.beats, (note.text.back() - '0') * kOctave + semitoneOf(note.text), 1);
}

void Score::accompany(const Player& player, int firstBar, const std::string& chords, const std::string& figure) {
    for (const std::string& chord : barsOf(chords))
        for (const Word& word : wordsOf(figure, firstBar++))
            for (const char digit : word.text)
                play(player, word.beat, word.beats, keyOfChordNote(chord, digit - '0'), 1);
}

void Score::beat(const Player& player, int firstBar, int bars, const std::string& rhythm) {
    const std::vector<std::string> pattern = barsOf(rhythm);
    for (int bar = 0; bar < bars; ++bar)
        for (const Word& stroke : wordsOf(pattern[bar % pattern.size()], firstBar + bar))
            play(player, stroke.beat, stroke.beats, kKeyOfA4, stroke.text == "X" ? 1 : kLightStroke);
}

void Score::play(const Player& player, int beat, int beats, int key, double force) {
    const Sound note = player.instrument(transposed(kA4, key + player.octaves * kOctave - kKeyOfA4), beats * beatTime);
    const double level = player.level * force * kStress[beat % kBeatsPerBar];
    // The squares of the two gains add up to 2 wherever the player sits, so panning keeps the
    // power even. At -0.45 the left gets 1.20 and the right 0.74.
    mix.left.add(note, beat * beatTime, level * std::sqrt(1 - player.pan));
    mix.right.add(note, beat * beatTime, level * std::sqrt(1 + player.pan));
}

Stereo Score::perform(double echoTime, double echoLevel) const {
    constexpr double kLowestEchoed = 220;
    // Only the echo loses what lies below 220 Hz, which keeps low notes from blurring; the dry
    // side goes in whole.
    const auto inHall = [&](const Sound& side, double size) {
        return looped(side.highPass(kLowestEchoed).echo(echoTime, size).shaped(echoLevel).add(side), loopLength);
    };
    return {inHall(mix.left, 1.3), inHall(mix.right, 1.41)};
}

} // namespace assetgen::sound
