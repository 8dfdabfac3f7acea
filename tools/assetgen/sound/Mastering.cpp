/*
 * Brings finished sounds to their final level and writes them to disk, effects as 16-bit mono WAV
 * and music as stereo MP3. Effects are cut, filtered, faded, levelled by their loudest moment and
 * softly limited, in that order; music is levelled by its average. An effect is only synthesized
 * when the catalog calls the function that addEffect leaves with it. A failed write ends in an
 * exception.
 */
#include "assetgen/sound/Mastering.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace assetgen::sound {
namespace {

constexpr double kMusicDecibels = -33;
constexpr double kMp3Compression = 0.3;
constexpr float kCeiling = 0.92F;
constexpr double kLowestHeard = 35;
constexpr double kMoment = 0.05;
constexpr double kFadeIn = 0.001;
constexpr double kFadeOutShare = 0.25;

// Every 20 decibels are a factor of ten: -20 gives 0.1, and the -33 of the music about 0.022.
double levelOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// The root of the mean square. The samples must not be empty, since their number is the divisor.
double meanLevel(std::span<const float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

double loudestMoment(std::span<const float> samples) {
    // A sound shorter than 50 milliseconds is measured once, as a whole. Longer ones are measured
    // in windows that move on by an eighth of their length, so a short peak isn't split between
    // two of them.
    const std::size_t window = std::min(samplesIn(kMoment), samples.size());
    double loudest = 0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 8)
        loudest = std::max(loudest, meanLevel(samples.subspan(start, window)));
    return loudest;
}

Sound mastered(const Effect& effect) {
    Sound sound = effect.make();
    // Cuts a longer sound and fills a shorter one up with silence, so the file has exactly the
    // listed length.
    sound.samples.resize(samplesIn(effect.seconds));
    // The fade must follow the cut, or the sound would break off with a click. It takes the last
    // quarter: 0.1 of 0.4 seconds.
    sound = sound.highPass(kLowestHeard).faded(kFadeIn, effect.seconds * kFadeOutShare);
    // Measured after filter and fade, so the level holds for what is really heard.
    sound = sound.shaped(levelOf(static_cast<int>(effect.loudness)) / loudestMoment(sound.samples));
    // Quiet samples pass almost unchanged and loud ones bend towards the ceiling: 1.0 becomes
    // about 0.73, and nothing gets past 0.92.
    for (float& sample : sound.samples)
        sample = kCeiling * std::tanh(sample / kCeiling);
    return sound;
}

void writeSamples(SndfileHandle& file, const std::vector<float>& samples) {
    // Counts single samples, not frames, so a stereo file passes both channels interleaved.
    if (!file || file.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(fmt::format("cannot write a sound: {}", file.strError()));
}

} // namespace

void addEffect(Catalog& catalog, const Effect& effect) {
    // The effect is copied into the function, as the caller's table is gone by the time it may
    // run.
    catalog.file(fmt::format("sound/{}.wav", effect.name), [effect](const std::filesystem::path& path) {
        SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kSampleRate);
        writeSamples(file, mastered(effect).samples);
    });
}

void writeMusic(const std::filesystem::path& path, const Stereo& music) {
    Sound interleaved;
    // The left channel sets the length, so the right one must be at least as long.
    for (std::size_t i = 0; i < music.left.samples.size(); ++i)
        interleaved.samples.insert(interleaved.samples.end(), {music.left.samples[i], music.right.samples[i]});

    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, kSampleRate);
    double compression = kMp3Compression;
    // The encoder needs this setting before the first samples are written.
    file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    writeSamples(file, interleaved.shaped(levelOf(kMusicDecibels) / meanLevel(interleaved.samples)).samples);
}

} // namespace assetgen::sound
