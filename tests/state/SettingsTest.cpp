#include "StateTest.h"
#include "engine/core/KeyValueStore.h"
#include "platform/DesktopJava.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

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

TEST_F(Settings, UnusableNumbersTakeTheirDefaults) {
    for (const char* stored :
         {R"({"battle_speed":0,"bgm_vol":-1,"se_vol":2})", R"({"battle_speed":1e300,"bgm_vol":true})"}) {
        writeFile(files().dataFolder() + "/settings.json", stored);
        restartGame();
        EXPECT_EQ(data().battleSpeed, 1) << stored;
        EXPECT_EQ(data().bgmVolume, 0.7f) << stored;
        EXPECT_EQ(data().seVolume, 0.1f) << stored;
    }
    settings().setFloat("battle_speed", 0.5f);
    restartGame();
    EXPECT_EQ(data().battleSpeed, 0.5f);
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
    overlayConfig(config, R"({"supportMail":"new"})", "mine.json");
    for (const char* bad : {"", "[]", R"({"saveKeyText":"x","reviewLink":1})", R"({"saveKeyText":"x","sever":""})"})
        EXPECT_THAT([&] { overlayConfig(config, bad, "mine.json"); },
                    ThrowsMessage<std::runtime_error>(StartsWith("mine.json: ")));
    EXPECT_EQ(config.saveKeyText, "key");
    EXPECT_EQ(config.supportMail, "new");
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
