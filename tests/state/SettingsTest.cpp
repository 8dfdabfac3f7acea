#include "StateTest.h"
#include "engine/core/KeyValueStore.h"
#include "platform/DesktopJava.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <fmt/core.h>
#include <rapidjson/writer.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

using Settings = StateTest;

TEST_F(Settings, TheLanguageIsTheStoredOneOrElseTheDevices) {
    const struct {
        const char* device;
        const char* stored;
        int language;
        const char* folder;
    } cases[] = {
        {"ja", "{}", kJapanese, "local/jp/"},
        {"ko", "{}", kKorean, "local/ko/"},
        {"th", "{}", kEnglish, "local/en/"},
        {"ja", R"({"local_string":0})", kEnglish, "local/en/"},
        {"en", R"({"local_string":4})", kThai, ""},
        {"ko", R"({"local_string":5})", kKorean, "local/ko/"},
        {"ja", R"({"local_string":-2})", kJapanese, "local/jp/"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.device) + each.stored);
        machine.device.languageCode = each.device;
        writeFile(files().dataFolder() + "/settings.json", each.stored);
        restartGame();
        EXPECT_EQ(data().localType, each.language);
        EXPECT_EQ(data().prevLocalType, each.language);
        EXPECT_EQ(data().localFolder, each.folder);
    }
}

TEST_F(Settings, SwitchesSilenceTheSoundAndKeepTheVolumes) {
    playSound(kClickSound);
    settings().setBool(kMusicOnSetting, false);
    settings().setBool(kEffectsOnSetting, false);
    settings().setFloat("se_vol", 0.5f);
    restartGame();
    playSound(kClickSound);

    EXPECT_EQ(machine.audio.timesPlayed(kClickSound), 1);
    EXPECT_EQ(machine.audio.musicVolume, 0);
    EXPECT_EQ(machine.audio.effectVolume, 0.5f);
    EXPECT_EQ(data().bgmVolume, 0.7f);
}

// A number out of its range is not told, as a language of another number is not; a value of another type is.
TEST_F(Settings, UnusableNumbersTakeTheirDefaults) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"battle_speed":0,"bgm_vol":-1,"se_vol":2})", {}},
        {R"({"battle_speed":1e300,"bgm_vol":true,"se_vol":"0.5"})",
         {R"("bgm_vol" takes a number, not true)", R"("se_vol" takes a number, not "0.5")"}},
    };
    const std::string path = files().dataFolder() + "/settings.json";
    for (const auto& [stored, told] : cases) {
        writeFile(path, stored);
        restartGame();
        EXPECT_EQ(data().battleSpeed, 1) << stored;
        EXPECT_EQ(data().bgmVolume, 0.7f) << stored;
        EXPECT_EQ(data().seVolume, 0.1f) << stored;
        std::vector<std::string> lines;
        for (const std::string& problem : told)
            lines.push_back(fmt::format("cannot read {}: {}; it is kept as {}.damaged-1, and the values that read are "
                                        "used",
                                        path, problem, path));
        EXPECT_EQ(std::exchange(machine.log.errors, {}), lines) << stored;
    }
    settings().setFloat("battle_speed", 0.5f);
    restartGame();
    EXPECT_EQ(data().battleSpeed, 0.5f);
}

// A switch that the player wrote as a text, or as a number, keeps its default, which is told, and what else they wrote
// is used; they have their file as it was to mend.
TEST_F(Settings, AValueOfTheWrongTypeIsToldAndTheOthersAreUsed) {
    const std::string path = files().dataFolder() + "/settings.json";
    const std::string stored = R"({"bgm_on": "false", "se_on": 0, "local_string": 1, "se_vol": 0.5})";
    writeFile(path, stored);
    restartGame();
    EXPECT_TRUE(data().bgmOn);
    EXPECT_TRUE(data().seOn);
    EXPECT_EQ(machine.audio.musicVolume, 0.7f);
    EXPECT_EQ(data().seVolume, 0.5f);
    EXPECT_EQ(data().localType, kKorean);

    const std::string tail = fmt::format("; it is kept as {}.damaged-1, and the values that read are used", path);
    EXPECT_THAT(std::exchange(machine.log.errors, {}),
                ElementsAre(fmt::format(R"(cannot read {}: "bgm_on" takes true or false, not "false"{})", path, tail),
                            fmt::format(R"(cannot read {}: "se_on" takes true or false, not 0{})", path, tail)));
    EXPECT_EQ(files().read(path + ".damaged-1").bytes, stored);

    restartGame();
    EXPECT_EQ(data().seVolume, 0.5f);
    EXPECT_EQ(data().localType, kKorean);
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
}

TEST_F(Settings, EachLanguageReadsItsColumnAndAMissingTextIsReported) {
    data().stringTable =
        parseStringTable(R"([{"index":7,"en":"old"},{"index":7,"kr":"1","en":"0","jp":"2","id":"3","th":"4"}])");
    for (int language = 0; language < kLanguageCount; ++language) {
        data().localType = language;
        EXPECT_EQ(localText(7), std::to_string(language));
    }

    EXPECT_EQ(localText(8, "unused"), "error: 8");
    EXPECT_EQ(data().stringTable.size(), 1U);
    EXPECT_THAT(std::exchange(machine.log.absences, {}), ElementsAre("text 8"));
}

TEST(Texts, AreFilledOnlyWhenThePlaceholdersMatch) {
    EXPECT_EQ(fillText("%s is at %d%%", {"%d Red", -5}), "%d Red is at -5%");
    for (const char* pattern : {"%d %s", "%s", "%s %d %d", "%s %n", "%s %99d", "%s %d %"})
        EXPECT_EQ(fillText(pattern, {"Red", 5}), pattern);
}

