#include "ScreenTest.h"
#include "engine/core/KeyValueStore.h"
#include "popup/PopupLayer.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/Relabel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace game {
namespace {

class LanguageChange : public ScreenTest {
protected:
    using Texts = std::multiset<std::string>;

    // Owned, purchasable and locked rows, a dragon under repair, and every status panel.
    LanguageChange() {
        user().unitLevel[heroRow(kSoldier)] = user().unitLevel[kTapHammerRow] = 60;
        user().unitLevel[heroRow(kArcher)] = 60;
        user().magicLevel[0] = 1;
        user().dragons[0] = {.level = 1, .repairTimer = 100000};
        user().vipActive = true;
        user().vipDays = user().airPlaneCount = 3;
    }

    // The text, font and size of every label that holds more than numbers and Latin letters.
    static void collect(const Node& node, Texts& texts) {
        if (!node.isVisible())
            return;
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !isAscii(label->getString()))
            texts.insert(fmt::format("{} [{} {}]", label->getString(), label->getFontFile(), label->getFontSize()));
        for (const Handle<Node>& child : node.getChildren())
            collect(*child, texts);
    }

    static bool isAscii(std::string_view text) {
        return std::ranges::all_of(text, [](unsigned char letter) { return letter < 0x80; });
    }

    // But for the message log, and the monsters' names, which change with the next wave.
    Texts shownTexts() {
        for (Label* line : menu().messageLabels)
            line->setVisible(false);
        for (const Handle<Unit>& enemy : board().enemies)
            enemy->bossPanel.get()->setVisible(false);
        Texts texts;
        collect(battle(), texts);
        return texts;
    }

    void enterBattleIn(int language) {
        data().localType = data().prevLocalType = language;
        enterBattle();
        run(1.1f); // The status panels are written once a second.
    }

    void changeTo(int language) {
        switchLanguage(language);
        battle().changeLocalString();
        runFrames(1);
    }
};

// The dragon panel's title included: a Thai or Korean word left on a Japanese screen would read as a fault.
TEST_F(LanguageChange, TheScreenReadsAsIfBuiltInTheNewLanguage) {
    for (const int from : {kKorean, kThai}) {
        enterBattleIn(kJapanese);
        const Texts built = shownTexts();
        enterBattleIn(from);
        changeTo(kJapanese);

        const Texts changed = shownTexts();
        std::vector<std::string> leftOver;
        std::ranges::set_difference(changed, built, std::back_inserter(leftOver));
        EXPECT_THAT(leftOver, testing::IsEmpty()) << from;
        EXPECT_EQ(changed.size(), built.size());
        EXPECT_FALSE(data().fontReload);
    }
}

// A game started in one language, in which a player picks others in turn in the options' language window.
class LanguagePicks : public LanguageChange {
protected:
    // Of each label drawn from a font, by its place in the scene: its font and size, and its text to tell it by.
    struct Look {
        std::string fontAndSize;
        std::string text;
    };
    using Looks = std::map<std::string, Look>;

    // A game started in `first`, with the options open.
    void start(int first) {
        settings().setInt(kLanguageSetting, first);
        restartGame();
        ASSERT_EQ(data().localType, first);
        static_cast<SaveRecord&>(user()) = startingRecord;
        user().vipActive = true;
        enterBattle();
        run(1.1f);
        press(battle().settingButton);
        run(kSlideTime);
    }

    // Opens the language window and picks a language in it, but does not confirm it.
    void pickInWindow(int language) {
        OptionLayer& options = *battle().optionLayer;
        press(findText(options, localText(text::kLanguageNames[data().localType])));
        run(kSlideTime);
        ASSERT_NE(options.currentPop, nullptr) << "the language window";
        press(findText(*options.currentPop, localText(text::kLanguageNames[language])));
    }

    void play(int first, const std::vector<int>& picks) {
        ASSERT_NO_FATAL_FAILURE(start(first));
        for (const int language : picks) {
            ASSERT_NO_FATAL_FAILURE(pickInWindow(language));
            press(findText(*battle().optionLayer->currentPop, localText(text::kOk)));
            ASSERT_EQ(data().localType, language);
            run(kSlideTime);
        }
        run(1.1f); // Every refresh has run, that of the status panels too.
    }

    static void collect(const Node& node, const std::string& place, Looks& looks) {
        if (const auto* label = dynamic_cast<const Label*>(&node))
            looks[place] = {fmt::format("{} {}", label->getFontFile(), label->getFontSize()), label->getString()};
        const std::vector<Handle<Node>> children = node.getChildren();
        for (std::size_t child = 0; child < children.size(); ++child)
            collect(*children[child], fmt::format("{}/{}", place, child), looks);
    }

