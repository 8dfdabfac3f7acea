#pragma once

#include "assetgen/sound/Sound.h"

// The raw materials of every effect and instrument. Each peaks near 1.
namespace assetgen::sound {

enum class Wave { Sine, Triangle, Saw, Square };

struct Vibrato {
    double rate = 0;
    /// As a share of the pitch. It grows in over the first moments, as a player's does.
    double depth = 0;
};

Sound tone(Wave wave, double seconds, const Glide& pitch, Vibrato vibrato = {});
Sound hiss(double seconds, int seed = 0);

/// Noise in a moving band, swelling and fading by `level`.
Sound wind(double seconds, const Glide& centre, double resonance, const Glide& level);
/// A short burst of noise round a pitch: the first instant of any blow.
Sound snap(double centre, double decay);
/// A drum-like knock that drops to `pitch`.
Sound thump(double pitch, double decay);
/// An explosion. The lower `depth`, the bigger it is.
Sound blast(double seconds, double depth);

enum class Material { Wood, Metal, Glass };

Sound struck(Material material, double pitch, double decay);
/// A string. `brightness` runs from 0, a thumb, to 1, a pick.
Sound plucked(double seconds, double pitch, double brightness);

/// Many small things of one material, falling ever more softly at random times.
struct Shower {
    Material material;
    int count;
    double seconds;
    double lowest, highest;
    double decay;
};

Sound shower(const Shower& shower);
/// Glass notes one after another, given in semitones above `root`.
Sound chime(double root, std::initializer_list<int> semitones, double spacing, double decay);
Sound bubbles(int count, double seconds, double pitch);

double transposed(double pitch, double semitones);

} // namespace assetgen::sound
