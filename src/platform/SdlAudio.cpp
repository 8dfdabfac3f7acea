/*
 * Plays one piece of music and up to 32 overlapping effects through SDL2_mixer. The device is
 * opened once, in the constructor, and if that fails the other calls do nothing. Effects are
 * decoded whole at their first use and kept until the destructor, while music is read from
 * musicFile as it plays, so that string must stay untouched until the music is freed.
 */
#include "platform/SdlAudio.h"

#include "engine/core/Saturate.h"
#include "engine/host/Log.h"
#include "platform/HushedLibraries.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <utility>

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

bool openDevice() {
    const HushedLibraries hushed;
    return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

int mixerVolume(float volume) {
    return engine::saturate(volume * MIX_MAX_VOLUME + 0.5f);
}

// An effect that was paused and never resumed keeps its voice, so waiting for a free one could end in lasting silence.
int nextVoice() {
    const int idle = Mix_GroupAvailable(kEveryVoice);
    // With all 32 voices taken, the effect that started first is cut off for the new one.
    return idle >= 0 ? idle : Mix_GroupOldest(kEveryVoice);
}

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

SdlAudio::SdlAudio(engine::Files& assets) : files(assets), open(openDevice()) {
    if (open)
        Mix_AllocateChannels(kVoices);
}

SdlAudio::~SdlAudio() {
    if (!open)
        return;
    SdlAudio::stopMusic();
    for (const auto& [name, chunk] : effects)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    // Mix_OpenAudio starts SDL's audio subsystem if it is not running, and Mix_CloseAudio leaves
    // it up, so it is stopped separately.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(std::string_view name) {
    if (!open)
        return;
    // Comes before musicFile is replaced, as the old music still reads from it.
    stopMusic();
    musicFile = files.readAsset(name).value_or("");
    music = musicFile.empty() ? nullptr : Mix_LoadMUS_RW(streamOf(musicFile), SDL_TRUE);
    if (!music || Mix_PlayMusic(music, kForever) != 0)
        engine::reportMissing(name);
}

void SdlAudio::stopMusic() {
    if (music)
        Mix_FreeMusic(std::exchange(music, nullptr));
}

void SdlAudio::pauseMusic() {
    if (open)
        Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open)
        Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (open)
        Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlAudio::effect(std::string_view name) {
    auto entry = effects.find(name);
    if (entry == effects.end()) {
        const std::optional<std::string> bytes = files.readAsset(name);
        // A failed load is stored as null, so a missing effect is looked up and reported once, not
        // at each play. The bytes may go afterwards, since the chunk holds its own decoded
        // samples.
        entry = effects.emplace(name, bytes ? Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE) : nullptr).first;
        if (!entry->second)
            engine::reportMissing(name);
    }
    return entry->second;
}

void SdlAudio::playEffect(std::string_view name) {
    if (Mix_Chunk* chunk = open ? effect(name) : nullptr)
        Mix_PlayChannel(nextVoice(), chunk, 0);
}

void SdlAudio::pauseEffects() {
    if (open)
        Mix_Pause(kEveryVoice);
}

void SdlAudio::resumeEffects() {
    if (open)
        Mix_Resume(kEveryVoice);
}

void SdlAudio::setEffectVolume(float volume) {
    if (open)
        Mix_Volume(kEveryVoice, mixerVolume(volume));
}

} // namespace platform
