/*
 * Writes two looping pieces as text notation and renders them to sound files. Each piece makes a
 * Score of a fixed number of bars, and a local play helper lays strains on it one after another,
 * moving a shared bar counter on each time. A strain gives its tune to the lead players and its
 * chords to the accompaniment, while the percussion follows patterns of its own. Once all strains
 * are laid, perform adds the hall and closes the loop.
 */
#include "assetgen/sound/Score.h"
#include "assetgen/sound/Sounds.h"

namespace assetgen {
namespace {
using namespace sound;

/// Eight bars.
struct Strain {
    // Each bar must add up to six beats, as A4:2 D5:3 E5 does with 2 + 3 + 1, or wordsOf throws
    // while the piece is being laid down.
    const char* tune;
    // One chord for each bar of the tune. With fewer than eight the accompaniment would fall
    // silent before the strain ends.
    const char* chords;
};

// Each strain has to be this long, since the bar counter moves on by this much whatever the
// strings hold.
constexpr int kStrainBars = 8;

// "The Cube in the Heather", a slow air in D major, three pulses to the bar.
constexpr Strain kAir = {"A4:2 D5:3 E5 | F#5:3 E5 D5:2 | B4:2 D5:2 G5 F#5 | E5:5 - | F#5:2 A5:3 F#5 | G5:3 F#5 E5 D5 | "
                         "B4:2 E5:3 D5 | C#5:5 -",
                         "D | Bm | G | A | D | G | Em | A"};
// The first literal breaks off inside bar six, so the space before its closing quote matters:
// without it C#5 and B4:2 would merge into one word, and the bar would come to five beats and
// throw.
constexpr Strain kAirMiddle = {"B4:3 C#5 D5:2 | C#5:2 A4:2 F#4:2 | G4:2 B4:2 D5:2 | A4:5 - | G4:3 A4 B4:2 | D5:3 C#5 "
                               "B4:2 | C5:2 E5:2 G5:2 | E5:5 -",
                               "Bm | F#m | G | D | Em | Bm | C | A"};
constexpr Strain kAirClose = {"A4:2 D5:3 E5 | F#5:3 E5 D5:2 | B4:2 D5:2 G5 A5 | B5:5 - | A5:3 F#5 D5:2 | G5:2 F#5 E5 "
                              "B4:2 | C#5:2 E5:3 C#5 | D5:5 -",
                              "D | Bm | G | Em | D | Em | A | D"};

Stereo introMusic() {
    constexpr Player kFlute{flute, 0.42, -0.15};
    constexpr Player kHorn{horn, 0.5, 0.2, -1};
    constexpr Player kBells{bells, 0.1, 0.5, 1};
    constexpr Player kHarp{harp, 0.26, -0.45};
    constexpr Player kStrings{strings, 0.055, 0.4};
    constexpr Player kBass{bass, 0.4, 0, -1};
    constexpr Player kDrum{frameDrum, 0.4};

    // Three calls of play fill these 24 bars, and 24 * 6 beats * 0.375 s make 54 s. Bars laid past
    // the end would not lengthen the piece but fold back over its start.
    Score score(3 * kStrainBars, 0.375);
    int bar = 0;
    const auto play = [&](const Strain& strain, std::initializer_list<Player> leads, const char* harpFigure,
                          const char* rhythm) {
        for (const Player& lead : leads)
            score.melody(lead, bar, strain.tune);
        score.accompany(kHarp, bar, strain.chords, harpFigure);
        // The figure leaves out the low root, which the bass plays: on D it holds A3, D4 and F#4
        // for the whole bar.
        score.accompany(kStrings, bar, strain.chords, "234:6");
        score.accompany(kBass, bar, strain.chords, "0:6");
        score.beat(kDrum, bar, kStrainBars, rhythm);
        // Moves on only after all parts are laid, since they start from the same bar.
        bar += kStrainBars;
    };
    play(kAir, {kFlute}, "0 2 3 4 3 2", "x:6 | -:6");
    play(kAirMiddle, {kHorn, kBells}, "0 2 4 5 6 4", "x:6 | x:4 x:2");
    play(kAirClose, {kFlute, kHorn}, "0 2 3 4 5 3", "X:4 x x | X:6");
    return score.perform(2.4, 0.75);
}

// "Hammer Down the Moor", a jig in E dorian, which shares its notes with D major.
constexpr Strain kJig = {"E5:2 B4 E5 F#5 G5 | F#5:2 D5 A4:2 D5 | E5:2 B4 E5 F#5 G5 | A5:2 F#5 D5:3 |"
                         "G5 A5 B5 B5 A5 G5 | F#5 G5 A5 A5 F#5 D5 | E5 F#5 G5 B4:2 D5 | F#5:3 B4:2 -",
                         "Em | D | Em | D | G | D | Em | Bm"};
constexpr Strain kJigAnswer = {"E5:2 B4 E5 F#5 G5 | F#5:2 D5 A4:2 D5 | E5:2 B4 E5 F#5 G5 | A5:2 E5 C#5:3 |"
                               "B4 D5 G5 B5:2 G5 | A5 F#5 D5 A4:2 D5 | F#5 E5 D5 B4:2 D5 | E5:5 -",
                               "Em | D | Em | A | G | D | Bm | Em"};
constexpr Strain kTurnOut = {"B5:3 G5:2 B5 | A5:3 F#5:2 D5 | G5 F#5 E5 G5:2 B5 | F#5:5 - |"
                             "D5 G5 A5 B5:2 G5 | A5:2 F#5 D5 E5 F#5 | E5:2 C#5 A4 C#5 E5 | A5:5 -",
                             "G | D | Em | Bm | G | D | A | A"};
constexpr Strain kTurnHome = {"B5:3 G5:2 B5 | A5:3 F#5:2 A5 | B5 A5 G5 E5:2 G5 | F#5:3 D5:3 |"
                              "G5:2 D5 B4 D5 G5 | A5:2 E5 C#5 E5 A5 | F#5 G5 A5 F#5:2 D5 | E5:5 -",
                              "G | D | Em | Bm | G | A | D | Em"};
constexpr Strain kCall = {"E5:6 | B5:5 A5 | G5:3 D5:3 | F#5:5 - | E5:3 G5:3 | B5:3 D6:3 | C#6:3 A5:3 | B5:5 -",
                          "Em | Em | G | D | Em | G | A | Bm"};
constexpr Strain kLull = {
    "D5:3 B4:3 | A4:3 F#5:3 | G5:3 F#5:2 E5 | D5:5 - | B4:3 D5:3 | E5:3 A5:3 | F#5:3 E5:2 D5 | F#5:5 -",
    "G | D | Em | Bm | G | A | Bm | D"};

/// How hard the band drives a strain.
struct Groove {
    // Lute and bass hold a single bar, which accompany repeats for each chord, so no bar mark may
    // stand in them.
    const char* lute;
    const char* bass;
    // The three percussion parts may span several bars, which beat cycles through until the strain
    // is full.
    const char* drum;
    const char* rim;
    const char* tambourine;
};

constexpr Groove kResting = {"0 2 3 4 3 2", "0:6", "X:6 | X:5 x", "-:6", "-:3 x:3"};
constexpr Groove kWalking = {"0:2 234 2:2 234", "0:3 2:2 0", "X:2 x X:2 x", "-:6 | -:3 x:3", "x:2 x X:2 x"};
// The rim pattern is four bars long, so its closing run of strokes lands in bars four and eight of
// the strain.
constexpr Groove kCharging = {"023:2 34 234:2 34", "0:2 0 2:2 3", "X:2 x X x x",
                              "-:3 X:3 | -:3 X:3 | -:3 X:3 | -:2 x X x x", "X x x X x x"};

Stereo battleMusic() {
    constexpr Player kFlute{flute, 0.36, -0.25};
    constexpr Player kFiddle{fiddle, 0.33, 0.25};
    constexpr Player kLowFiddle{fiddle, 0.2, 0.3, -1};
    constexpr Player kHorn{horn, 0.52, 0.1, -1};
    constexpr Player kHarp{harp, 0.4, 0.3};
    constexpr Player kLute{lute, 0.19, -0.5};
    constexpr Player kStrings{strings, 0.04, 0.5};
    constexpr Player kBass{bass, 0.5, 0, -1};
    constexpr Player kDrum{frameDrum, 0.6};
    constexpr Player kRim{rim, 0.34, -0.2};
    constexpr Player kTambourine{tambourine, 0.13, 0.55};

    // The tune passes from player to player and the band rests in the middle, so that it wears well.
    Score score(10 * kStrainBars, 0.172);
    int bar = 0;
    const auto play = [&](const Strain& strain, std::initializer_list<Player> leads, const Groove& groove) {
        for (const Player& lead : leads)
            score.melody(lead, bar, strain.tune);
        score.accompany(kLute, bar, strain.chords, groove.lute);
        score.accompany(kStrings, bar, strain.chords, "234:6");
        score.accompany(kBass, bar, strain.chords, groove.bass);
        score.beat(kDrum, bar, kStrainBars, groove.drum);
        score.beat(kRim, bar, kStrainBars, groove.rim);
        score.beat(kTambourine, bar, kStrainBars, groove.tambourine);
        bar += kStrainBars;
    };
    // These ten calls must match the ten strains the score was made for: 10 * 8 bars * 6 beats *
    // 0.172 s make about 82.6 s.
    play(kJig, {kFlute}, kWalking);
    play(kJigAnswer, {kFlute, kLowFiddle}, kWalking);
    play(kTurnOut, {kFiddle}, kCharging);
    play(kTurnHome, {kFlute, kLowFiddle}, kCharging);
    play(kCall, {kHorn}, kWalking);
    play(kLull, {kFlute}, kResting);
    play(kJig, {kHarp}, kResting);
    play(kJigAnswer, {kFiddle}, kWalking);
    play(kTurnOut, {kFlute, kHorn}, kCharging);
    play(kTurnHome, {kFlute, kHorn}, kCharging);
    return score.perform(1.4, 0.5);
}

} // namespace

void addMusic(Catalog& catalog) {
    catalog.file("sound/bgm_intro.mp3", [](const std::filesystem::path& path) { writeMusic(path, introMusic()); });
    catalog.file("sound/bgm_battle.mp3", [](const std::filesystem::path& path) { writeMusic(path, battleMusic()); });
}

} // namespace assetgen
