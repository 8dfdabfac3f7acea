/*
 * Builds the sounds of battle by layering short synthetic sources such as thumps, snaps, wind and
 * struck materials, and lists them in a table of effects. A recipe usually starts from one source
 * and adds others with a start time in seconds and a gain. The order of a chain matters: a filter,
 * flutter or envelope works on what has been mixed so far, and layers added after it keep their
 * own shape. The table gives each recipe a name, a length and a loudness, and addEffect later cuts
 * and levels the result, so gains here matter only relative to each other.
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

// The note D above middle C, in hertz. The magical sounds are built on it: doubling it goes up an
// octave, halving it goes down one.
constexpr double kD4 = 293.66;

// The click is tied to the ring at three times its pitch, so a ring of 392 clicks at 1176. The
// drive comes last and distorts the three layers together, which binds them into one blow.
Sound hammerBlow(double weight, Material head, double ring) {
    return thump(weight, 0.032).add(struck(head, ring, 0.028), 0, 0.9).add(snap(ring * 3, 0.008), 0, 0.6).driven(1.6);
}

// The swish rises to the pitch of the edge, 1500 to 3000 for an edge of 3000, and the three impact
// layers start together at 0.025, while the 0.04 second swish is still sounding.
Sound weaponHit(double edge, double ring) {
    return wind(0.04, {edge / 2, edge}, 1.5, {0, 0.5})
        .add(snap(edge, 0.02), 0.025)
        .add(thump(170, 0.02), 0.025, 0.6)
        .add(struck(Metal, ring, 0.035), 0.025, 0.55);
}

Sound bowShot() {
    return plucked(0.18, 196, 1).add(snap(1500, 0.005), 0, 0.7).add(wind(0.16, {4200, 1800}, 4, {0, 1, 0}), 0.02, 0.5);
}

Sound flame() {
    return wind(0.38, {350, 1300, 700, 350}, 0.9, {0.3, 1, 0.5, 0.2, 0})
        .fluttering({38, 22}, 0.4)
        .add(thump(85, 0.06), 0.07, 0.55)
        .add(shower({Wood, 9, 0.28, 1500, 3500, 0.003}), 0.08, 0.25);
}

// A lower depth gives a heavier bomb; the three effects use 92, 76 and 62. The debris starts a
// little after the blast so that it isn't buried under the attack.
Sound smallBomb(double depth, const Shower& debris) {
    return blast(0.4, depth).add(shower(debris), 0.07, 0.22);
}

Sound fallingMeteor() {
    return tone(Sine, 0.8, {2300, 1750, 1150, 600}, {23, 0.008})
        .shaped({0.05, 0.3, 0.35, 0.2})
        .add(wind(0.8, {2600, 1300, 450}, 1.5, {0, 0.5, 1}));
}

// The second, weaker blast at 0.13 is heard as an echo of the first. The rumble starts at 0.1 and
// lasts 1.1 seconds, so it ends just at the 1.2 seconds of se_meteorBomb.
Sound greatBlast() {
    return blast(1.2, 48)
        .add(blast(0.7, 66), 0.13, 0.45)
        .add(wind(1.1, {240, 110}, 1, {0, 1, 0.6, 0}).fluttering(11, 0.5), 0.1, 0.7)
        .add(shower({Wood, 14, 0.7, 250, 900, 0.012}), 0.25, 0.2);
}

Sound lightning() {
    // The notes lie between 60 and 310, below the high-pass at 900, so mainly the upper harmonics
    // of the saw remain: a thin crackle instead of a hum.
    const Sound arc = tone(Saw, 0.22, {140, 310, 90, 220, 60}).highPass(900).add(hiss(0.22).highPass(2500), 0, 0.7);
    // Flutter and decay touch the arc alone, because the snap and the thunder are added after
    // them. The thunder ends at 0.07 + 0.53 = 0.6, the length of se_spark.
    return arc.fluttering({70, 35}, 0.8).decaying(0.1).add(snap(3000, 0.012)).add(blast(0.53, 70), 0.07, 0.55);
}

Sound ice() {
    return shower({Glass, 22, 0.34, 2000, 5200, 0.03})
        .add(snap(3600, 0.015), 0, 0.8)
        .add(wind(0.45, {7000, 4000}, 2, {1, 0.4, 0}), 0, 0.3)
        .inRoom(0.3);
}

/// Slightly detuned pairs of notes, which beat like a choir.
Sound choir(double seconds, double root, std::initializer_list<int> semitones) {
    Sound sound;
    for (const int semitone : semitones) {
        // Twelve semitones double the pitch, and negative steps go below the root: -12 from 293.66
        // gives 146.83.
        const double pitch = transposed(root, semitone);
        // The two tones of a note differ by 0.6 percent, so at 293.66 they beat about 1.8 times a
        // second. The result of add is dropped: the loop relies on add changing the sound in
        // place.
        sound.add(tone(Triangle, seconds, pitch * 0.997)).add(tone(Saw, seconds, pitch * 1.003, {5.5, 0.005}), 0, 0.4);
    }
    // Normalizing makes the level independent of the number of notes, so callers can mix two
    // voices or five with the same gains.
    return sound.lowPass({900, 3200, 2200}).normalized();
}

Sound healing() {
    return chime(kD4 * 2, {4, 7, 16}, 0.08, 0.14).add(choir(0.45, kD4, {7, 12}).shaped({0, 0.4, 0})).inRoom(0.4);
}

// The steps 0, 2, 4, 7 and 9 form a major pentatonic scale, which has no semitones, so notes that
// ring into each other don't clash.
Sound shimmer() {
    return chime(kD4 * 4, {0, 2, 4, 7, 9, 12, 14, 19}, 0.04, 0.08)
        .add(wind(0.5, {4000, 8000}, 3, {0, 1, 0}), 0, 0.2)
        .inRoom(0.5);
}

Sound revival() {
    return choir(1.15, kD4, {-12, 0, 4, 7, 12})
        .shaped({0.05, 0.5, 1, 0.8, 0})
        .add(chime(kD4 * 4, {0, 4, 7, 12, 16}, 0.09, 0.16), 0.35, 0.35)
        .inRoom(0.5);
}

// Root, fifth and octave without a third, which sounds neither major nor minor. The metal stroke
// is added after the flutter and the envelope, so it hits at once and rings steadily over the
// swelling voices.
Sound shield() {
    return choir(0.6, kD4 / 2, {0, 7, 12})
        .fluttering({22, 9}, 0.5)
        .shaped({0.3, 1, 0.7, 0.4, 0})
        .add(struck(Metal, kD4 * 3, 0.16), 0, 0.7);
}

// One pitch sets all three layers: 1700 gives metal at 1700, a click at 3400 and a wooden body at
// 425.
Sound latch(double pitch) {
    return struck(Metal, pitch, 0.014).add(snap(pitch * 2, 0.007)).add(struck(Wood, pitch / 4, 0.015), 0, 0.7);
}

Sound rifleLoading() {
    return latch(1700).add(wind(0.1, {1800, 3000}, 3, {0, 1, 0.4}), 0.04, 0.4).add(latch(1150), 0.15, 1.2);
}

Sound machineBuilding() {
    constexpr int kTeeth = 7;
    Sound sound;
    // Seven clicks, each 70 higher than the last: from 1200 at the start to 1620 at 0.252 seconds.
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        sound.add(latch(1200 + 70 * tooth), 0.042 * tooth, 0.5);
    // The closing clunk falls at 0.34, later than the 0.294 where an eighth click would come, so
    // it is heard as the end of the run.
    return sound.add(struck(Metal, 430, 0.08), 0.34).add(thump(110, 0.04), 0.34, 0.6).add(snap(2000, 0.01), 0.34);
}

} // namespace

void addBattleSounds(Catalog& catalog) {
    // The names become file names. The hammer blows are variants of one recipe, differing only in
    // weight, material and ring, so that repeated blows can sound different.
    const Effect effects[] = {
        {"se_ham_01", 0.15, Soft, [] { return hammerBlow(120, Wood, 392); }},
        {"se_ham_02", 0.15, Soft, [] { return hammerBlow(105, Wood, 330); }},
        {"se_ham_03", 0.15, Soft, [] { return hammerBlow(135, Wood, 494); }},
        {"se_ham_04", 0.15, Soft, [] { return hammerBlow(112, Metal, 440); }},
        {"se_ham_05", 0.15, Soft, [] { return hammerBlow(95, Wood, 294); }},
        {"se_ham_06", 0.15, Soft, [] { return hammerBlow(128, Metal, 587); }},
        {"se_hitEffect1", 0.15, Soft, [] { return weaponHit(3000, 1650); }},
        {"se_hitEffect2", 0.15, Soft, [] { return weaponHit(1900, 1100); }},
        {"se_hitEffect3", 0.15, Soft, [] { return weaponHit(1100, 620); }},
        {"se_walk", 0.1, Soft,
         [] { return thump(90, 0.02).add(snap(600, 0.012), 0, 0.7).add(latch(1900), 0.02, 0.1); }},
        {"se_bowShot", 0.2, Soft, bowShot},
        {"se_gunShot", 0.3, Normal, [] { return blast(0.2, 125).add(snap(2600, 0.012), 0, 1.2).inRoom(0.35); }},
        {"se_flame", 0.4, Normal, flame},
        {"se_smallBomb01", 0.4, Normal,
         [] {
             return smallBomb(92, {Metal, 7, 0.24, 900, 2400, 0.02});
         }},
        {"se_smallBomb02", 0.4, Normal,
         [] {
             return smallBomb(76, {Wood, 8, 0.24, 400, 1200, 0.01});
         }},
        {"se_smallBomb03", 0.4, Normal,
         [] {
             return smallBomb(62, {Wood, 14, 0.26, 1500, 3600, 0.004});
         }},
        {"se_meteorStart", 0.8, Soft, fallingMeteor},
        {"se_meteorBomb", 1.2, Loud, greatBlast},
        {"se_spark", 0.6, Normal, lightning},
        {"se_snow", 0.5, Soft, ice},
        {"se_poison", 0.3, Soft,
         [] {
             return bubbles(9, 0.24, 420).add(wind(0.3, {5500, 3500}, 1.5, {0.5, 0.3, 0}));
         }},
        {"se_smoke", 0.4, Soft,
         [] {
             // The envelope begins at full strength, so a short fade-in takes the edge off the
             // start. It already ends at zero and needs no fade-out.
             return wind(0.4, {1500, 600, 300}, 0.8, {1, 0.5, 0.2, 0}).add(thump(130, 0.03), 0, 0.4).faded(0.01, 0);
         }},
        {"se_heal", 0.5, Soft, healing},
        {"se_cure", 0.6, Soft, shimmer},
        {"se_recovery2", 1.2, Normal, revival},
        {"se_protect", 0.6, Normal, shield},
        {"se_make", 0.3, Soft, rifleLoading},
        {"se_mechanical", 0.6, Normal, machineBuilding},
    };
    for (const Effect& effect : effects)
        addEffect(catalog, effect);
}

} // namespace assetgen
