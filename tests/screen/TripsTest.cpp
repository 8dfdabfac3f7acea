#include "ScreenTest.h"
#include "state/FileOperation.h"
#include "state/LocalTime.h"

namespace game {
namespace {

// A way out of the battle and back in gives and takes only what a new screen gives: an enemy felled in its reel stays
// beaten, and the bless and the boss's time are what they were.
class TripsTest : public ScreenTest {
protected:
    enum class Way { ToTheTitle, IntoTheDungeon, OutOfTheDungeon, ARestart };

    void takeAndComeBack(Way way) {
        switch (way) {
        case Way::ToTheTitle: battle().goToTitle(); break;
        case Way::IntoTheDungeon:
            user().addCrystal(user().getDungeonCost());
            ASSERT_TRUE(battle().enterDungeonScene());
            break;
        case Way::OutOfTheDungeon: battle().sceneEndProcess(); break;
        case Way::ARestart:
            user().saveGame();
            restartGame();
            break;
        }
        run(kFadeTime);
        if (way == Way::ToTheTitle || way == Way::ARestart)
            enterBattle();
    }

    // One tap fells every enemy on the field; each reels for a moment before it falls.
    void fellTheWave() {
        for (Unit* enemy : board().enemies)
            enemy->hp = 1;
        board().touchBeganCheck({});
        ASSERT_EQ(board().getAliveEnemyCount(), 0);
        ASSERT_TRUE(std::ranges::any_of(board().enemies, BattleBoard::isFelled));
    }
};

// The door that shines is the player's until its fee is paid: its offer closed, the title, or a restart in the twenty
// minutes after its hour all find it open, and only entering closes it.
TEST_F(TripsTest, AnOpeningIsThePlayersUntilItsFeeIsPaidWhicheverWayTheyLeave) {
    const auto doorShines = [this] {
        run(2);
        return isOnScreen(battle().dungeonButton) && battle().dungeonButton->isEnabled();
    };
    const auto restartAt = [this](const char* time) {
        user().saveGame();
        restartGame();
        user();
        answerTime(std::string("2026-06-15 ") + time);
        enterBattle();
    };
    settings().setInt("dungeonOpenSec", 24);
    user().crystal = 1000;
    restartAt("05:05:00");
    ASSERT_TRUE(doorShines());

    press(battle().dungeonButton);
    ASSERT_NE(battle().currentPopup, nullptr);
    EXPECT_FALSE(doorShines()) << "it rests while its offer is open";
    tap(director().getDesignSize().centre() + Vec2{220, 225}); // The offer's close button.
    EXPECT_EQ(battle().currentPopup, nullptr);
    EXPECT_TRUE(doorShines()) << "its offer closed";
    takeAndComeBack(Way::ToTheTitle);
    EXPECT_TRUE(doorShines()) << "the title";
    restartAt("05:10:00");
    EXPECT_TRUE(doorShines()) << "a restart in its twenty minutes";

    press(battle().dungeonButton);
    run(kSlideTime);
    pressInPopup(text::kDungeonEnter);
    run(kFadeTime);
    ASSERT_TRUE(user().dungeonMode());
    EXPECT_EQ(user().crystal, 1000 - user().getDungeonCost());
    takeAndComeBack(Way::OutOfTheDungeon);
    EXPECT_FALSE(doorShines()) << "once its fee is paid";
    restartAt("05:15:00");
    EXPECT_FALSE(doorShines()) << "nor after a restart";
    EXPECT_EQ(user().getDungeonCountdown(), 10800 - 15 * kMinute - 2);
}

TEST_F(TripsTest, ABossFelledInItsReelIsBeatenWhicheverWayTheBattleIsLeft) {
    for (const Way way : {Way::ToTheTitle, Way::IntoTheDungeon}) {
        SCOPED_TRACE(static_cast<int>(way));
        user().resetData();
        user().tutorialStep = kTutorialOver;
        user().stage = 25;
        user().wave = kBossWave;
        enterBattle();
        const int bossesKilled = user().getAchieveValue(kAchieveBossesKilled);
        const int bosses = board().getAliveEnemyCount();
        fellTheWave();
        takeAndComeBack(way);

        EXPECT_EQ(user().stage, 26);
        EXPECT_EQ(user().wave, 1);
        EXPECT_EQ(user().getAchieveValue(kAchieveBossesKilled), bossesKilled + bosses);
        // The boss of stage 25's boss wave drops ten coins of 10,360 war funds and four orbs of 28, with no cube or
        // bless to add.
        constexpr double kFundsPerBoss = 103'600;
        constexpr double kOrbsPerBoss = 112;
        EXPECT_EQ(user().warFunds, kFundsPerBoss * bosses);
        EXPECT_EQ(user().orbs, kOrbsPerBoss * bosses);
        if (way == Way::IntoTheDungeon) {
            const SaveRecord saved = savedRecord();
            EXPECT_EQ(saved.stage, 26);
            EXPECT_EQ(saved.wave, 1);
            EXPECT_EQ(saved.warFunds, user().warFunds);
        }
    }
}

TEST_F(TripsTest, AMonsterFelledInItsReelCountsAndItsWaveEnds) {
    user().stage = 4;
    user().wave = 3;
    enterBattle();
    const int killed = user().getAchieveValue(kAchieveMonstersKilled);
    const int felled = board().getAliveEnemyCount();
    fellTheWave();
    takeAndComeBack(Way::ToTheTitle);
    EXPECT_EQ(user().wave, 4);
    EXPECT_EQ(user().getAchieveValue(kAchieveMonstersKilled), killed + felled);
}

// Farming after the boss got away: the button that calls the boss back spares nothing that has already fallen.
TEST_F(TripsTest, AMonsterFelledInItsReelDropsItsLootThoughTheBossIsCalledBack) {
    user().wave = kBossWave;
    enterBattle();
    press(battle().bossExitButton);
    ASSERT_TRUE(battle().isBossSkipped);
    const int killed = user().getAchieveValue(kAchieveBossesKilled) + user().getAchieveValue(kAchieveMonstersKilled);
    const int felled = board().getAliveEnemyCount();
    fellTheWave();
    battle().bossExitCallback();

    EXPECT_FALSE(battle().isBossSkipped);
    EXPECT_EQ(std::ssize(board().coins), 10 * felled);
    EXPECT_EQ(std::ssize(board().orbs), 4 * felled);
    EXPECT_EQ(user().getAchieveValue(kAchieveBossesKilled) + user().getAchieveValue(kAchieveMonstersKilled),
              killed + felled);
    EXPECT_EQ(user().wave, kBossWave);
    EXPECT_GT(board().getAliveEnemyCount(), 0) << "the boss is back";
}

// The bless's minute comes with the fourth heart, and the boss's time follows the stage's rule, 30 s and 5 for each
// level of the cube, whenever the boss comes.
TEST_F(TripsTest, TheBlessAndTheBossTimeAreWhatTheyWereAfterATrip) {
    for (const Way way : {Way::ToTheTitle, Way::IntoTheDungeon, Way::OutOfTheDungeon, Way::ARestart}) {
        SCOPED_TRACE(static_cast<int>(way));
        user().resetData();
        user().tutorialStep = kTutorialOver;
        user().wave = kBossWave;
        user().cubes[kCubeBossTime].level = 4;
        user().hearts = kMaxHearts;
        user().setBlessTime(9);
        if (way == Way::OutOfTheDungeon)
            startDungeonTrip();
        enterBattle();
        if (way != Way::OutOfTheDungeon) {
            EXPECT_EQ(battle().bossTimeLeft, 50);
        }
        takeAndComeBack(way);

        EXPECT_EQ(user().hearts, kMaxHearts);
        EXPECT_EQ(user().getBlessTime(), 9);
        // A fade into a new scene lets it run a little first.
        EXPECT_NEAR(battle().bossTimeLeft, way == Way::IntoTheDungeon ? kDungeonSeconds : 50, kFadeTime);
        run(1);
        EXPECT_EQ(user().getBlessTime(), 8);
    }
}

TEST_F(TripsTest, TheFourthHeartStartsAMinuteOfBless) {
    user().hearts = 3;
    user().vipActive = false;
    EXPECT_TRUE(user().gainHeart());
    EXPECT_EQ(user().getBlessTime(), 60);
    user().setBlessTime(9);
    EXPECT_FALSE(user().gainHeart());
    EXPECT_EQ(user().getBlessTime(), 9) << "a fifth heart is no heart";
    EXPECT_EQ(user().fillHearts(), 0);
    EXPECT_EQ(user().getBlessTime(), 60) << "the shop's bless is a minute bought";

    // A fourth heart that came while VIP days held the bless at nothing still has its minute to come.
    user().setBlessTime(0);
    enterBattle();
    EXPECT_EQ(user().getBlessTime(), 60);
}

} // namespace
} // namespace game
