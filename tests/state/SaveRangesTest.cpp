/*
 * Checks which save records the loader accepts, working on the 472 words of a record before they
 * are enciphered, and in the last test on the enciphered file too. The tests build a record, turn
 * it into words, change some of them and decode the result, which gives nothing when the loader
 * refuses it. The table of ranges covers single words, while other rules tie words together, such
 * as heroes to the hammer and waiting amounts to the seconds away, so a test that moves one word
 * may have to move its partners. Whatever loads is saved and loaded once more, and has to come
 * back equal.
 */
#include "StateTest.h"
#include "state/SaveCipher.h"
#include "state/SaveLayoutForTests.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <functional>

namespace game {
namespace {

using Words = std::array<std::int32_t, 472>;

Words wordsOf(const SaveRecord& record) {
    Words words{};
    const std::string bytes = encodeRecord(record);
    EXPECT_EQ(bytes.size(), sizeof words);
    std::memcpy(words.data(), bytes.data(), sizeof words);
    return words;
}

// Skips the cipher, so a test decides exactly which word is wrong.
std::optional<SaveRecord> decodeWords(const Words& words) {
    return decodeRecord({reinterpret_cast<const char*>(words.data()), sizeof words});
}

// What the game saves, it loads as it was, but for the two values that loading tidies.
void expectLoadsAgain(const SaveRecord& record) {
    // A blessTime of 75 comes back as 60, and a bestStage of 100 beside a stage of 2500 comes back
    // as 2500. Other fields have to match exactly.
    SaveRecord tidied = record;
    tidied.blessTime = std::min(record.blessTime, kMaxBlessTime);
    tidied.bestStage = std::max(record.bestStage, record.stage);
    const std::optional<SaveRecord> loaded = decodeWords(wordsOf(record));
    // A failure here leaves only this function, so the caller goes on to its next case.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, tidied);
}

// Nothing advances the two sealed goals.
std::vector<int> advancedAchievements() {
    std::vector<int> types;
    for (int type = 0; type < kAchievementCount; ++type) {
        // The loader refuses a sealed goal with any progress, so a record that filled these in
        // would not load.
        if (type != kAchieveSealedFirst && type != kAchieveSealedSecond)
            types.push_back(type);
    }
    return types;
}

// A player some weeks in: most kinds of value are neither zero nor at an edge.
SaveRecord typicalPlayer() {
    SaveRecord record;
    // Saved as two words, the billions and the rest: 12 and 345'678'901.
    record.warFunds = 12'345'678'901;
    record.orbs = 987'654;
    record.crystal = 340;
    record.airPlaneCount = 3;
    record.hearts = 2;
    record.hammerTime = 600;
    record.stage = 245;
    record.wave = 7;
    record.bestStage = 1210;
    record.dps = 15'000;
    record.maxDPS = 21'000;
    record.tutorialStep = 10;
    record.rebirthCount = 2;
    record.dungeonClearCount = 4;
    record.lastServerTime = 94'000'000;
    record.ticketExpireDate = 97'000'000;
    record.vipDays = 2;
    record.awayFunds = 20'480.75;
    record.awayOrbs = 163.5;
    // Five hours are 18'000 seconds, or 600 kills at one each half minute, so the funds above come
    // to about 34 a kill. Fewer seconds could make the same amounts too large to load.
    record.awaySeconds = 5 * 3600;
    for (int row = 0; row < 12; ++row)
        record.unitLevel[row] = row < 10 ? 400 - 30 * row : 0;
    // Has to be at least the highest hero, here row 0 at 400, or the loader refuses the record.
    record.unitLevel[kTapHammerRow] = 420;
    std::ranges::copy(std::array{1, 1, 0, 1, 0}, record.magicLevel.begin());
    for (int row = 0; row < 10; ++row)
        record.itemLevel[row] = {row * 7, row * 5, row * 11};
    record.chargeCount = {0, 1200, 3000, 10, 4, 10, 2999, 0, 0};
    for (const int type : advancedAchievements())
        record.achieve[type] = {.value = UserData::getAchieveGoalByLevel(type, type % 4) / 2, .level = type % 4};
    record.cubes = {{{3, 1}, {2, 0}, {5, 1}, {0, 0}, {1, 0}, {4, 1}, {2, 1}, {1, 0}}};
    record.dragons[0] = {.level = 2, .hp = 340'000, .repairTimer = 0};
    // A fallen dragon with 51'000 of its repair left, where a fall sets 216'000.
    record.dragons[1] = {.level = 1, .hp = 0, .repairTimer = 51'000};
    return record;
}

TEST(SaveRanges, RangesAreInOrderAndANewGameOrATypicalPlayerLoadsAgain) {
    const Words fresh = wordsOf({});
    for (std::size_t word = 0; word < checkedWordRangesForTests().size(); ++word) {
        SCOPED_TRACE(word);
        const WordRange range = checkedWordRangesForTests()[word];
        // A range the wrong way round would hold no value at all, and the tests at its edges would
        // mean nothing.
        EXPECT_LE(range.least, range.most);
        EXPECT_TRUE(range.holds(fresh[word]));
    }
    expectLoadsAgain({});
    expectLoadsAgain(typicalPlayer());
}

// Each amount is a double in two words, the low one first: funds in 371 and 372, orbs in 373 and
// 374. The high word holds the sign and exponent, so it is the one with a range to check, and the
// tests reach it by adding one.
constexpr std::size_t kAwayFundsWord = 371;
constexpr std::size_t kAwayOrbsWord = 373;
constexpr std::size_t kAwaySecondsWord = 375;

TEST(SaveRanges, EveryWordAtEitherEndOfItsRangeLoadsAgain) {
    // Each row takes five words from word 14 on: its level, its magic and three pieces of
    // equipment. The hammer's row is 26, so its level is word 14 + 5 * 26 = 144.
    constexpr std::size_t kHammerWord = 14 + 5 * kTapHammerRow;
    for (std::size_t word = 0; word < checkedWordRangesForTests().size(); ++word) {
        const WordRange range = checkedWordRangesForTests()[word];
        for (const int edge : {range.least, range.most}) {
            SCOPED_TRACE(testing::Message() << "word " << word << " = " << edge);
            Words words = wordsOf(typicalPlayer());
            // No hero stands above the hammer.
            if (word == kHammerWord) {
                // Lowers the heroes with the hammer. Left at 400, the first hero would have the
                // record refused for a reason other than the edge under test.
                for (int row = 0; row < kHeroCount; ++row)
                    words[14 + 5 * row] = std::min(words[14 + 5 * row], edge);
            } else if (word >= 14 && word < kHammerWord && (word - 14) % 5 == 0) {
                // Raises the hammer to a hero's upper edge, while at a low edge it keeps its 420.
                words[kHammerWord] = std::max(words[kHammerWord], edge);
            }
            // Nothing waits for no time away, and the most of an amount waits for two days.
            if (word == kAwaySecondsWord && edge == 0)
                std::fill_n(&words[kAwayFundsWord], 4, 0);
            else if (word == kAwayFundsWord + 1 || word == kAwayOrbsWord + 1)
                words[kAwaySecondsWord] = kMostAwaySeconds;
            // Written after its partners are settled, so the word under test holds the edge
            // whatever was done to them.
            words[word] = edge;
            const std::optional<SaveRecord> loaded = decodeWords(words);
            ASSERT_TRUE(loaded);
            // Starts from what was loaded, not from the words, since loading may already have
            // tidied them.
            expectLoadsAgain(*loaded);
        }
    }
}

TEST(SaveRanges, WhatOnlyLongPlayReachesLoadsAgain) {
    constexpr int kMost = INT_MAX;
    constexpr int kMagics = 11;
    constexpr int kChargesRunWhileAway = 9;
    SaveRecord record;
    // Doubles of this size are 256 apart, so this is 2'147'483'647 billion less 256. It is saved
    // as 2'147'483'646 and 999'999'744.
    record.warFunds = 2'147'483'646'999'999'744; // The largest amount below the top that a double holds exactly.
    record.orbs = kMost * 1e9;
    record.crystal = record.airPlaneCount = record.hammerTime = kMost;
    record.stage = record.bestStage = record.dps = record.maxDPS = kMost;
    record.rebirthCount = record.dungeonClearCount = record.vipDays = kMost;
    record.hearts = kMaxHearts;
    record.blessTime = kMaxBlessTime;
    record.wave = kBossWave;
    record.lastServerTime = INT_MIN;
    record.ticketExpireDate = kMost;
    record.awayFunds = kBestAwayFundsPerKill * kTwoDaysOfKills;
    record.awayOrbs = kBestAwayOrbsPerKill * kTwoDaysOfKills;
    // The most seconds are 172'800, which at half a minute a kill make 5'760 kills. Both amounts
    // above stand at the limit for that time.
    record.awaySeconds = kMostAwaySeconds;
    for (int row = 0; row < kHeroCount; ++row) {
        record.unitLevel[row] = kMost;
        record.itemLevel[row] = {kMost, kMost, kMost};
    }
    record.unitLevel[kTapHammerRow] = kMost;
    std::fill_n(record.magicLevel.begin(), kMagics, 1);
    std::fill_n(record.chargeCount.begin(), kChargesRunWhileAway, kMost);
    // The value stays at the last goal although the level is one past it, as when the last level
    // is done. A value above that goal is refused.
    for (const int type : advancedAchievements())
        record.achieve[type] = {.value = UserData::getAchieveGoalByLevel(type, kAchievementLevels - 1),
                                .level = kAchievementLevels};
    std::fill_n(record.cubes.begin(), kCubeCount, CubeSlot{.level = kMaxCubeLevel, .upgraded = 1});
    std::fill_n(record.dragons.begin(), kDragonCount,
                DragonSlot{.level = kMost, .hp = kMost, .repairTimer = kDragonRepairTime});
    expectLoadsAgain(record);

    // Currencies beyond the largest word stop there, and load.
    record.warFunds = record.orbs = 1e30;
    const std::optional<SaveRecord> loaded = decodeWords(wordsOf(record));
    ASSERT_TRUE(loaded);
    EXPECT_GE(loaded->warFunds, kMost * 1e9);
    // The amount of 1e30 does not come back, so the comparison is with what was loaded in its
    // place.
    expectLoadsAgain(*loaded);
}

// Values that play writes at the edges of what it can, each stated without the table of ranges.
TEST(SaveRanges, WhatPlayWritesNearItsLimitsLoadsAgain) {
    // 1'999'999'999 is saved as 1 and 999'999'999, the largest remainder before the billions go
    // up. A repair of 216'000 is the longest that loads.
    const std::pair<const char*, std::function<void(SaveRecord&)>> cases[] = {
        {"a remainder of 999,999,999", [](SaveRecord& r) { r.warFunds = r.orbs = 1'999'999'999; }},
        {"a ticket that ended before 2016, by a clock put far back",
         [](SaveRecord& r) { r.ticketExpireDate = -5'000; }},
        {"a server time before 2016", [](SaveRecord& r) { r.lastServerTime = -86'400; }},
        {"heroes as high as the hammer",
         [](SaveRecord& r) { std::fill_n(r.unitLevel.begin(), kHeroCount, r.unitLevel[kTapHammerRow]); }},
        {"a dragon that has just fallen", [](SaveRecord& r) { r.dragons[2] = {.level = 3, .repairTimer = 216'000}; }},
        {"a reward of two days away that is worth the least offered",
         [](SaveRecord& r) {
             r.awayFunds = 10.5;
             r.awayOrbs = 0.25;
             r.awaySeconds = 48 * 3600;
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Made afresh for each case, so that one change does not carry over into the next.
        SaveRecord record = typicalPlayer();
        change(record);
        expectLoadsAgain(record);
    }
}

// A waiting amount grows only with the seconds away that it pays for, a kill each half minute at best, and no kill is
// worth more than the best of the stage table's first waves.
TEST(SaveRanges, NoMoreWaitsThanItsSecondsAwayPayAtTheBestRate) {
    constexpr double kTwoDaysOfFunds = kBestAwayFundsPerKill * kTwoDaysOfKills;
    constexpr double kTwoDaysOfOrbs = kBestAwayOrbsPerKill * kTwoDaysOfKills;
    // A hundred seconds are three and a third kills, and the limit counts the third instead of
    // rounding down to three. The amounts near the top of a double can overflow in arithmetic and
    // still have to be refused. With no seconds away, even 0.25 orbs are too much.
    const struct {
        double funds, orbs;
        int seconds;
        bool loads;
    } cases[] = {
        {0, 0, 0, true},
        {kTwoDaysOfFunds, kTwoDaysOfOrbs, kMostAwaySeconds, true},
        {kTwoDaysOfFunds + 200, 0, kMostAwaySeconds, false},
        {0, kTwoDaysOfOrbs + 1, kMostAwaySeconds, false},
        {1e300, 0, kMostAwaySeconds, false},
        {0, 1e300, kMostAwaySeconds, false},
        {1e308, 1e308, kMostAwaySeconds, false},
        {DBL_MAX, 0, kMostAwaySeconds, false},
        {kMostFirstWaveFunds * 100.0 / 30, kMostFirstWaveOrbs * 100.0 / 30 * 4, 100, true},
        {kMostFirstWaveFunds * 100.0 / 30 + 1, 0, 100, false},
        {0, kMostFirstWaveOrbs * 100.0 / 30 * 4 + 1, 100, false},
        {1e18, 0, 100, false},
        {10.5, 0, 0, false},
        {0, 0.25, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        SaveRecord record = typicalPlayer();
        record.awayFunds = each.funds;
        record.awayOrbs = each.orbs;
        record.awaySeconds = each.seconds;
        const std::optional<SaveRecord> loaded = decodeWords(wordsOf(record));
        EXPECT_EQ(loaded.has_value(), each.loads);
        if (loaded)
            expectLoadsAgain(*loaded);
    }
}

TEST(SaveRanges, AWordJustOutsideItsRangeIsDamaged) {
    std::vector<std::size_t> takingAnyWord;
    for (std::size_t word = 0; word < checkedWordRangesForTests().size(); ++word) {
        const WordRange range = checkedWordRangesForTests()[word];
        // A default range takes in every int, so such a word has no value outside it to try.
        if (range == WordRange{})
            takingAnyWord.push_back(word);
        // Held in 64 bits, because one below INT_MIN or one above INT_MAX does not fit an int.
        // Such values are skipped, as no word can hold them: a range from 0 to INT_MAX is tried
        // with -1 alone.
        for (const std::int64_t value : {std::int64_t{range.least} - 1, std::int64_t{range.most} + 1}) {
            if (value < INT_MIN || value > INT_MAX)
                continue;
            SCOPED_TRACE(testing::Message() << "word " << word << " = " << value);
            Words words = wordsOf(typicalPlayer());
            words[word] = static_cast<int>(value);
            EXPECT_FALSE(decodeWords(words));
        }
    }
    // The server's times, the unused flag, and the low words of the away reward's amounts.
    EXPECT_THAT(takingAnyWord, testing::ElementsAre(4, 11, 339, 371, 373));
}

// The cipher has no check value, so this is all that stands between a damaged file and a game played on its garbage.
TEST(SaveRanges, AFlippedBitIsRefusedOrLoadsAsARecordThatTheGameCouldHave) {
    constexpr std::string_view kKey = "flipped";
    const SaveRecord typical = typicalPlayer();
    const std::string plain = encodeRecord(typical);
    const std::string file = SaveCipher(kKey).encodebinary(plain).value();
    // A flip in the file garbles its block of four words. Those after the checked words hold nothing.
    const std::size_t checkedBlocks =
        (checkedWordRangesForTests().size() * 4 + SaveCipher::kBlockSize - 1) / SaveCipher::kBlockSize;
    // Rounded up to whole blocks, because a flip garbles all of its block. With word 375 the last
    // one checked, 376 words are 1'504 bytes or 94 blocks, and the first idle bit is 12'032.
    const std::size_t firstIdleBit = 8 * SaveCipher::kBlockSize * checkedBlocks;

    const auto flip = [](std::string bytes, std::size_t bit) {
        // Bit 12, for example, is in byte 1 under the mask 16. The bytes come in by value, so the
        // caller's copy stays whole for the next flip.
        bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
        return bytes;
    };
    // What loads is a game that the game can carry on: the save that it writes of it loads again as the same.
    const auto expectPlayable = [](const SaveRecord& record, std::size_t bit) {
        SCOPED_TRACE(testing::Message() << "bit " << bit);
        expectLoadsAgain(record);
    };

    int plainLoads = 0;
    // Without the cipher a flip alters one word by one power of two, which tries the ranges and
    // the rules between words with near misses.
    for (std::size_t bit = 0; bit < 8 * checkedWordRangesForTests().size() * 4; ++bit) {
        if (const std::optional<SaveRecord> record = decodeRecord(flip(plain, bit))) {
            ++plainLoads;
            expectPlayable(*record, bit);
        }
    }
    int fileLoads = 0;
    for (std::size_t bit = 0; bit < 8 * file.size(); ++bit) {
        // Here a flip alters a whole block at once, so up to four neighbouring words turn to noise
        // together.
        const std::optional<SaveRecord> record = decodeSaveFile(flip(file, bit), kKey);
        if (bit >= firstIdleBit) {
            // The garbled words are ones that decoding ignores, so the record has to load, and
            // unchanged. Tidying alters nothing in it, as its bestStage of 1210 is above its stage
            // of 245.
            EXPECT_EQ(record, typical) << "bit " << bit;
        } else if (record) {
            ++fileLoads;
            expectPlayable(*record, bit);
        }
    }
    // The counts go into the test's report, and no number of them passes or fails the test.
    RecordProperty("plainFlipsThatLoad", plainLoads);
    RecordProperty("fileFlipsThatLoad", fileLoads);
}

} // namespace
} // namespace game
