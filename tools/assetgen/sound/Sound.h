#pragma once

#include <initializer_list>
#include <vector>

// Times are in seconds, pitches in hertz, and levels are plain factors unless they are called decibels.
namespace assetgen::sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 6.283185307179586;

std::size_t samplesIn(double seconds);

/// A value that glides through evenly spaced points in the course of a sound: `{900, 200}` falls, `{0, 1, 0}` swells.
class Glide {
public:
    Glide(double steady) : points{steady} {}
    Glide(std::initializer_list<double> list) : points(list) {}

    /// `progress` runs from 0 to 1.
    double at(double progress) const;

private:
    std::vector<double> points;
};

/// One channel of samples. The shaping steps return the changed sound, so they chain.
class Sound {
public:
    explicit Sound(double seconds = 0) : samples(samplesIn(seconds)) {}

    /// Mixes a layer in, growing to hold it. The layer's ends are eased so that it cannot click.
    Sound& add(const Sound& layer, double start = 0, double level = 1);

    Sound shaped(const Glide& level) const;
    /// Dies away by a factor of e in every `time`.
    Sound decaying(double time) const;
    Sound faded(double fadeIn, double fadeOut) const;
    /// Dips the level by `depth`, `rate` times a second.
    Sound fluttering(const Glide& rate, double depth) const;

    Sound lowPass(const Glide& cutoff, double resonance = 0.7) const;
    Sound bandPass(const Glide& centre, double resonance) const;
    Sound highPass(const Glide& cutoff) const;

    /// Scales the peak to 1.
    Sound normalized() const;
    /// Normalizes and then rounds off the peaks, which adds grit and body.
    Sound driven(double amount) const;
    /// The echo of a room alone, lasting `time` beyond the sound. Rooms of different `size` suit left and right.
    Sound echo(double time, double size = 1) const;
    /// The sound together with that much of its echo.
    Sound inRoom(double level) const;

    std::vector<float> samples;
};

} // namespace assetgen::sound
