#pragma once

#include "assetgen/catalog/Catalog.h"
#include "assetgen/sound/Sound.h"

// The game plays effects at a tenth of their level and music at seven tenths, 17 decibels apart. The files make up
// for it: effects are as loud as they can cleanly be and the music is quiet.
namespace assetgen::sound {

/// Decibels below full scale, of an effect's loudest moment.
enum class Loudness { Faint = -19, Soft = -13, Normal = -10, Loud = -8 };

struct Effect {
    const char* name;
    double seconds;
    Loudness loudness;
    std::function<Sound()> make;
};

/// Lists "sound/<name>.wav", cut to its length and brought to its loudness.
void addEffect(Catalog& catalog, const Effect& effect);

struct Stereo {
    Sound left;
    Sound right;
};

void writeMusic(const std::filesystem::path& path, const Stereo& music);

} // namespace assetgen::sound
