#include "StateTest.h"
#include "state/LocalTime.h"
#include "state/SaveCipher.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <numeric>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Words = std::array<std::int32_t, 472>;

std::string bytesOf(const Words& words) {
    return {reinterpret_cast<const char*>(words.data()), sizeof words};
}

Words wordsOf(const SaveRecord& record) {
    Words words{};
    std::memcpy(words.data(), encodeRecord(record).data(), sizeof words);
    return words;
}

class SaveFile : public StateTest {
protected:
    static std::string enciphered(const Words& words, std::string_view key = gameConfig().saveKeyText) {
        return SaveCipher(key).encodebinary(bytesOf(words)).value();
    }

    static Words newGameWith(std::initializer_list<std::pair<int, int>> changes) {
        Words words = wordsOf({});
        for (const auto& [index, value] : changes)
            words.at(index) = value;
        return words;
    }

    void startWith(std::string_view file) {
        writeFile(savePath(), file);
        restartGame();
        machine.log.errors.clear();
        user();
    }

    // The key is "quillbar" and zeros.
    static std::string openssl(const std::string& direction, std::string_view input) {
        const std::string path = files().dataFolder() + "/openssl";
        writeFile(path, input);
        const std::string command = "openssl enc -aes-256-ecb -nopad -K 7175696c6c626172" + std::string(48, '0') + " " +
                                    direction + " -in '" + path + "' -out '" + path + ".out'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return files().read(path + ".out").bytes;
    }
};

TEST(SaveCipher, PadsToBlocksAndUsesEightCharactersOfItsKey) {
    const SaveCipher cipher("12345678 one");
    const std::string enciphered = cipher.encodebinary(std::string(20, 'x')).value();
    EXPECT_EQ(SaveCipher("12345678 two").decodebinary(enciphered + "tail"),
              std::string(20, 'x') + std::string(12, '\0') + "tail");
    EXPECT_NE(SaveCipher("1234567").encodebinary(std::string(20, 'x')), enciphered);
    EXPECT_EQ(cipher.decodebinary(cipher.encodebinary("five!").value()), std::string("five!") + std::string(11, '\0'));
    EXPECT_EQ(cipher.encodebinary(""), std::nullopt);
    EXPECT_EQ(cipher.decodebinary("fifteen letters"), std::nullopt);
}

constexpr double kAwayFunds = 10.5;
constexpr double kAwayOrbs = 1'111.111;

// Each word holds a value of its own where the game allows one.
Words distinctPlayableWords() {
    Words words{};
    std::iota(words.begin(), words.begin() + 371, 0);
    words[4] = -4;
    words[5] = 4;
    for (int row = 0; row < 30; ++row) {
        words[15 + 5 * row] = row < 11 ? row % 3 - 1 : -1;
        if (row < 25)
            continue;
        if (row != 26)
            words[14 + 5 * row] = -1;
        for (int slot = 0; slot < 3; ++slot)
            words[16 + 5 * row + slot] = 0;
    }
    std::fill(&words[173], &words[214], 0);
    for (int type = 0; type < 50; ++type) {
        const int value = 214 + 2 * type;
        const bool advanced = type < 25 && type != kAchieveSealedFirst && type != kAchieveSealedSecond;
        words[value] = advanced ? std::min(value, UserData::getAchieveGoalByLevel(type, 9)) : 0;
        words[value + 1] = advanced ? type % 11 : 0;
    }
    words[315] = 6;
    for (int cube = 0; cube < 10; ++cube) {
        words[318 + 2 * cube] = cube < 8 ? cube + 2 : 0;
        words[319 + 2 * cube] = cube < 8 ? cube % 2 : 0;
    }
    words[339] = 1;
    std::fill(&words[349], &words[370], 0);
    // The away reward's amounts keep every bit of their doubles.
    std::memcpy(&words[371], &kAwayFunds, sizeof kAwayFunds);
    std::memcpy(&words[373], &kAwayOrbs, sizeof kAwayOrbs);
    words[375] = 375;
    words[471] = 2016;
    return words;
}

