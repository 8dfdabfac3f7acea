/*
 * Checks what a player hears and sees in a fight: how many hit sounds start close together, how
 * long an effect stays on the board and how amounts are written. The first two act on the
 * fixture's board, move the clock on with run() and then read the recorded sounds or the sprite.
 * The number tests call convertNumber on the class and need no board.
 */
#include "BoardTest.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace game {
namespace {

using FeedbackTest = BoardTest;

TEST_F(FeedbackTest, AtMostThreeSoundsStartInAWindow) {
    Unit* enemy = spawnDummies();
    // Five hits with no frame between them start three sounds. A quarter of a second later a hit
    // is heard again, which takes the count from 3 to 4.
    for (int hit = 0; hit < 5; ++hit)
        board->tapDamageProcess(enemy);
    EXPECT_EQ(machine.audio.effectsPlayed(), 3);
    run(0.25f);
    board->tapDamageProcess(enemy);
    EXPECT_EQ(machine.audio.effectsPlayed(), 4);
}

TEST_F(FeedbackTest, AnEffectLastsForItsFramesAndRepeatsAtTheTimeScale) {
    const struct {
        Effect effect;
        int repeats;
        float timeScale;
        float seconds;
    } cases[] = {{Effect::TapMark, 1, 1, 0.2f},
                 {Effect::HitSpark, 1, 1, 0.32f},
                 {Effect::Smoke, 1, 2, 1.28f},
                 {Effect::MagicCircle, 2, 1, 1.92f}};
    for (const auto& play : cases) {
        data().battleSpeed = play.timeScale;
        const Handle<Sprite> sprite = board->drawEffect(play.effect, {}, 1, {.repeats = play.repeats});
        // Looks 0.03 s before the expected end and 0.05 s after it: at 0.17 s and 0.25 s for the
        // tap mark. The handle keeps the sprite alive, so its parent can still be asked for once
        // the board has dropped it.
        run(play.seconds - 0.03f);
        EXPECT_TRUE(sprite->getParent()) << play.seconds;
        run(0.08f);
        EXPECT_FALSE(sprite->getParent()) << play.seconds;
    }
}

TEST(NumberFormatTest, CutsLargeNumbersToTwoDecimals) {
    // Under 1000 a half rounds to the even side: 2.5 gives 2, 999.5 gives 1000. Above that
    // decimals are cut, so 12345 is 12.34K, yet 1999.9999999 is close enough to count as 2.00K.
    // Negative numbers are not shortened.
    const std::pair<double, std::string_view> cases[] = {{0, "0"},
                                                         {2.5, "2"},
                                                         {999.4, "999"},
                                                         {999.5, "1000"},
                                                         {1000, "1K"},
                                                         {1234, "1.23K"},
                                                         {1500, "1.50K"},
                                                         {1999.99, "1.99K"},
                                                         {1999.9999999, "2.00K"},
                                                         {12345, "12.34K"},
                                                         {999999, "999.99K"},
                                                         {1e6, "1M"},
                                                         {2.5e6, "2.50M"},
                                                         {987654321, "987.65M"},
                                                         {1e9, "1G"},
                                                         {1.23456789e12, "1.23T"},
                                                         {5e15, "5000T"},
                                                         {-1234, "-1234"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(BattleBoard::convertNumber(value), shown);
}

// Beyond what any purse holds, a number stops at ten million T either way; not a number reads as nothing.
TEST(NumberFormatTest, AnyDoubleReadsAsANumberOfBoundedWidth) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The bound is 1e19, that is 1e7 times 1e12, hence 10000000T. A NaN with its sign bit set must
    // not gain a minus.
    const std::pair<double, std::string_view> cases[] = {{9.99e18, "9990000T"},
                                                         {1e19, "10000000T"},
                                                         {1e300, "10000000T"},
                                                         {DBL_MAX, "10000000T"},
                                                         {kInfinity, "10000000T"},
                                                         {-1e300, "-10000000000000000000"},
                                                         {-kInfinity, "-10000000000000000000"},
                                                         {std::nan(""), "0"},
                                                         {-std::nan(""), "0"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(BattleBoard::convertNumber(value), shown) << value;
}

} // namespace
} // namespace game
