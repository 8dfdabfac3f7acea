/*
 * Notes which music and effects were asked for, without playing them, and reports names that have
 * no asset. An effect is counted even when its file is missing.
 */
#include "platform/headless/Recorders.h"

#include "platform/DesktopFiles.h"

namespace platform {

void RecordingAudio::playMusic(std::string_view name) {
    check(name);
    music = name;
    musicPaused = false;
}

void RecordingAudio::playEffect(std::string_view name) {
    auto entry = effects.find(name);
    if (entry == effects.end()) {
        // Checked at the first play only, so a missing effect is reported once however often it is
        // played.
        check(name);
        entry = effects.emplace(name, 0).first;
    }
    ++entry->second;
}

int RecordingAudio::timesPlayed(std::string_view effect) const {
    const auto entry = effects.find(effect);
    return entry == effects.end() ? 0 : entry->second;
}

int RecordingAudio::effectsPlayed() const {
    int total = 0;
    for (const auto& [name, times] : effects)
        total += times;
    return total;
}

void RecordingAudio::check(std::string_view name) const {
    if (!files.hasAsset(name))
        engine::reportMissing(name);
}

} // namespace platform
