#include "ScreenTest.h"
#include "state/FileOperation.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

namespace game {
namespace {

class StartUpNews : public ScreenTest {
protected:
    static constexpr std::string_view kBreak = "\u200b";

    static std::string savePath() { return FileOperation::getFilePath(); }

    // As if the game started again on the same machine with this save file, or with a folder in its place.
    void restartWith(std::optional<std::string_view> file) {
        std::filesystem::remove_all(savePath());
        if (file)
            ASSERT_TRUE(files().replace(savePath(), *file).ok);
        else
            std::filesystem::create_directory(savePath());
        const Host same = host();
        restartGame(same);
    }

    // A folder where a save writes its bytes first makes every save fail, until it goes.
    static std::string blockSaves() {
        std::string blocker = savePath() + "." + std::to_string(getpid()) + ".tmp";
        std::filesystem::create_directory(blocker);
        return blocker;
    }

    void enterBattleAgain() {
        battle().sceneEndProcess();
        run(1.1f);
    }

    // The text of the window, without the spaces of no width after which a path may break.
    std::string popupText() const {
        std::string text;
        if (battle().currentPopup)
            collectText(*battle().currentPopup, text);
        for (std::size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at))
            text.erase(at, kBreak.size());
        return text;
    }

    // As the player would judge the words under the node: every letter drawn, and all of them inside their box.
    static void expectEveryTextFits(const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            EXPECT_FALSE(label->lacksGlyph()) << label->getString();
            EXPECT_FALSE(label->overflowsBox()) << label->getString();
        }
        for (const Handle<Node>& child : node.getChildren())
            expectEveryTextFits(*child);
    }

    static void collectText(const Node& node, std::string& text) {
        if (const auto* label = dynamic_cast<const TextNode*>(&node))
            text += label->getString();
        for (const Handle<Node>& child : node.getChildren())
            collectText(*child, text);
    }
};

TEST_F(StartUpNews, TheFirstBattleScreenOfTheRunExplainsTheSaveFileAboveTheTutorial) {
    struct Case {
        std::optional<std::string_view> file;
        std::string wanted;
    };
    const Case cases[] = {
        {"damaged", "\n" + savePath() + ".damaged-1"},
        {std::nullopt, localText(text::kSaveUnreadable)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.wanted);
        restartWith(each.file);
        ASSERT_EQ(user().tutorialStep, 0); // A new game begins.
        enterBattle();
        run(1.5f);
        ASSERT_NE(battle().tutorialLayer, nullptr);
        EXPECT_THAT(popupText(), testing::HasSubstr(each.wanted));

        pressInPopup(text::kOk);
        EXPECT_EQ(battle().currentPopup, nullptr);
        enterBattleAgain();
        EXPECT_EQ(battle().currentPopup, nullptr);
    }
}

TEST_F(StartUpNews, EveryWordAboutTheSaveFitsItsWindowInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        for (const std::optional<std::string_view> file :
             {std::optional<std::string_view>("damaged"), std::optional<std::string_view>()}) {
            restartWith(file);
            data().localType = data().prevLocalType = language;
            enterBattle();
            run(kSlideTime);
            ASSERT_NE(battle().currentPopup, nullptr);
            expectEveryTextFits(*battle().currentPopup);
        }
        // The two that a test cannot bring about on a real disk, in the windows that the screen opens for them.
        expectEveryTextFits(
            *PopupLayer::showPopLayer(localText(text::kSaveCannotBeMoved), localText(text::kOk), {}, true));
        expectEveryTextFits(*PopupLayer::showPopLayer(localText(text::kSaveFailed), 1, {}));
    }
}

TEST_F(StartUpNews, APathTooLongForTheWindowGivesWayToTheFileName) {
    const std::string deepFolder = (dataFolder.path() / std::string(60, 'd')).string();
    platform::HeadlessMachine deep(BRAMBLEMOOR_ASSET_DIR, deepFolder);
    restartGame(deep.host(network));
    restartWith("damaged");
    enterBattle();
    run(kSlideTime);
    EXPECT_THAT(popupText(), testing::HasSubstr("\nsaveData.sav.damaged-1"));
    EXPECT_THAT(popupText(), testing::Not(testing::HasSubstr(deepFolder)));
    restartGame(); // The engine must not outlive the machine.
}

TEST_F(StartUpNews, WhatTheWindowHeldBackFollowsHoweverItCloses) {
    for (const bool withBackKey : {false, true}) {
        SCOPED_TRACE(withBackKey);
        restartWith("damaged");
        const std::string blocker = blockSaves();
        user().vipDaysGranted = 2;
        enterBattle();
        run(kSlideTime);
        EXPECT_FALSE(shows(localText(text::kSaveFailed)));
        EXPECT_THAT(popupText(), testing::Not(testing::HasSubstr("VIP")));

        if (withBackKey)
            pressBack();
        else
            pressInPopup(text::kOk);
        runFrames(2);
        EXPECT_TRUE(shows(localText(text::kSaveFailed)));
        EXPECT_THAT(popupText(), testing::HasSubstr("VIP"));
        std::filesystem::remove(blocker);
    }
}

TEST_F(StartUpNews, ASaveThatFailsIsToldOnceUntilOneSucceedsAndLaterOnTheNextScreen) {
    enterBattle();
    std::string blocker = blockSaves();
    EXPECT_FALSE(user().saveGame());
    run(kSlideTime);
    EXPECT_TRUE(shows(localText(text::kSaveFailed)));
    run(3.5f);
    EXPECT_FALSE(shows(localText(text::kSaveFailed)));
    EXPECT_FALSE(user().saveGame());
    run(kSlideTime);
    EXPECT_FALSE(shows(localText(text::kSaveFailed)));

    // Leaving saves once the screen has let go, so the next one tells of it.
    std::filesystem::remove(blocker);
    ASSERT_TRUE(user().saveGame());
    blocker = blockSaves();
    enterBattleAgain();
    EXPECT_TRUE(shows(localText(text::kSaveFailed)));
    std::filesystem::remove(blocker);
}

TEST_F(StartUpNews, ASaveThatKeepsFailingIsToldAgainAfterAMinuteOfPlay) {
    enterBattle();
    const std::string blocker = blockSaves();
    EXPECT_FALSE(user().saveGame());
    run(58);
    EXPECT_FALSE(user().saveGame());
    run(kSlideTime);
    EXPECT_FALSE(shows(localText(text::kSaveFailed)));

    run(2);
    EXPECT_FALSE(user().saveGame());
    run(kSlideTime);
    EXPECT_TRUE(shows(localText(text::kSaveFailed)));
    std::filesystem::remove(blocker);
}

TEST_F(StartUpNews, ASaveThatFailsOnTheWayOutIsToldOnTheNextScreen) {
    user().achieve[kAchieveHammerTimeUsed].value = user().getAchieveGoal(kAchieveHammerTimeUsed);
    enterBattle();
    const std::string blocker = blockSaves();
    press(reveal(kAchievementTab, kAchieveHammerTimeUsed).upgradeButton); // VIP days, granted and saved in a second.

    battle().goToTitle(); // Before that second: leaving grants and saves them.
    run(2);
    enterBattle();
    run(kSlideTime);
    EXPECT_TRUE(shows(localText(text::kSaveFailed)));
    std::filesystem::remove(blocker);
}

} // namespace
} // namespace game
