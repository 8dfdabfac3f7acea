/*
 * Decodes the sound assets with libsndfile and measures the bare samples instead of playing them.
 * channelsOf splits a file into one list of samples per channel, peakOf and levelOf measure a
 * stretch of such a list, and clicksIn and breaksOff compare those measures over short windows.
 * Effects are judged on their own, music also across the point where its end meets its beginning.
 */
#include "AssetFiles.h"

#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace {

using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
constexpr int kMillisecond = kSampleRate / 1000;
constexpr float kClipping = 0.98F;

std::vector<Samples> channelsOf(const std::filesystem::path& path) {
    SndfileHandle file(path.c_str());
    if (file.frames() == 0 || file.samplerate() != kSampleRate)
        throw std::runtime_error("cannot use " + path.string());
    Samples interleaved(file.frames() * file.channels());
    // The read may deliver fewer samples than the frame count promised; the unread tail would
    // otherwise stay as zeros and pass for silence.
    interleaved.resize(file.read(interleaved.data(), std::ssize(interleaved)));
    std::vector<Samples> channels(file.channels());
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        channels[i % channels.size()].push_back(interleaved[i]);
    return channels;
}

float peakOf(std::span<const float> samples) {
    // The span must not be empty, as it would have no extremes. Samples from -0.7 to 0.5 give a
    // peak of 0.7.
    const auto extremes = std::ranges::minmax(samples);
    return std::max(-extremes.min, extremes.max);
}

double levelOf(std::span<const float> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// A click is a step between two samples that is audible beside the peak and far larger than the steps round it.
int clicksIn(const Samples& samples) {
    constexpr int kNeighbours = 10 * kMillisecond;
    constexpr double kStandsOut = 10;
    const float audible = peakOf(samples) / 20;

    // Zeros before and after the steps let the window below fit round the first and last samples
    // too.
    Samples steps(samples.size() + 2 * kNeighbours);
    std::adjacent_difference(samples.begin(), samples.end(), steps.begin() + kNeighbours);
    int clicks = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float step = std::abs(steps[i + kNeighbours]);
        // Step i lies at i + kNeighbours, the middle of the 880 steps that start at i. A lone step
        // in silence has a level there of about a thirtieth of itself, so it stands out more than
        // tenfold.
        clicks += step > audible && step > kStandsOut * levelOf(std::span(steps).subspan(i, 2 * kNeighbours));
    }
    return clicks;
}

/// Whether the sound ever drops from loud to nothing at once, instead of dying away.
bool breaksOff(std::span<const float> samples) {
    constexpr int kMoment = 2 * kMillisecond;
    constexpr float kDrop = 100;
    const float loud = peakOf(samples) / 10;
    // Two adjoining windows of 88 samples move on by 22 at a time. A sound shorter than 176
    // samples is never compared.
    for (std::size_t at = kMoment; at + kMoment <= samples.size(); at += kMoment / 4) {
        const float before = peakOf(samples.subspan(at - kMoment, kMoment));
        if (before > loud && before > kDrop * peakOf(samples.subspan(at, kMoment)))
            return true;
    }
    return false;
}

TEST(Sounds, EffectsAreAudibleAndNeitherClipNorClick) {
    constexpr float kFaintest = 0.2F;
    constexpr float kAtRest = 0.002F;
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("sound"))) {
        if (entry.path().extension() != ".wav")
            continue;
        SCOPED_TRACE(entry.path().filename());
        const Samples samples = channelsOf(entry.path()).front();
        EXPECT_GT(peakOf(samples), kFaintest);
        EXPECT_LT(peakOf(samples), kClipping);
        EXPECT_NEAR(samples.front(), 0, kAtRest);
        EXPECT_NEAR(samples.back(), 0, kAtRest);
        EXPECT_EQ(clicksIn(samples), 0);
        EXPECT_FALSE(breaksOff(samples));
        ++effects;
    }
    EXPECT_GT(effects, 0);
}

TEST(Sounds, MusicLoopsWithoutAGapOrAClick) {
    constexpr int kShortestPiece = 45 * kSampleRate;
    constexpr int kMoment = 10 * kMillisecond;
    constexpr int kSeam = 50 * kMoment;
    for (const char* name : {"sound/bgm_intro.mp3", "sound/bgm_battle.mp3"}) {
        SCOPED_TRACE(name);
        for (const Samples& samples : channelsOf(assetPath(name))) {
            ASSERT_GE(samples.size(), kShortestPiece);
            const double level = levelOf(samples);
            EXPECT_GT(level, 0.01);
            EXPECT_LT(peakOf(samples), kClipping);

            Samples looped = samples;
            // Half a second of the beginning follows the end, so that the join is scanned for
            // clicks like the rest.
            looped.insert(looped.end(), samples.begin(), samples.begin() + kSeam);
            EXPECT_EQ(clicksIn(looped), 0);

            // Half a second on either side of the join, which the loop cuts into 100 windows.
            const std::span seam = std::span(looped).last(2 * kSeam);
            for (int start = 0; start < 2 * kSeam; start += kMoment)
                EXPECT_GT(levelOf(seam.subspan(start, kMoment)), level / 10) << "a gap at the seam";
        }
    }
}

} // namespace
