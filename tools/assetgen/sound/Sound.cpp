/*
 * Builds and reshapes single channels of samples. The shaping steps mostly pass a small function
 * to changed, which works through a copy in order and tells the function how far along it is, so
 * that a Glide can move a level or a cutoff. Add differs in that it alters the sound it is called
 * on. The echo sums parallel ringing delays in one buffer and then smears them through a chain of
 * all-pass filters.
 */
#include "assetgen/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {
namespace {

constexpr double kLayerEaseIn = 0.0007;
constexpr double kLayerEaseOut = 0.004;

/// Replaces each sample by `change(sample, progress)`, in order.
template <typename Change>
Sound changed(Sound sound, Change change) {
    // Progress starts at 0 and stops one step short of 1. An empty sound makes the step infinite,
    // but the loop then never uses it.
    const double step = 1.0 / static_cast<double>(sound.samples.size());
    double progress = 0;
    for (float& sample : sound.samples) {
        sample = static_cast<float>(change(sample, progress));
        progress += step;
    }
    return sound;
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands step(double input, double cutoff, double resonance) {
        // The tangent is costly, so it is worked out anew only when the cutoff moves. It has its
        // pole at half the sample rate, 22050 Hz, and cutoffs must stay below that.
        if (cutoff != tunedTo) {
            tunedTo = cutoff;
            gain = std::tan(kTurn / 2 * cutoff / kSampleRate);
        }
        const double damping = 1 / resonance;
        const double high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // Scaling by the damping holds the band's gain at its centre to 1 whatever the resonance.
        return {low, band * damping, high};
    }

private:
    double tunedTo = 0, gain = 0, bandState = 0, lowState = 0;
};

Sound filtered(const Sound& sound, double Filter::Bands::*band, const Glide& cutoff, double resonance) {
    Filter filter;
    return changed(sound, [&](double sample, double progress) {
        return filter.step(sample, cutoff.at(progress), resonance).*band;
    });
}

/// Adds the ringing between two walls `delay` apart to `echo`. The walls swallow the highs first.
void addRinging(const Sound& sound, double delay, double time, Sound& echo) {
    constexpr double kBrightness = 0.55;
    // After time / delay passes the ringing is down to a thousandth, or -60 dB. With a delay of
    // 0.0253 s and a time of 0.8 s that is 31.6 passes at about 0.80 each.
    const double feedback = std::pow(0.001, delay / time);
    std::vector<double> air(samplesIn(delay));
    double dulled = 0;
    for (std::size_t i = 0; i < echo.samples.size(); ++i) {
        double& slot = air[i % air.size()];
        // Read before it is overwritten below, so the slot holds what went in one delay ago, and
        // the first echo comes that much after the sound.
        echo.samples[i] += static_cast<float>(slot);
        dulled += (slot - dulled) * kBrightness;
        slot = (i < sound.samples.size() ? sound.samples[i] : 0) + dulled * feedback;
    }
}

/// An all-pass filter, which smears single reflections into a wash.
Sound diffused(const Sound& sound, double delay) {
    constexpr double kFeedback = 0.6;
    std::vector<double> air(samplesIn(delay));
    std::size_t position = 0;
    return changed(sound, [&](double sample, double) {
        double& slot = air[position++ % air.size()];
        const double output = slot - kFeedback * sample;
        slot = sample + kFeedback * output;
        return output;
    });
}

} // namespace

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double Glide::at(double progress) const {
    if (points.size() == 1)
        return points[0];
    const double position = progress * static_cast<double>(points.size() - 1);
    // Held to the last pair of points so that progress 1 lands on the final point. For {0, 1, 0}
    // at 0.75 the position is 1.5, halfway from 1 to 0, which gives 0.5.
    const std::size_t last = std::min(static_cast<std::size_t>(position), points.size() - 2);
    return points[last] + (points[last + 1] - points[last]) * (position - static_cast<double>(last));
}

Sound& Sound::add(const Sound& layer, double start, double level) {
    std::size_t position = samplesIn(start);
    samples.resize(std::max(samples.size(), position + layer.samples.size()));
    for (const float sample : layer.faded(kLayerEaseIn, kLayerEaseOut).samples)
        samples[position++] += static_cast<float>(sample * level);
    return *this;
}

Sound Sound::shaped(const Glide& level) const {
    return changed(*this, [&](double sample, double progress) { return sample * level.at(progress); });
}

Sound Sound::decaying(double time) const {
    const double loss = std::exp(-1 / (time * kSampleRate));
    double level = 1;
    return changed(*this, [&](double sample, double) { return sample * (level *= loss); });
}

Sound Sound::faded(double fadeIn, double fadeOut) const {
    const auto ease = [](auto sample, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, ++sample) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            *sample *= share * share * (3 - 2 * share);
        }
    };
    Sound sound = *this;
    // Both counts are capped at the length, so a short sound gets two overlapping fades and
    // neither runs past its end.
    ease(sound.samples.begin(), std::min(samplesIn(fadeIn), samples.size()));
    ease(sound.samples.rbegin(), std::min(samplesIn(fadeOut), samples.size()));
    return sound;
}

Sound Sound::fluttering(const Glide& rate, double depth) const {
    double phase = 0;
    return changed(*this, [&](double sample, double progress) {
        // Summing the phase step by step lets the rate glide without a jump in the level.
        phase += kTurn * rate.at(progress) / kSampleRate;
        return sample * (1 - depth * (1 - std::cos(phase)) / 2);
    });
}

Sound Sound::lowPass(const Glide& cutoff, double resonance) const {
    return filtered(*this, &Filter::Bands::low, cutoff, resonance);
}

Sound Sound::bandPass(const Glide& centre, double resonance) const {
    return filtered(*this, &Filter::Bands::band, centre, resonance);
}

Sound Sound::highPass(const Glide& cutoff) const {
    return filtered(*this, &Filter::Bands::high, cutoff, 0.7);
}

Sound Sound::normalized() const {
    // Needs at least one sample that is not zero, since the level is divided by the peak.
    const auto extremes = std::ranges::minmax(samples);
    return shaped(1.0 / std::max(-extremes.min, extremes.max));
}

Sound Sound::driven(double amount) const {
    // Normalizing first lets the amount alone set the grit; at 2.5 the peak comes out as tanh 2.5,
    // about 0.99.
    return changed(normalized(), [&](double sample, double) { return std::tanh(sample * amount); });
}

Sound Sound::echo(double time, double size) const {
    constexpr double kWalls[] = {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479, 0.0533};
    constexpr double kDiffusers[] = {0.0126, 0.0077, 0.0051, 0.0017};
    Sound room;
    // The extra length must be there before the walls ring, because addRinging fills the buffer
    // but never grows it.
    room.samples.resize(samples.size() + samplesIn(time));
    for (const double delay : kWalls)
        addRinging(*this, delay * size, time, room);
    for (const double delay : kDiffusers)
        room = diffused(room, delay * size);
    return room.shaped(1.0 / std::size(kWalls));
}

Sound Sound::inRoom(double level) const {
    constexpr double kRoomTime = 0.8;
    return Sound().add(*this).add(echo(kRoomTime), 0, level);
}

} // namespace assetgen::sound
