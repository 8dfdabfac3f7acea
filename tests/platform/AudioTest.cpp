/*
 * Plays through a real SdlAudio into a raw file and judges the sound by the loudest 16-bit sample
 * found there. Each peakAfter call picks the driver through the environment, which has to happen
 * before SdlAudio is made, runs the given calls on it and reads the file once it is destroyed. The
 * last test names an unknown driver instead and expects the error log to stay empty.
 */
#include "platform/SdlAudio.h"

#include "support/EngineTest.h"

#include <thread>

namespace platform {
namespace {

// SDL's "disk" driver plays into a file, which stands in for the loudspeaker.
class Mixer : public support::EngineTest {
protected:
    ~Mixer() override { unsetenv("SDL_AUDIODRIVER"); }

    // The loudest sample among the quarter of a megabyte that is played after `start`.
    int peakAfter(const std::function<void(engine::Audio&)>& start) {
        constexpr std::uintmax_t kEnough = 1 << 18;
        const std::string speaker = dataFolder.path() / "speaker.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        {
            SdlAudio audio(machine.files);
            start(audio);
            // Measured after start, so that what was written earlier does not count towards the
            // 262144 bytes to wait for.
            const std::uintmax_t goal = std::filesystem::file_size(speaker) + kEnough;
            while (std::filesystem::file_size(speaker) < goal)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string bytes = machine.files.read(speaker).bytes;
        int peak = 0;
        // Joins two bytes, the low one first, into a signed sample: 0x34 0xFF gives -1 * 256 + 52
        // = -204, so 204 counts. The bound leaves out an odd last byte.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            peak = std::max(peak, std::abs(bytes[i + 1] * 256 + static_cast<std::uint8_t>(bytes[i])));
        return peak;
    }
};

TEST_F(Mixer, MusicAndEffectsAreHeardAtTheVolumesSetBeforeThem) {
    const auto music = [](float volume) {
        return [volume](engine::Audio& audio) {
            audio.setMusicVolume(volume);
            audio.playMusic("sound/bgm_battle.mp3");
        };
    };
    const auto effect = [](float volume) {
        return [volume](engine::Audio& audio) {
            audio.setEffectVolume(volume);
            audio.playEffect("sound/se_levelUp.wav");
        };
    };
    EXPECT_GT(peakAfter(music(0.7f)), 500);
    EXPECT_EQ(peakAfter(music(0)), 0);
    EXPECT_NEAR(peakAfter(effect(0.1f)), peakAfter(effect(1)) * 0.1, 100);
}

TEST_F(Mixer, EffectsThatStayPausedDoNotSilenceNewOnes) {
    const auto playAfterManyPauses = [](engine::Audio& audio) {
        audio.setEffectVolume(0);
        for (int pause = 0; pause < 100; ++pause) {
            audio.playEffect("sound/se_levelUp.wav");
            audio.pauseEffects();
        }
        // The paused effects were started at volume 0, so a peak above 500 has to come from the
        // one effect that follows.
        audio.setEffectVolume(1);
        audio.playEffect("sound/se_levelUp.wav");
    };
    EXPECT_GT(peakAfter(playAfterManyPauses), 500);
}

TEST_F(Mixer, NoSoundDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlAudio audio(machine.files);
    audio.playMusic("sound/bgm_battle.mp3");
    audio.playEffect("sound/se_levelUp.wav");
    audio.pauseEffects();
    audio.stopMusic();
    EXPECT_TRUE(machine.log.errors.empty());
}

} // namespace
} // namespace platform
