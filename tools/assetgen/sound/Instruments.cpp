/*
 * Turns a pitch in hertz and a held length into one note of a small folk band. Blown, bowed and
 * bass notes get a little more than the held time, and their fade-out uses it, so successive notes
 * overlap without a gap. Harp and bells ignore the length and ring out, and the percussion ignores
 * both arguments, which are there to give all instruments the same signature.
 */
#include "assetgen/sound/Instruments.h"

#include "assetgen/sound/Sources.h"

namespace assetgen::sound {

using enum Wave;

Sound flute(double pitch, double seconds) {
    constexpr Vibrato kVibrato{5.2, 0.005};
    const double length = seconds + 0.05;
    // Three harmonics with the same vibrato, so they move together and are heard as one tone. The
    // noise around the second harmonic dies away quickly and leaves only the breath of the attack.
    return tone(Sine, length, pitch, kVibrato)
        .add(tone(Sine, length, pitch * 2, kVibrato), 0, 0.22)
        .add(tone(Sine, length, pitch * 3, kVibrato), 0, 0.1)
        .add(hiss(length).bandPass(pitch * 2, 4).decaying(0.15), 0, 0.35)
        .shaped({0.85, 1, 0.9, 0.7})
        .faded(0.03, 0.08);
}

Sound fiddle(double pitch, double seconds) {
    const Sound string = tone(Saw, seconds + 0.03, pitch, {6, 0.006});
    // The same string is filtered twice: a soft full tone, and a band around 1100 that stays put
    // at any pitch, as the resonance of a wooden body does.
    return string.lowPass(2600).add(string.bandPass(1100, 2.5), 0, 0.6).shaped({1, 0.85, 0.7}).faded(0.022, 0.06);
}

Sound horn(double pitch, double seconds) {
    // The filter follows the pitch, so high and low notes have the same colour. It opens to 3.2
    // times the pitch and closes again, which gives the brassy swell.
    const Glide swell{pitch * 1.8, pitch * 3.2, pitch * 2.7, pitch * 2};
    return tone(Saw, seconds + 0.08, pitch, {4.8, 0.003}).lowPass(swell, 0.9).faded(0.05, 0.14);
}

Sound strings(double pitch, double seconds) {
    // The slow fade-in of 0.3 needs this long tail, or short notes would hardly be heard.
    const double length = seconds + 0.35;
    return tone(Saw, length, pitch * 0.997, {4.6, 0.002})
        .add(tone(Saw, length, pitch * 1.003, {5.3, 0.002}))
        .lowPass(1300)
        .faded(0.3, 0.45);
}

Sound harp(double pitch, double) {
    return plucked(1.9, pitch, 0.15);
}

Sound lute(double pitch, double seconds) {
    return plucked(seconds + 0.22, pitch, 0.6);
}

Sound bells(double pitch, double) {
    return struck(Material::Glass, pitch, 0.4);
}

Sound bass(double pitch, double seconds) {
    const double length = seconds + 0.04;
    // Longer notes also decay more slowly: held for 1 second, the decay is 1.3.
    return tone(Saw, length, pitch).lowPass({750, 380, 300}).decaying(0.3 + seconds).faded(0.008, 0.07);
}

Sound frameDrum(double, double) {
    return thump(68, 0.075).add(struck(Material::Wood, 150, 0.04), 0, 0.4).add(snap(900, 0.01), 0, 0.15);
}

Sound rim(double, double) {
    return snap(1900, 0.03).add(struck(Material::Wood, 240, 0.025), 0, 0.7);
}

Sound tambourine(double, double) {
    return snap(7500, 0.022).add(struck(Material::Metal, 5200, 0.025), 0, 0.3).faded(0.003, 0);
}

} // namespace assetgen::sound
