#pragma once

#include <string_view>

namespace engine {

// One piece of music and any number of effects, named by asset. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    // Starts from the beginning and loops.
    virtual void playMusic(std::string_view name) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(std::string_view name) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    virtual void setEffectVolume(float volume) = 0;
};

Audio& audio();

} // namespace engine
