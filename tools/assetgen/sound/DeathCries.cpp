/*
 * Synthesizes the cries of dying soldiers, bosses and monsters. Most go through one voice model: a
 * Cry describes the throat and two vowels, and voice filters a buzzing, breathy source through
 * three moving resonances. The helpers around it add a body hitting the ground, a hiss or a deeper
 * second throat, while a few creatures are built from noise and debris without any voice. The
 * table pairs these recipes with names, lengths and loudness and hands them to addEffect, which
 * cuts and levels them.
 */
#include "assetgen/sound/Mastering.h"
#include "assetgen/sound/Sounds.h"
#include "assetgen/sound/Sources.h"

namespace assetgen {
namespace {
using namespace sound;
using enum Loudness;
using enum Material;
using enum Wave;

/// The three lowest resonances of a man's mouth.
struct Vowel {
    // Centre frequencies in hertz for a throat of size 1; voice divides them by the size of the
    // creature.
    double first, second, third;
};

constexpr Vowel kAh{750, 1200, 2600};
constexpr Vowel kEh{560, 1800, 2550};
// The lowest first resonance and the highest second one of the set, so a glide from here to kAh is
// the widest opening of the mouth: the first rises from 320 to 750 while the second falls from
// 2250 to 1200.
constexpr Vowel kEe{320, 2250, 3000};
constexpr Vowel kOh{500, 850, 2500};
constexpr Vowel kOo{330, 750, 2350};
constexpr Vowel kUh{620, 1150, 2400};

// The table fills this by position, so new fields belong at the end and the order must stay.
// Trailing fields may be left out and then take their defaults.
struct Cry {
    double seconds;
    // In hertz, with the points spread over the whole cry. It isn't scaled by size, so a small
    // creature needs both a high pitch and a small size.
    Glide pitch;
    Vowel from, to;
    /// Of the throat: 1 is a man's, less is a smaller creature's.
    double size = 1;
    /// From 0, all voice, to 1, a whisper.
    double breath = 0.15;
    // From 0, a clear voice, to 1, the roughest. It deepens the flutter of the throat and also
    // raises the distortion in voice.
    double growl = 0;
    Vibrato vibrato = {7, 0.015};
};

/// A buzzing throat heard through a mouth that moves from one vowel to another.
Sound voice(const Cry& cry) {
    // Voice and breath share a total gain of 1, so more breath means less tone. The flutter comes
    // after both are mixed and so roughens a whisper too. Its rates are divided by size: a size of
    // 1.25 slows them from 47 and 29 to 37.6 and 23.2.
    const Sound throat = Sound()
                             .add(tone(Saw, cry.seconds, cry.pitch, cry.vibrato), 0, 1 - cry.breath)
                             .add(hiss(cry.seconds), 0, cry.breath)
                             .fluttering({47 / cry.size, 29 / cry.size}, cry.growl);
    // The member pointer picks the same resonance from both vowels, so one function serves all
    // three.
    const auto resonance = [&](double Vowel::*formant, double sharpness) {
        // Dividing by size moves the resonances up for small creatures: at size 0.5 the first one
        // of kEe goes from 320 to 640.
        return throat.bandPass({cry.from.*formant / cry.size, cry.to.*formant / cry.size}, sharpness);
    };
    // The three bands are filtered side by side from the same throat and then summed, the higher
    // ones more quietly. Drive runs from 1 without growl to 4 at full growl. It has to come before
    // the envelope, or the loud start would be distorted more than the dying end.
    return Sound()
        .add(resonance(&Vowel::first, 5))
        .add(resonance(&Vowel::second, 8), 0, 0.8)
        .add(resonance(&Vowel::third, 10), 0, 0.45)
        .driven(1 + 3 * cry.growl)
        .shaped({1, 1, 0.75, 0.4, 0})
        .faded(0.02, 0.03)
        .inRoom(0.2);
}

/// A cry, and then the body meeting the ground.
Sound falling(const Cry& cry) {
    // The time of the fall is fixed, whatever the length of the cry: a cry of 0.2 seconds is over
    // before the body lands, while one of 0.46 is still sounding. In an effect of 0.5 seconds this
    // leaves 0.23 for the thump.
    constexpr double kLanding = 0.27;
    return voice(cry).add(thump(90, 0.035), kLanding, 0.35).add(snap(500, 0.02), kLanding, 0.2);
}

// The rattle starts at 0.16, before the landing at 0.27, so the armour is heard giving way first.
Sound fallingInArmour() {
    return falling({0.36, {135, 120, 85}, kOh, kUh, 1.05, 0.15, 0.3})
        .add(shower({Metal, 8, 0.24, 600, 1900, 0.03}), 0.16, 0.6);
}

Sound squelch() {
    return wind(0.35, {1500, 500, 900, 250}, 5, {1, 0.8, 0.6, 0})
        .fluttering({30, 14}, 0.7)
        .add(bubbles(8, 0.36, 230), 0.03, 0.7)
        .add(thump(100, 0.04), 0, 0.5);
}

Sound crumbling() {
    return shower({Wood, 20, 0.38, 160, 750, 0.022})
        .add(blast(0.4, 70), 0, 0.4)
        .add(shower({Metal, 4, 0.2, 700, 1400, 0.025}), 0.05, 0.25);
}

// The pitch sinks and the filter closes from 1400 to 600 with it, while a slow and a fast flutter
// make the buzz stutter like something losing power.
Sound failingBuzz() {
    return tone(Saw, 0.48, {230, 245, 190, 130, 70}, {13, 0.04})
        .bandPass({1400, 600}, 1.2)
        .fluttering({4, 22}, 0.75)
        .shaped({1, 0.9, 0.3});
}

// The hiss is added after voice, so it bypasses the mouth and the room and stays sharp. It takes
// its length from the cry and ends with it.
Sound hissing(const Cry& cry) {
    return voice(cry).add(wind(cry.seconds, {6500, 4500}, 2.5, {0.3, 1, 0.8, 0}), 0, 0.55);
}

/// A second throat an octave down makes a beast sound huge.
Sound bellowing(const Cry& cry, const Glide& chest) {
    // The chest has its own glide, so its distance from the voice is up to the caller: se_bossDie1
    // starts at 105 over 52, se_bossDie4 at 380 over 95. Both throats share length and vibrato and
    // so waver together. The low-pass at 260 keeps the chest out of the range that makes the
    // vowels recognisable.
    return voice(cry).add(tone(Saw, cry.seconds, chest, cry.vibrato).lowPass(260).shaped({0.3, 1, 0.7, 0}), 0, 0.4);
}

} // namespace

void addDeathCries(Catalog& catalog) {
    // Cries have to fit these lengths, because mastering cuts off the rest. The longest short cry
    // lasts 0.48 seconds and the longest of a boss 0.88. Where two voices follow each other the
    // sum counts: in se_mobDie4_3 the second starts at 0.15 and lasts 0.3, ending at 0.45.
    constexpr double kShort = 0.5;
    constexpr double kLong = 0.9;
    // clang-format off
    const Effect effects[] = {
        {"se_soldierDie",  kShort, Soft, [] { return falling({0.26, {170, 150, 95}, kUh, kOo, 1, 0.2, 0.35}); }},
        {"se_archerDie",   kShort, Soft, [] { return falling({0.34, {340, 410, 330, 240}, kAh, kUh, 0.86}); }},
        {"se_thiefDie",    kShort, Soft, [] { return falling({0.28, {210, 290, 250}, kUh, kAh, 0.95, 0.75}); }},
        {"se_sorcererDie", kShort, Soft, [] { return falling({0.46, {430, 500, 420, 310}, kEe, kAh, 0.85, 0.1, 0, {9, 0.04}}); }},
        {"se_gunnerDie",   kShort, Soft, [] { return falling({0.36, {140, 165, 125, 90}, kAh, kOh, 1.05, 0.2, 0.6}); }},
        {"se_knightDie",   kShort, Soft, fallingInArmour},
        {"se_ninjaDie",    kShort, Soft, [] { return falling({0.2, {180, 130}, kOo, kOo, 1, 0.8}); }},
        {"se_healerDie",   kShort, Soft, [] { return falling({0.46, {350, 290, 230}, kAh, kOh, 0.86, 0.6}); }},

        {"se_bossDie1", kLong, Loud, [] { return bellowing({0.85, {105, 115, 85, 58}, kOh, kOo, 1.25, 0.15, 0.35}, {52, 57, 42, 29}); }},
        {"se_bossDie2", kLong, Loud, [] { return bellowing({0.85, {80, 128, 112, 66}, kOo, kAh, 1.45, 0.2, 0.55}, {40, 64, 56, 33}); }},
        {"se_bossDie3", kLong, Loud, [] { return bellowing({0.85, {130, 200, 160, 80}, kAh, kOh, 1.2, 0.45, 0.9}, {65, 100, 80, 40}); }},
        {"se_bossDie4", kLong, Loud, [] { return bellowing({0.88, {380, 680, 600, 470, 220}, kEe, kAh, 0.9, 0.3, 0.7}, {95, 170, 150, 117, 55}); }},
        {"se_bossDie5", kLong, Loud, [] { return bellowing({0.85, {72, 84, 66, 46}, kEh, kUh, 1.15, 0.55, 1}, {72, 84, 66, 46}); }},

        {"se_mobDie1_1", kShort, Normal, [] { return voice({0.4, {560, 880, 760, 380}, kEe, kEh, 0.72, 0.12, 0.3}); }},
        {"se_mobDie1_2", kShort, Normal, [] { return voice({0.14, {620, 1050, 800}, kEe, kAh, 0.65})
                                                         .add(voice({0.22, {900, 780, 480}, kAh, kOo, 0.65}), 0.16, 0.7); }},
        {"se_mobDie1_3", kShort, Normal, squelch},
        {"se_mobDie2_1", kShort, Normal, crumbling},
        {"se_mobDie2_2", kShort, Soft,   [] { return shower({Wood, 19, 0.4, 600, 1700, 0.012}); }},
        {"se_mobDie2_3", kShort, Normal, [] { return bellowing({0.47, {115, 104, 66}, kUh, kOo, 1.3, 0.15, 0.4}, {57, 52, 33}); }},
        {"se_mobDie3_1", kShort, Soft,   [] { return voice({0.36, {1700, 2300, 1900, 1200}, kEe, kEh, 0.5, 0.2, 0.6, {31, 0.06}}); }},
        {"se_mobDie3_2", kShort, Normal, failingBuzz},
        {"se_mobDie4_1", kShort, Normal, [] { return voice({0.48, {125, 140, 115, 88}, kOo, kUh, 1.1, 0.25, 0.2, {6, 0.05}}); }},
        {"se_mobDie4_2", kShort, Normal, [] { return hissing({0.47, {240, 390, 350, 210}, kOo, kAh, 1, 0.3, 0.4}); }},
        {"se_mobDie4_3", kShort, Normal, [] { return voice({0.17, {400, 470}, kEe, kEh, 0.9, 0.25, 0.7})
                                                         .add(voice({0.3, {210, 185, 130}, kAh, kOh, 1.05, 0.25, 0.9}), 0.15); }},
        {"se_mobDie5_1", kShort, Normal, [] { return voice({0.47, {720, 990, 920, 620}, kAh, kEe, 0.8, 0.18, 0.2, {10, 0.035}}); }},
        {"se_mobDie5_2", kShort, Normal, [] { return voice({0.44, {1350, 1500, 1150, 950, 700}, kEe, kAh, 0.62, 0.2, 0.75}); }},
        {"se_mobDie5_3", kShort, Normal, [] { return hissing({0.47, {520, 640, 470, 330}, kEh, kEe, 0.85, 0.5, 0.2}); }},
    };
    // clang-format on
    for (const Effect& effect : effects)
        addEffect(catalog, effect);
}

} // namespace assetgen