TEST_F(SaveFile, EveryWordHasItsPlaceAndOpensslAgreesBothWays) {
    const Words words = distinctPlayableWords();
    startWith(openssl("-e", bytesOf(words)));

    const UserData& u = user();
    EXPECT_EQ(u.warFunds, 1);
    EXPECT_EQ(u.orbs, 2'000'000'003);
    EXPECT_THAT((std::vector{u.lastServerTime, u.hearts, u.blessTime, u.airPlaneCount, u.hammerTime, u.stage, u.wave,
                             u.ticketExpireDate, u.vipDays, u.maxDPS}),
                ElementsAre(-4, 4, 6, 7, 8, 9, 10, 11, 12, 13));
    for (int row = 0; row < 30; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(u.unitLevel[row], words[14 + 5 * row]);
        EXPECT_EQ(u.magicLevel[row], words[15 + 5 * row]);
        EXPECT_THAT(u.itemLevel[row], ElementsAre(words[16 + 5 * row], words[17 + 5 * row], words[18 + 5 * row]));
    }
    EXPECT_THAT((std::vector{u.chargeCount[0], u.chargeCount[8], u.chargeCount[49]}), ElementsAre(164, 172, 0));
    for (int type = 0; type < 50; ++type)
        EXPECT_EQ(u.achieve[type], (AchieveSlot{.value = words[214 + 2 * type], .level = words[215 + 2 * type]}));
    EXPECT_THAT((std::vector{u.dps, u.tutorialStep, u.bestStage, u.crystal, u.rebirthCount, u.dungeonClearCount}),
                ElementsAre(314, 6, 316, 317, 338, 370));
    EXPECT_EQ(u.cubes[7], (CubeSlot{.level = 9, .upgraded = 1}));
    EXPECT_TRUE(u.removeAds);
    EXPECT_EQ(u.dragons[2], (DragonSlot{.level = 346, .hp = 347, .repairTimer = 348}));
    EXPECT_EQ(u.awayFunds, kAwayFunds);
    EXPECT_EQ(u.awayOrbs, kAwayOrbs);
    EXPECT_EQ(u.awaySeconds, 375);

    std::filesystem::remove(savePath());
    ASSERT_TRUE(user().saveGame());
    EXPECT_EQ(openssl("-d", savedBytes()), bytesOf(words));
}

TEST_F(SaveFile, ANewPlayerGetsAFileAndAsksTheTime) {
    EXPECT_EQ(user().unitLevel[kTapHammerRow], 1);
    EXPECT_EQ(savedBytes().size(), 1888U);
    EXPECT_EQ(network.requests.size(), 1U);
    EXPECT_THAT(machine.log.errors, IsEmpty());
}

TEST_F(SaveFile, LoadingTidiesAFewValuesAndIgnoresTheTail) {
    // A file that ends before the away reward's words has none waiting.
    const Words words = newGameWith({{6, 75}, {9, 2500}, {316, 100}, {339, 2}, {371, 0}, {372, 0x4000'0000}});
    for (const std::string& file : {enciphered(words).substr(0, 1488), enciphered(words).substr(0, 1503)}) {
        startWith(file);
        EXPECT_EQ(user().blessTime, 60);
        EXPECT_EQ(user().bestStage, 2500);
        EXPECT_EQ(user().stageCycle, 2);
        EXPECT_FALSE(user().removeAds);
        EXPECT_EQ(user().awayFunds, 0);
        EXPECT_EQ(network.requests.size(), 1U);
    }

    startWith(enciphered(newGameWith({{376, -1}, {470, -1}, {471, 0}})));
    EXPECT_EQ(record(), SaveRecord{.bestStage = 1});
    EXPECT_THAT(machine.log.errors, IsEmpty());
}

// Deciphering keeps whole blocks of four words, so the shortest file that loads has 372 words, and up to 375 words it
// holds the low word of the war funds waiting but not their high word nor their seconds.
TEST_F(SaveFile, AFileCutShortLoadsWhatItsWholeBlocksHold) {
    constexpr double kFundsLowWordClear = 20'480.75;
    constexpr double kFundsLowWordSet = 10.1;
    const auto withFunds = [](double funds) {
        SaveRecord record{.crystal = 55, .awayFunds = funds, .awayOrbs = kAwayOrbs, .awaySeconds = kHour};
        return enciphered(wordsOf(record));
    };
    const struct {
        int words;
        double funds; // Of what waits in the file.
        std::optional<SaveRecord> loaded;
    } cases[] = {
        {371, kFundsLowWordClear, std::nullopt},
        {372, kFundsLowWordClear, SaveRecord{.crystal = 55, .bestStage = 1}},
        {375, kFundsLowWordClear, SaveRecord{.crystal = 55, .bestStage = 1}},
        {372, kFundsLowWordSet, std::nullopt}, // A scrap of funds, and no seconds to pay for it.
        {375, kFundsLowWordSet, std::nullopt},
        {376, kFundsLowWordSet,
         SaveRecord{.crystal = 55,
                    .bestStage = 1,
                    .awayFunds = kFundsLowWordSet,
                    .awayOrbs = kAwayOrbs,
                    .awaySeconds = kHour}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.words << " words");
        startWith(withFunds(each.funds).substr(0, 4 * each.words));
        EXPECT_EQ(record(), each.loaded.value_or(SaveRecord{}));
        EXPECT_EQ(machine.log.errors.size(), each.loaded ? 0U : 1U);
    }
}

TEST_F(SaveFile, CurrenciesKeepEveryUnitAndStopAtTheLargestWord) {
    user().warFunds = 1'234'567'890'123;
    user().orbs = 1e30;
    saveAndRestart();
    EXPECT_EQ(user().warFunds, 1'234'567'890'123);
    EXPECT_GE(user().orbs, INT_MAX * 1e9);
}

// The loot in the air counts in a save as its landing will, so a veteran's counter that stands at its last goal stays
// there: one past it is more than play gives, and the loader would set the whole game aside.
TEST_F(SaveFile, LootInTheAirLeavesACounterAtItsLastGoal) {
    constexpr int kLastLevel = kAchievementLevels - 1;
    const struct {
        int counter;
        UserData::FundsAndOrbs loot;
    } cases[] = {
        {kAchieveFundsCollected, {.funds = 120}},
        {kAchieveOrbsCollected, {.orbs = 9}},
    };
    for (const auto& [counter, loot] : cases) {
        SCOPED_TRACE(counter);
        user().resetData();
        const AchieveSlot atTheGoal{.value = UserData::getAchieveGoalByLevel(counter, kLastLevel), .level = kLastLevel};
        user().achieve[counter] = atTheGoal;
        user().pickUpLoot(loot);
        saveAndRestart();
        EXPECT_THAT(machine.log.errors, IsEmpty());
        EXPECT_EQ(user().achieve[counter], atTheGoal);
        EXPECT_EQ(user().warFunds, loot.funds);
        EXPECT_EQ(user().orbs, loot.orbs);
    }
}

TEST_F(SaveFile, EachDamagedFileIsKeptAsideAndANewGameBegins) {
    const Words good = newGameWith({{317, 55}});
    const std::string damaged[] = {
        "",
        enciphered(good).substr(0, 1000),
        enciphered(good).substr(0, 1487),
        enciphered(good, "another key"),
        enciphered(newGameWith({{10, 0}})),              // wave
        enciphered(newGameWith({{10, 11}})),             // wave
        enciphered(newGameWith({{9, 0}})),               // stage
        enciphered(newGameWith({{5, -1}})),              // hearts
        enciphered(newGameWith({{215, -1}})),            // an achievement's level
        enciphered(newGameWith({{144, 0}})),             // the hammer's level
        enciphered(newGameWith({{16, -1}})),             // an equipment level
        enciphered(newGameWith({{318, -1}})),            // a cube's level
        enciphered(newGameWith({{318, 11}})),            // a cube's level
        enciphered(newGameWith({{5, 5}})),               // hearts
        enciphered(newGameWith({{215, 11}})),            // an achievement's level
        enciphered(newGameWith({{214, 500001}})),        // taps past the last goal
        enciphered(newGameWith({{0, -142'857}})),        // war funds
        enciphered(newGameWith({{1, 1'000'000'000}})),   // war funds below a billion
        enciphered(newGameWith({{3, -1}})),              // orbs
        enciphered(newGameWith({{317, -1}})),            // crystals
        enciphered(newGameWith({{7, -1}})),              // air ships
        enciphered(newGameWith({{8, -1}})),              // hammer time
        enciphered(newGameWith({{370, -1}})),            // dungeons cleared
        enciphered(newGameWith({{12, -3}})),             // VIP days
        enciphered(newGameWith({{14, 0}})),              // the first hero, whom nobody dismisses
        enciphered(newGameWith({{139, 1}})),             // the air ship's row, which no hero uses
        enciphered(newGameWith({{70, 0}})),              // a magic that the game does not have
        enciphered(newGameWith({{176, 5}})),             // a charge of no row
        enciphered(newGameWith({{264, 1}})),             // an achievement that the game does not have
        enciphered(newGameWith({{337, 1}})),             // the tenth cube
        enciphered(newGameWith({{349, 1}})),             // the fourth dragon
        enciphered(newGameWith({{342, -1}})),            // a dragon's repair
        enciphered(newGameWith({{342, 216'001}})),       // a dragon's repair longer than a fall sets
        enciphered(newGameWith({{256, 1}})),             // a sealed achievement's value
        enciphered(newGameWith({{257, 1}})),             // a sealed achievement's level
        enciphered(newGameWith({{259, 1}})),             // the other sealed achievement's level
        enciphered(newGameWith({{14, 2}})),              // the first hero above the hammer
        enciphered(newGameWith({{144, 30}, {134, 31}})), // the last hero above the hammer
        enciphered(newGameWith({{372, 0x7FF0'0000}})),   // endless war funds waiting
        enciphered(newGameWith({{374, -1}})),            // orbs waiting that are no number
        enciphered(newGameWith({{372, INT_MIN}})),       // war funds waiting below zero
        enciphered(newGameWith({{375, 172'801}})),       // more than two days away paid for
    };
    for (const std::string& file : damaged) {
        SCOPED_TRACE(&file - damaged);
        startWith(file);
        EXPECT_EQ(record(), SaveRecord{});
        EXPECT_TRUE(savedRecord());
        EXPECT_THAT(network.requests, IsEmpty());
        EXPECT_THAT(machine.log.errors, ElementsAre(HasSubstr("damaged")));
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
        if (entry.path() != savePath())
            kept.push_back(files().read(entry.path()).bytes);
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SaveFile, OneThatCannotBeReadIsNeverWrittenOver) {
    // A link to itself cannot be opened by anyone, yet a rename would replace it.
    std::filesystem::create_symlink(savePath(), savePath());
    EXPECT_FALSE(user().saveGame());
    EXPECT_TRUE(std::filesystem::is_symlink(savePath()));
    EXPECT_THAT(machine.log.errors, ElementsAre(HasSubstr("cannot read")));
}

TEST_F(SaveFile, AWriteThatFailsHalfwayLeavesTheOldRecordAndIsToldOnce) {
    user().crystal = 1;
    ASSERT_TRUE(user().saveGame());
    user().crystal = 2;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{1000, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool saved = user().saveGame() || user().saveGame();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(savedRecord().value().crystal, 1);
    EXPECT_THAT(machine.log.errors, ElementsAre(HasSubstr("cannot save")));
    EXPECT_TRUE(user().saveGame());
}

TEST_F(SaveFile, AProcessKilledWhileSavingLeavesAWholeRecord) {
    user();
    std::mt19937 chance(1);
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The two counters lie at either end of the record, so a mixture of two records would show.
            const auto saveNext = [] {
                user().hammerTime = ++user().dungeonClearCount;
                user().saveGame();
            };
            // The wait for the kill begins after one whole save, so a slow machine still kills a process that saves.
            saveNext();
            close(started[1]);
            while (true)
                saveNext();
        }
        char nothing = 0;
        close(started[1]);
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(chance() % 3000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::optional<SaveRecord> left = savedRecord();
        ASSERT_TRUE(left) << "round " << round;
        ASSERT_EQ(left->hammerTime, left->dungeonClearCount);
        ASSERT_GT(left->hammerTime, user().hammerTime);
        record() = *left;
    }
}

} // namespace
} // namespace game
