/*
 * Builds the sounds of menus, rewards and equipment from struck materials, chimes and wind, and
 * lists them in a table for addEffect. The clicks are single strokes of a few milliseconds, while
 * the musical sounds take their notes from one shared root.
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

/// Chimes are in D major, like the music under them.
constexpr double kD5 = 587.33;

Sound refusal() {
    // The two tones lie about a semitone apart, 156 against 165, and both sag, so they grate on
    // each other.
    const Sound buzz = tone(Square, 0.1, {156, 147}).add(tone(Saw, 0.1, {165, 155})).lowPass(1100).faded(0.005, 0.03);
    // The buzz comes twice, the second time duller. It ends at 0.22 seconds, within the 0.25 of
    // se_cancel.
    return Sound().add(buzz).add(buzz.lowPass(700), 0.12);
}

Sound magicWhoosh() {
    // The chime enters at 0.2, when the wind has passed its peak, so the notes aren't drowned.
    return wind(0.55, {400, 1100, 3200, 5000}, 3, {0.2, 1, 0.6, 0})
        .add(tone(Triangle, 0.4, {kD5 / 2, kD5, kD5 * 2}, {18, 0.03}).shaped({0, 1, 0}), 0, 0.3)
        .add(chime(kD5 * 2, {0, 7, 12, 16}, 0.05, 0.09), 0.2, 0.45)
        .inRoom(0.4);
}

Sound chestOpening() {
    // Normalized because a narrow band leaves an unpredictable level; the gain of 0.5 below then
    // means the same whatever the filter lets through.
    const Sound hinge = tone(Saw, 0.17, {70, 110, 150}).bandPass({700, 1100}, 5).normalized().shaped({0, 1, 0.8, 0});
    // Told in order: the latch at once, the creak from 0.05 to 0.22, the lid as the creak ends,
    // and a glint just after it.
    return struck(Metal, 1500, 0.018)
        .add(snap(3000, 0.004), 0, 0.5)
        .add(hinge, 0.05, 0.5)
        .add(struck(Wood, 190, 0.045), 0.22)
        .add(chime(kD5 * 2, {7, 12}, 0.04, 0.06), 0.23, 0.3);
}

} // namespace

void addMenuSounds(Catalog& catalog) {
    // Lengths are tight, down to 0.03 seconds for se_type1, because these sounds may follow each
    // other quickly.
    const Effect effects[] = {
        {"se_click1", 0.08, Soft, [] { return struck(Wood, 880, 0.018).add(snap(3200, 0.003), 0, 0.3); }},
        {"se_click2", 0.04, Faint, [] { return struck(Wood, 1320, 0.008); }},
        {"se_type1", 0.03, Faint, [] { return struck(Wood, 740, 0.006).add(snap(2200, 0.003), 0, 0.2); }},
        {"se_type4", 0.2, Soft,
         [] {
             // Steps 7 and 19 are the same note an octave apart, almost together, so they merge
             // into one bright ping.
             return chime(kD5 * 2, {7, 19}, 0.01, 0.06);
         }},
        {"se_cancel", 0.25, Normal, refusal},
        {"se_menuOpen", 0.25, Soft,
         [] {
             return wind(0.25, {500, 1300, 2800}, 1.6, {0, 1, 0.6, 0});
         }},
        {"se_levelUp", 0.5, Normal,
         [] {
             // Root, third, fifth and octave of the major chord, rising.
             return chime(kD5, {0, 4, 7, 12}, 0.055, 0.11).inRoom(0.3);
         }},
        {"se_specialUse", 0.6, Normal, magicWhoosh},
        {"se_stealCoin", 0.2, Soft,
         [] {
             return chime(kD5 * 2, {9, 14}, 0.05, 0.045).add(shower({Metal, 3, 0.07, 3500, 4600, 0.02}), 0, 0.35);
         }},
        {"equip_potion", 0.2, Soft,
         [] {
             // The glass is struck at 0.04, before the rising pop of 0.07 seconds is over, so the
             // two join into one gesture.
             return tone(Sine, 0.07, {500, 1200}).decaying(0.04).add(struck(Glass, kD5 * 2, 0.05), 0.04);
         }},
        {"equip_acce", 0.3, Normal,
         [] { return struck(Metal, 1400, 0.03).add(snap(4000, 0.004), 0, 0.4).add(struck(Metal, 1870, 0.07), 0.06); }},
        {"equip_helmet", 0.4, Normal, chestOpening},
    };
    for (const Effect& effect : effects)
        addEffect(catalog, effect);
}

} // namespace assetgen
