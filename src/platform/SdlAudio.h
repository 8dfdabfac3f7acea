#pragma once

#include "engine/core/StringMap.h"
#include "engine/host/Audio.h"
#include "engine/host/Files.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// Plays through SDL2_mixer. With no sound device it stays silent.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(engine::Files& assets);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void playMusic(std::string_view name) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void playEffect(std::string_view name) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void setEffectVolume(float volume) override;

private:
    Mix_Chunk* effect(std::string_view name);

    engine::Files& files;
    bool open;
    engine::StringMap<Mix_Chunk*> effects;
    std::string musicFile; // The music is decoded from here while it plays.
    _Mix_Music* music = nullptr;
};

} // namespace platform
