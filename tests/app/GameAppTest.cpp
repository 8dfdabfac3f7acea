/*
 * Exercises the choices made at launch and the driver that plays the game from scripts. Most tests
 * build a drive::Session, feed it lines through drive::Script, and judge the thrown message, the
 * JSON dump or the files left in the data folder. Settings and progress are reached through
 * DataManager::getInstance() and UserData::getInstance(), so tests that touch them build their
 * session first.
 */
#include "app/GameApp.h"

#include "drive/Dump.h"
#include "drive/Script.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layout.h"
#include "engine/text/Label.h"
#include "platform/DataFolderLock.h"
#include "platform/headless/Recorders.h"
#include "state/DataManager.h"

#include <cfloat>
#include <fstream>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <sstream>

namespace game {
namespace {

TEST(Launch, EachFrameGetsTheLayoutOfItsShape) {
    // The cases sit on the borders: one pixel more, from 640x1280 to 640x1281, changes the layout.
    // 720x1280 shares its height with the former and 768x1500 its width with 768x1024, yet each
    // gets another layout, so neither side decides alone.
    const std::pair<Size, Size> cases[] = {
        {{480, 800}, {640, 960}},    {{640, 1280}, {640, 960}},   {{640, 1281}, {640, 1136}},
        {{768, 1024}, {768, 1024}},  {{1536, 2048}, {768, 1024}}, {{768, 1500}, {640, 1136}},
        {{1080, 1920}, {640, 1136}}, {{720, 1280}, {640, 1136}},
    };
    for (const auto& [frame, design] : cases)
        EXPECT_EQ(GameApp::designSizeFor(frame), design) << frame.width << 'x' << frame.height;
}

TEST(Launch, TheScreenStaysOnAndEffectsResumeOnlyWithTheMusic) {
    drive::Session session({});
    EXPECT_TRUE(session.machine().device.screenKeptOn);
    // True comes first, so that effects are running again when the second round begins and its
    // pause is seen to happen anew.
    for (const bool musicOn : {true, false}) {
        DataManager::getInstance()->bgmOn = musicOn;
        session.setBackground(true);
        EXPECT_TRUE(session.machine().audio.effectsPaused);
        session.setBackground(false);
        EXPECT_EQ(session.machine().audio.effectsPaused, !musicOn);
    }
}

// Plays the lines in a session of their own and gives the dump, or the failure's message if a line
// fails. Both come back as plain text, so a caller that means to compare dumps must first make
// sure that it has one.
std::string play(const std::string& lines, std::uint32_t seed = 1) {
    drive::Session session({.seed = seed});
    std::istringstream script(lines);
    try {
        drive::Script(session, true).run(script, "script");
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return drive::dump(session);
}

TEST(Driver, TheSameSeedAndInputGiveTheSameGame) {
    const std::string script = "set player.tutorialStep 10\nset player.unitLevel.0-9 30\nsetting isPrologue false\n"
                               "wait 3.5\ntap 320 380\ntap-until 320 800 60 time > 40";
    const std::string first = play(script);
    // Two runs that failed alike would also compare equal below, so this first shows that the
    // script reached the battle.
    EXPECT_THAT(first, testing::HasSubstr(R"("scene":"battle")"));
    EXPECT_EQ(play(script), first);
    // Another seed has to show in the dump, or the equality above would say nothing about chance.
    EXPECT_NE(play(script, 2), first);
}

TEST(Driver, AMissingTextFailsALineThatRunsNoFrame) {
    drive::Session session({});
    // Asking for the text throws nothing by itself. The session remembers the miss, and the next
    // script line fails for it, even one like "back" that gives the game no frame to run.
    DataManager::getInstance()->getLocalStringData(-1);
    std::istringstream script("back");
    EXPECT_THROW(drive::Script(session, true).run(script, "script"), std::runtime_error);
}

TEST(Driver, ABadLineOrAFailedCheckIsNamed) {
    // Among these are an unknown word, a missing number, numbers that are no use, checks that do
    // not hold, a condition whose time runs out and files that do not exist. The comment put
    // before each counts as a line, hence "script:2: ".
    for (const char* line :
         {"dance", "wait", "wait -1", "tap 1 nan", "back 3", "expect scene == battle", "expect not scene == logo",
          "until 1 player.stage > 1", "press nothing.png", "set player.unitLevel.30 1", "include nowhere.play"})
        EXPECT_THAT(play(std::string("# A comment\n") + line), testing::StartsWith(std::string("script:2: ") + line));
}

// Loading a refused save would begin a new game, and the script would go on to test that instead of what it arranged.
TEST(Driver, ASaveThatTheGameWouldRefuseStopsAtItsLineWithTheReasonAndIsNotWritten) {
    // The reasons count heroes from one and the script from zero, so unitLevel.1 is hero 2. The
    // words of neighbouring entries adjoin: the level of achieve.21 is word 257 and the value of
    // achieve.22 is word 258.
    const std::pair<const char*, const char*> refusals[] = {
        {"set player.achieve.21.level 8", "word 257 is 8, outside 0 to 0"},
        {"set player.achieve.22.value 1", "word 258 is 1, outside 0 to 0"},
        {"set player.unitLevel.1 5", "hero 2 is at level 5, above the hammer's 1"},
    };
    for (const auto& [arrangement, reason] : refusals) {
        drive::Session session({});
        std::istringstream script(std::string("set player.stage 50\nsave\n") + arrangement + "\nsave");
        EXPECT_THAT([&] { drive::Script(session, true).run(script, "script"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq(std::string("script:4: save: the game would refuse this save: ") + reason)));
        std::istringstream restart("restart\nuntil 10 player.stage >= 1\nexpect player.stage == 50");
        EXPECT_NO_THROW(drive::Script(session, true).run(restart, "restart")) << arrangement;
    }
    // A test of the refusal says that it means one.
    EXPECT_EQ(play("save refused"), "script:1: save refused: the game would load this save");
}

TEST(Driver, TheDumpIsJsonForANumberOfAnySizeAndRefusesOneThatIsNoneByItsPath) {
    drive::Session session({});
    UserData& user = *UserData::getInstance();
    // Each value stands beside what is read back: 0.0625 is rounded to three places, 0.063. The
    // huge ones must come back unchanged, though rounding them by way of a multiplication by 1000
    // would overflow to infinity.
    const std::pair<double, double> numbers[] = {{0.0625, 0.063}, {-2.5, -2.5},       {1e300, 1e300},
                                                 {1e308, 1e308},  {DBL_MAX, DBL_MAX}, {-DBL_MAX, -DBL_MAX}};
    for (const auto& [value, read] : numbers) {
        user.awayFunds = value;
        rapidjson::Document document;
        // RapidJSON's default parsing may miss the last digits of a double, and the comparison
        // below is exact.
        document.Parse<rapidjson::kParseFullPrecisionFlag>(drive::dump(session).c_str());
        ASSERT_FALSE(document.HasParseError()) << value;
        EXPECT_EQ(document["player"]["awayFunds"].GetDouble(), read) << value;
    }
    // Refused, it is named by its path, in the whole dump as in its section.
    const std::pair<double, const char*> nones[] = {{std::numeric_limits<double>::infinity(), "inf"},
                                                    {-std::numeric_limits<double>::infinity(), "-inf"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "nan"}};
    for (const auto& [none, written] : nones) {
        user.awayFunds = none;
        const auto named =
            testing::ThrowsMessage<std::runtime_error>(testing::StrEq(std::string("player.awayFunds is ") + written));
        EXPECT_THAT([&] { drive::dump(session); }, named);
        // The stage itself is a good number, but looking it up writes the player's section, in
        // which awayFunds is refused.
        EXPECT_THAT([&] { drive::lookUp(session, "player.stage"); }, named);
    }
    // A finite number again, or the dump below would stop at the funds before it came to the
    // labels.
    user.awayFunds = 0;
    session.wait(1);
    const int shown = std::stoi(drive::lookUp(session, "labels.count"));
    // The label at 0 is good and the one at NaN is not. With 5 labels shown, counted from 0, they
    // become labels.5 and labels.6, and the message must name the second.
    for (const float x : {0.0f, std::numeric_limits<float>::quiet_NaN()})
        addNode(*director().getRunningScene(), make<Label>("x", "fonts/NotoSansCJKkr-Regular.otf", 20), {.at = {x, 0}});
    EXPECT_THAT([&] { drive::dump(session); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                                                   "labels." + std::to_string(shown + 1) + ".x is ")));
}

TEST(Driver, StartsOnAFolderAsTheGameDoesWithoutWhatAKilledSaveLeft) {
    const platform::TemporaryFolder folder;
    // The flag tells whether the file outlives the start. The last has the same form of name but
    // does not begin with a save or settings file's name, so it is not the game's to remove.
    const std::pair<const char*, bool> files[] = {
        {"saveData.sav.4242.tmp", false}, {"settings.json.17.tmp", false}, {"notes.7.tmp", true}};
    for (const auto& [name, kept] : files)
        std::ofstream(folder.path() / name) << "x";
    const drive::Session session({.dataFolder = folder.path()});
    for (const auto& [name, kept] : files)
        EXPECT_EQ(std::filesystem::exists(folder.path() / name), kept) << name;
}

// A game may be writing what would otherwise be cleared, and two would each save over the other's progress.
TEST(Driver, RefusesAFolderThatAGameIsRunningIn) {
    const platform::TemporaryFolder folder;
    const std::filesystem::path leftover = folder.path() / "saveData.sav.4242.tmp";
    std::ofstream(leftover) << "x";
    platform::RecordingLog log;
    // Held until the test ends, so the folder is in use when the session tries to start.
    const platform::DataFolderLock game(folder.path(), std::array<std::string_view, 0>{}, log);
    try {
        const drive::Session session({.dataFolder = folder.path()});
        // Without this a session that started after all would pass unnoticed.
        ADD_FAILURE() << "the driver played on a folder in use";
    } catch (const std::runtime_error& refusal) {
        EXPECT_EQ(refusal.what(), "a game is already running in " + folder.path().string());
    }
    // The refusal has to come before any clearing, as the running game may still be writing this
    // file.
    EXPECT_TRUE(std::filesystem::exists(leftover));
}

} // namespace
} // namespace game
