/*
 * Works the options box of a running battle, by taps and by direct calls to its callbacks, then
 * checks the audio machine, the settings, the scene or the save file. The fixture enters the
 * battle in its constructor, so a test begins with the screen already built. Tests that need the
 * box at rest call open(), which waits out the slide.
 */
#include "ScreenTest.h"
#include "screen/panels/OptionLayer.h"
#include "state/Sounds.h"

namespace game {
namespace {

class Options : public ScreenTest {
protected:
    Options() { enterBattle(); }

    OptionLayer& options() const { return *battle().optionLayer; }

    void open() {
        press(battle().settingButton);
        run(kSlideTime);
    }

    const Node* caption(int textId) const { return findText(options(), localText(textId)); }
};

TEST_F(Options, MusicThatWasPausedInTheBackgroundComesBackWithItsSwitch) {
    open();
    options().changeBGMCallback();
    EXPECT_EQ(machine.audio.musicVolume, 0);
    // Silent and paused are separate states, so the switch must bring back the volume and also
    // resume the music.
    machine.audio.pauseMusic();

    options().changeBGMCallback();
    EXPECT_EQ(machine.audio.musicVolume, data().bgmVolume);
    EXPECT_FALSE(machine.audio.musicPaused);
}

TEST_F(Options, OnlySwitchingEffectsOnClicks) {
    options().changeSECallback();
    EXPECT_EQ(machine.audio.timesPlayed(kClickSound), 0);
    options().changeSECallback();
    EXPECT_EQ(machine.audio.timesPlayed(kClickSound), 1);
}

TEST_F(Options, AFingerRestingOnPauseCannotFreezeAWindowOverIt) {
    const std::function<void()> coverings[] = {[&] { options().showOptionPop(true); }, [&] { pressBack(); }};
    for (const auto& cover : coverings) {
        const Vec2 pause = battle().pauseToggle->centreOnScreen();
        // The finger goes down before the window covers the button and lifts after, so the release
        // must not count as a press of pause.
        events().touchBegan(1, pause);
        cover();
        events().touchEnded(1, pause);
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(battle().pauseToggle->getSelectedIndex(), 0);
        run(kSlideTime);
        pressBack();
        run(kSlideTime);
    }
}

TEST_F(Options, ABoxThatIsLeavingOpensNoWindow) {
    open();
    const Vec2 button = caption(text::kGoToTitle)->centreOnScreen();
    events().touchBegan(1, button);
    // Only one frame passes here, so the box is still on its way out when the finger lifts.
    pressBack();
    events().touchEnded(1, button);
    EXPECT_EQ(options().currentPop, nullptr);
}

TEST_F(Options, TheWayToTheTitleSavesNothing) {
    user().saveGame();
    const SaveRecord saved = savedRecord();
    // These funds exist only in memory, so a save on the way out would make the record differ.
    user().warFunds += 1000;
    open();
    press(caption(text::kGoToTitle));
    run(kSlideTime);
    press(caption(text::kOk));
    run(1.1f);
    EXPECT_EQ(scene().name, "title");
    EXPECT_EQ(savedRecord(), saved);
}

TEST_F(Options, ConfirmingAfterCancellingChangesNothing) {
    open();
    press(caption(text::kLanguageNames[kEnglish]));
    run(kSlideTime);
    press(caption(text::kLanguageNames[kKorean]));
    press(caption(text::kCancel));
    press(caption(text::kOk));
    EXPECT_EQ(data().localType, kEnglish);
}

} // namespace
} // namespace game
