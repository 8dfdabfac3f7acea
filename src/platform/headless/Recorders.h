#pragma once

#include "engine/host/Audio.h"
#include "engine/host/Device.h"
#include "engine/host/Java.h"
#include "engine/host/Log.h"

#include <map>

// Services that keep what they are asked to do, for the driver, tests and benchmarks to look at.
namespace platform {

class DesktopFiles;

// Reports sounds that have no file, as a real mixer would.
class RecordingAudio : public engine::Audio {
public:
    explicit RecordingAudio(const DesktopFiles& assets) : files(assets) {}

    void playMusic(std::string_view name) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(std::string_view name) override;
    void pauseEffects() override { effectsPaused = true; }
    void resumeEffects() override { effectsPaused = false; }
    void setEffectVolume(float volume) override { effectVolume = volume; }

    int timesPlayed(std::string_view effect) const;
    int effectsPlayed() const;

    std::string music;
    std::map<std::string, int, std::less<>> effects;
    float musicVolume = 1;
    float effectVolume = 1;
    bool musicPaused = false;
    bool effectsPaused = false;

private:
    void check(std::string_view name) const;

    const DesktopFiles& files;
};

// Its clock moves only when it is told to.
class VirtualDevice : public engine::Device {
public:
    std::string language() override { return languageCode; }
    std::int64_t now() override { return startTime + static_cast<std::int64_t>(elapsed); }
    std::uint32_t randomSeed() override { return seed; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void keepScreenOn(bool on) override { screenKeptOn = on; }

    std::string languageCode = "en";
    std::int64_t startTime = 1767268800; // Noon UTC on 1 January 2026.
    double elapsed = 0;
    std::uint32_t seed = 1;
    std::vector<std::string> openedUrls;
    bool screenKeptOn = false;
};

class RecordingJava : public engine::JavaHost {
public:
    std::optional<bool> callStatic(const engine::JavaCall& call) override {
        calls.push_back(call);
        return answer;
    }

    std::vector<engine::JavaCall> calls;
    std::optional<bool> answer; // Nothing, as with no Java host.
};

class RecordingLog : public engine::Log {
public:
    void debug(std::string_view /*tag*/, std::string_view /*line*/) override {}
    void error(std::string_view line) override { errors.emplace_back(line); }
    void missing(std::string_view what) override { absences.emplace_back(what); }

    std::vector<std::string> errors;
    std::vector<std::string> absences;
};

} // namespace platform
