/*
 * Makes raw sounds from oscillators and noise. Tone and hiss write the samples, and the other
 * sounds are built on them by filtering, fading and layering; a shower or a chime stacks many
 * struck notes. Where chance is used, the generator starts from the call's own arguments, so no
 * state is shared between calls.
 */
#include "assetgen/sound/Sources.h"

#include "assetgen/draw/Random.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {
namespace {

/// After this many decay times a sound is too faint to keep.
constexpr double kDecaysHeard = 6;
// Kept below half the sample rate, 22050 Hz, above which a pitch would fold back down.
constexpr double kHighestPitch = 16000;
constexpr double kVibratoOnset = 0.25;

/// A saw whose edge is rounded over one sample each way, so that high notes do not alias.
double saw(double phase, double step) {
    // This is 1 on the edge and 0 from one step away, so the two ends of the saw meet at 0 instead
    // of jumping from 1 to -1.
    const double fromEdge = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + std::copysign(fromEdge * fromEdge, 0.5 - phase);
}

double waveAt(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTurn * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw: return saw(phase, step);
    // The ramps of two saws half a turn apart cancel, which leaves -1 in the first half and 1 in
    // the second, with both edges rounded.
    case Wave::Square: return saw(phase, step) - saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
    }
    return 0;
}

struct Overtone {
    double ratio, level, life;
};

// The rows stand in the order of Material, because struck uses its value as the index.
constexpr Overtone kOvertones[][4] = {
    {{1, 0.6, 1}, {2.57, 0.3, 0.5}, {4.2, 0.15, 0.3}, {6.3, 0.08, 0.2}},    // wood
    {{1, 0.4, 1}, {1.47, 0.3, 0.8}, {2.09, 0.25, 0.7}, {3.41, 0.18, 0.45}}, // metal
    {{1, 0.7, 1}, {2, 0.2, 0.6}, {3.01, 0.1, 0.35}, {5.4, 0.06, 0.15}},     // glass
};

} // namespace

Sound tone(Wave wave, double seconds, const Glide& pitch, Vibrato vibrato) {
    Sound sound(seconds);
    double phase = 0;
    double time = 0;
    for (float& sample : sound.samples) {
        double step = pitch.at(time / seconds) / kSampleRate;
        if (vibrato.depth > 0)
            step *= 1 + vibrato.depth * std::min(1.0, time / kVibratoOnset) * std::sin(kTurn * vibrato.rate * time);
        sample = static_cast<float>(waveAt(wave, phase, step));
        // Adding up steps keeps the wave unbroken while the pitch moves, and taking off 1 keeps
        // the phase in the range that saw expects.
        phase += phase + step < 1 ? step : step - 1;
        time += 1.0 / kSampleRate;
    }
    return sound;
}

Sound hiss(double seconds, int seed) {
    Sound sound(seconds);
    Random random(sound.samples.size() + seed);
    for (float& sample : sound.samples)
        sample = static_cast<float>(random.range(-1, 1));
    return sound;
}

Sound wind(double seconds, const Glide& centre, double resonance, const Glide& level) {
    return hiss(seconds).bandPass(centre, resonance).bandPass(centre, 0.6).normalized().shaped(level);
}

Sound snap(double centre, double decay) {
    return hiss(decay * kDecaysHeard, static_cast<int>(centre)).bandPass(centre, 1.2).decaying(decay).normalized();
}

Sound thump(double pitch, double decay) {
    // Seven points over six decay times put one segment on each: for 50 Hz the pitch falls from
    // 120 to 65 Hz within the first decay time.
    const Glide drop{pitch * 2.4, pitch * 1.3, pitch * 1.05, pitch, pitch * 0.95, pitch * 0.9, pitch * 0.9};
    return tone(Wave::Sine, decay * kDecaysHeard, drop).decaying(decay);
}

Sound blast(double seconds, double depth) {
    const Glide closing{depth * 45, depth * 14, depth * 7, depth * 4, depth * 2.5};
    // The thump decays over seconds / 6 and is kept for six decay times, so it lasts just as long
    // as the noise.
    return hiss(seconds, static_cast<int>(depth))
        .lowPass(closing)
        .normalized()
        .decaying(seconds / 2.5)
        .add(thump(depth, seconds / 6), 0, 0.6)
        .driven(2.5);
}

Sound struck(Material material, double pitch, double decay) {
    Sound sound;
    for (const Overtone& overtone : kOvertones[static_cast<int>(material)]) {
        const double life = decay * overtone.life;
        // Glass at 3000 Hz loses its last overtone, as 5.4 * 3000 = 16200 is too high.
        if (pitch * overtone.ratio < kHighestPitch)
            sound.add(tone(Wave::Sine, life * kDecaysHeard, pitch * overtone.ratio).decaying(life), 0, overtone.level);
    }
    return sound;
}

Sound plucked(double seconds, double pitch, double brightness) {
    const double ringing = pitch * (1.5 + 2 * brightness);
    const Glide dulling{ringing * (1.5 + 3 * brightness), ringing * 1.4, ringing, ringing * 0.8, ringing * 0.7};
    // The sine is slightly sharp, so it drifts against the saw: at 440 Hz by 0.88 turns a second.
    return tone(Wave::Saw, seconds, pitch)
        .lowPass(dulling)
        .add(tone(Wave::Sine, seconds, pitch * 1.002), 0, -0.3)
        .decaying(seconds / 3.5)
        .faded(0.003, seconds / 4);
}

Sound shower(const Shower& shower) {
    Random random(static_cast<std::uint64_t>(shower.lowest) + shower.count);
    Sound sound;
    for (int i = 0; i < shower.count; ++i) {
        // Each piece falls at a random moment within its own slot, which spreads the shower
        // evenly: with a count of 4, index 2 comes between 0.5 and 0.75.
        const double progress = (i + random.unit()) / shower.count;
        const double pitch = random.range(shower.lowest, shower.highest);
        sound.add(struck(shower.material, pitch, shower.decay), progress * shower.seconds,
                  random.range(0.6, 1) * (1 - 0.7 * progress));
    }
    return sound.normalized();
}

Sound chime(double root, std::initializer_list<int> semitones, double spacing, double decay) {
    Sound sound;
    double start = 0;
    for (const int semitone : semitones) {
        sound.add(struck(Material::Glass, transposed(root, semitone), decay), start);
        start += spacing;
    }
    // Normalized last, since the notes ring into each other and add up.
    return sound.normalized();
}

Sound bubbles(int count, double seconds, double pitch) {
    Random random(count);
    Sound sound;
    for (int i = 0; i < count; ++i) {
        const double size = pitch * random.range(0.6, 1.6);
        sound.add(tone(Wave::Sine, 0.06, {size, size * 2.2}).decaying(0.018), (i + random.unit()) * seconds / count);
    }
    return sound.normalized();
}

double transposed(double pitch, double semitones) {
    return pitch * std::exp2(semitones / 12);
}

} // namespace assetgen::sound