    Looks looks() const {
        Looks shown;
        collect(scene(), "", shown);
        return shown;
    }

    // Each label's text, font and size, by its place under `root`.
    static std::vector<std::string> looksOf(const Node& root) {
        Looks shown;
        collect(root, "", shown);
        std::vector<std::string> lines;
        for (const auto& [place, look] : shown)
            lines.push_back(fmt::format("{} \"{}\" {}", place, look.text, look.fontAndSize));
        return lines;
    }

    const SaveRecord startingRecord = user();
};

TEST_F(LanguagePicks, EveryLabelHasTheFontAndSizeOfAFreshStartInThePickedLanguage) {
    struct Case {
        int first;
        std::vector<int> picks;
    };
    std::vector<Case> cases;
    for (const int first : {kThai, kIndonesian, kKorean}) {
        for (const int picked : {kEnglish, kKorean, kJapanese})
            cases.push_back({first, {picked}});
    }
    cases.push_back({kThai, {kKorean, kJapanese}});
    cases.push_back({kThai, {kEnglish, kKorean, kEnglish}});
    cases.push_back({kIndonesian, {kJapanese, kKorean}});

    for (const auto& [first, picks] : cases) {
        const std::string path = fmt::format("from {} through {}", first, fmt::join(picks, ", "));
        ASSERT_NO_FATAL_FAILURE(play(first, picks)) << path;
        const Looks picked = looks();
        // The fresh start makes the same moves: it opens the window as often, and confirms the language in force.
        const int last = picks.back();
        ASSERT_NO_FATAL_FAILURE(play(last, std::vector(picks.size(), last))) << path;
        const Looks fresh = looks();

        ASSERT_EQ(picked.size(), fresh.size()) << path << ": the two screens must be built alike";
        std::vector<std::string> differing;
        std::string report;
        for (const auto& [place, look] : fresh) {
            const auto shown = picked.find(place);
            ASSERT_NE(shown, picked.end()) << path << ": the two screens must be built alike";
            const auto& [fontAndSize, text] = shown->second;
            if (fontAndSize != look.fontAndSize) {
                differing.push_back(text);
                report += fmt::format("\n\"{}\" in {}, {} at a fresh start", text, fontAndSize, look.fontAndSize);
            }
        }
        EXPECT_EQ(differing, std::vector<std::string>{}) << path << report;
    }
}

// The confirmed window slides out reading as it did, in its own font: the new language's font may lack its letters, as
// the Korean one lacks the Thai.
TEST_F(LanguagePicks, TheConfirmedWindowSlidesOutAsItWas) {
    for (const auto& [first, picked] :
         std::vector<std::pair<int, int>>{{kThai, kEnglish}, {kThai, kJapanese}, {kThai, kKorean}}) {
        const std::string path = fmt::format("from {} to {}", first, picked);
        ASSERT_NO_FATAL_FAILURE(start(first));
        ASSERT_NO_FATAL_FAILURE(pickInWindow(picked)) << path;
        const Weak<PopupLayer> window = battle().optionLayer->currentPop;
        const std::vector<std::string> before = looksOf(*window.get());
        press(findText(*window.get(), localText(text::kOk)));
        ASSERT_EQ(data().localType, picked) << path;

        int frames = 0;
        bool kept = true;
        for (; window && frames < 60; ++frames) {
            const std::vector<std::string> shown = looksOf(*window.get());
            if (kept && shown != before) {
                kept = false;
                EXPECT_EQ(shown, before) << path << ", " << frames << " frames after the confirm";
            }
            runFrames(1);
        }
        EXPECT_FALSE(window) << path << ": the window must be gone after its slide";
        EXPECT_GT(frames, 10) << path << ": the window must slide out";
    }
}

TEST_F(LanguageChange, TheBossButtonStillOffersWhatItDid) {
    user().wave = kBossWave;
    enterBattleIn(kKorean);
    for (const int caption : {text::kFightBoss, text::kGiveUp}) {
        press(battle().bossExitButton);
        changeTo(data().localType == kKorean ? kJapanese : kKorean);
        EXPECT_NE(findText(*battle().bossExitButton, localText(caption)), nullptr) << localText(caption);
    }
}

TEST_F(LanguageChange, OldLinesDoNotComeBackIntoTheLog) {
    enterBattleIn(kThai);
    battle().updateMessageString("a line that is still being typed");
    changeTo(kEnglish);
    run(0.5f);
    EXPECT_EQ(menu().messageLabels[0]->getString(), "");
    battle().updateMessageString("new");
    EXPECT_EQ(menu().messageLabels[1]->getString(), "");
}

} // namespace
} // namespace game
