/*
 * Drives the dragon panel of the battle screen with taps, the back key and passing time, then
 * reads the result from the board, the sounds and the panel's labels. A test writes the dragon's
 * record first and enters the battle after, so the screen is built from that state. The switch
 * only takes the dragon off the board once the panel closes, so most tests flip, close and then
 * look.
 */
#include "ScreenTest.h"
#include "engine/core/KeyValueStore.h"
#include "screen/panels/DragonInfoLayer.h"
#include "state/Sounds.h"

namespace game {
namespace {

class DragonPanel : public ScreenTest {
protected:
    static DragonSlot& dragon() { return user().dragons[0]; }
    static int maxHp() { return user().getAirPlaneHP(kRedDragonFlyer); }
    bool isFighting() const { return board().getDragonFromIndex(kRedDragonFlyer) != nullptr; }

    // The switch is tapped at a fixed offset from the centre of the design area, so the panel must
    // have finished sliding in before the tap.
    void flipSwitch() {
        press(battle().dragonButton);
        run(kSlideTime);
        tap(director().getDesignSize().centre() + Vec2{160, 110});
    }
    void close() { tap(director().getDesignSize().centre() + Vec2{220, 225}); }
};

TEST_F(DragonPanel, ADragonSwitchedOffLeavesWhenThePanelClosesAndThenHeals) {
    dragon() = {.level = 1, .hp = 100};
    enterBattle();
    flipSwitch();
    EXPECT_TRUE(isFighting());
    close();
    EXPECT_FALSE(isFighting());

    // Healing runs at 10 hit points a second: 15 short becomes 5 short, and the next second stops
    // at the maximum instead of passing it.
    dragon().hp = maxHp() - 15;
    run(1);
    EXPECT_NEAR(dragon().hp, maxHp() - 5, 1);
    run(1);
    EXPECT_EQ(dragon().hp, maxHp());
}

TEST_F(DragonPanel, TheBackKeyClosesThePanelAsItsButtonDoesBeforeAskingToLeave) {
    dragon() = {.level = 1, .hp = 100};
    enterBattle();
    flipSwitch();
    // Counted after the flip, so that only the click made by the back key is measured.
    const int clicks = machine.audio.timesPlayed(kClickSound);
    pressBack();
    EXPECT_FALSE(battle().dragonLayer->isShowPop);
    EXPECT_EQ(battle().currentPopup, nullptr);
    EXPECT_FALSE(isFighting());
    EXPECT_EQ(machine.audio.timesPlayed(kClickSound), clicks + 1);

    run(kSlideTime);
    pressBack();
    EXPECT_NE(battle().currentPopup, nullptr);
}

TEST_F(DragonPanel, AFallenDragonObeysItsSwitchAndIsRepairedInFullEitherWay) {
    for (const bool wasJoined : {true, false}) {
        SCOPED_TRACE(wasJoined);
        // The flip inverts this stored choice, so a dragon that had joined stays away after its
        // repair and one that had not flies out.
        settings().setBool("joinedDragon1", wasJoined);
        dragon() = {.level = 1, .hp = 0, .repairTimer = 20};
        enterBattle();
        flipSwitch();
        close();
        EXPECT_FALSE(isFighting());
        while (dragon().repairTimer > 0)
            runFrames(1);
        EXPECT_EQ(dragon().hp, maxHp());
        EXPECT_EQ(isFighting(), !wasJoined);
    }
}

TEST_F(DragonPanel, ADragonRepairedByALateServerReplyFliesBack) {
    // That is ten minutes in tenths of a second, and the test runs no such time, so the reply has
    // to end the repair.
    dragon() = {.level = 1, .hp = 0, .repairTimer = 6000};
    enterBattle();
    answerTime("2026-06-15 12:00:00");
    EXPECT_TRUE(isFighting());
}

TEST_F(DragonPanel, TheTitleIsOfOneSizeInEveryLanguage) {
    dragon() = {.level = 1, .hp = 100};
    for (const int language : {kEnglish, kKorean, kJapanese, kIndonesian, kThai}) {
        data().localType = data().prevLocalType = language;
        enterBattle();
        const auto* title = dynamic_cast<const Label*>(findText(*battle().dragonLayer, localText(text::kDragons)));
        ASSERT_NE(title, nullptr) << language;
        EXPECT_EQ(title->getFontSize(), 30) << language;
    }
}

TEST_F(DragonPanel, TheRepairTimeChangesItsUnitAboveTheLimits) {
    // Each limit still belongs to the smaller unit: 600 tenths read as 60.0 sec, while 601 are
    // 60.1 seconds and read as 1.0 min.
    const std::pair<int, std::string_view> cases[] = {
        {600, "60.0 sec"}, {601, "1.0 min"}, {36000, "60.0 min"}, {36001, "1.0 hour"}};
    dragon() = {.level = 1, .repairTimer = 100};
    enterBattle();
    for (const auto& [tenths, shown] : cases) {
        // The event takes one tenth off before it writes the label, hence the extra one.
        dragon().repairTimer = tenths + 1;
        battle().dragonLayer->cooltimeSecondEvent();
        EXPECT_TRUE(findText(*battle().dragonLayer, shown)) << shown;
    }
}

} // namespace
} // namespace game