TEST(Tables, ReadMembersByNameAndLetTheLaterRowWin) {
    const StageTable table = parseStageTable(R"([{"stageKey":"1_01","hp":99},{"stageKey":"1_02","other":[]},
        {"rewardOrbs":10,"rewardFunds":9,"att":8,"hp":7,"monsterIndex2":6,"monsterIndex1":5,"limitTime":4,
         "bossMulRate":3,"stageLevel":2,"stageIndex":1,"stageKey":"1_01"}])");
    const StageInfo& row = table.at("1_01");
    EXPECT_THAT((std::vector{row.stageIndex, row.stageLevel, row.bossMulRate, row.limitTime, row.monsterIndex1,
                             row.monsterIndex2, row.hp, row.att, row.rewardFunds, row.rewardOrbs}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(table.at("1_02").hp, 0);
}

TEST(Tables, ABrokenOneIsRefusedWithItsFileAndRow) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "it is empty"},
        {"[]", "it is not an array"},
        {"{}", "it is not an array"},
        {"[{},\n{]", "line 2"},
        {std::string(1'000'000, '['), "line 1"},
        {"[0.000000000000000000000000000001e-2147483639]", "line 1, column 40: A number is out of range"},
        {R"([{"note":"\"1e123456"},7])", "row 2"},
        {"[{},7]", "row 2: it is not an object"},
        {R"([{},{},{"hp":"40"}])", R"(row 3: "hp" is not)"},
        {R"([{"hp":2147483648}])", R"(row 1: "hp" is not)"},
        {R"([{"stageKey":1}])", R"(row 1: "stageKey" is not)"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { parseStageTable(each.first); },
                    ThrowsMessage<std::runtime_error>(StartsWith("data/stageInfoData.json: " + each.second)));
    EXPECT_THAT([] { parseStringTable(R"([{"th":null}])"); },
                ThrowsMessage<std::runtime_error>(StrEq(R"(data/localString.json: row 1: "th" is not a string)")));
}

TEST_F(Settings, AMissingTableStopsTheStart) {
    platform::HeadlessMachine withoutAssets(dataFolder.path(), dataFolder.path());
    restartEngine(withoutAssets.host(network));
    resetGameState();
    EXPECT_THAT(DataManager::getInstance, ThrowsMessage<std::runtime_error>(StartsWith("data/stageInfoData.json: ")));
    restartGame();
}

TEST(Tables, LateStagesGoRoundAgain) {
    EXPECT_EQ(wrappedStageKey(12, 3), "12_03");
    EXPECT_EQ(wrappedStageKey(999, 10), "999_10");
    EXPECT_EQ(wrappedStageKey(1000, 1), "1_01");
    EXPECT_EQ(wrappedStageKey(1998, 1), "1_01");
    EXPECT_EQ(wrappedStageKey(2500, 1), "502_01");
}

TEST(Config, AnOverlayChangesWhatItNamesOrNothingAtAll) {
    GameConfig config{.saveKeyText = "key", .supportMail = "old"};
    EXPECT_EQ(overlayConfig(config, R"({"supportMail":"new"})", "mine.json"), std::nullopt);
    for (const char* bad : {"", "[]", R"({"saveKeyText":"x","reviewLink":1})", R"({"saveKeyText":"x","sever":""})"})
        EXPECT_THAT([&] { static_cast<void>(overlayConfig(config, bad, "mine.json")); },
                    ThrowsMessage<std::runtime_error>(StartsWith("mine.json: ")));
    EXPECT_EQ(config.saveKeyText, "key");
    EXPECT_EQ(config.supportMail, "new");
}

// The game can play on with the address it had, which is told, with the others that the file names. No line shows a
// password or breaks where the address does.
TEST(Config, AServerAddressThatCannotBeOneIsPassedOver) {
    const std::string refusal =
        R"(mine.json: "serverAddress" takes a time server's http or https URL, such as http://127.0.0.1:83)";
    const struct {
        const char* before;
        std::string given;
        std::optional<std::string> said;
    } cases[] = {
        {"", "http://me:secret@127.0.0.1:8083/time/", std::nullopt},
        {"http://127.0.0.1:83/", "", std::nullopt},
        {"", "http://me:secret@host:99999/",
         refusal + R"(; not "http://me:***@host:99999/", so the game uses its own time server)"},
        {"http://me:secret@old.example/", "http://new.example/\r\nlater: forged",
         refusal + R"(; not "http://new.example/\r\nlater: forged", so http://me:***@old.example/ is used)"},
    };
    for (const auto& [before, given, said] : cases) {
        SCOPED_TRACE(given);
        GameConfig config{.serverAddress = before};
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        writer.StartObject();
        writer.Key("serverAddress");
        writer.String(given.c_str());
        writer.Key("supportMail");
        writer.String("new");
        writer.EndObject();
        EXPECT_EQ(overlayConfig(config, text.GetString(), "mine.json"), said);
        EXPECT_EQ(config.serverAddress, said ? before : given);
        EXPECT_EQ(config.supportMail, "new");
    }
}

TEST_F(Settings, OnADesktopMailOpensALinkAndOnlineGamesAreSkipped) {
    NativeUtils::unlockAchievement(online::kReborn);
    NativeUtils::sendEmail("help@example.org");

    platform::DesktopJava desktop(machine.device);
    EXPECT_EQ(desktop.callStatic(machine.java.calls.at(0)), std::nullopt);
    EXPECT_EQ(desktop.callStatic(machine.java.calls.at(1)), true);
    EXPECT_THAT(machine.device.openedUrls, ElementsAre("mailto:help@example.org"));
    EXPECT_FALSE(NativeUtils::isSignedIn());
}

} // namespace
} // namespace game
