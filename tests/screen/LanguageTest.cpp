#include "ScreenTest.h"
#include "screen/panels/OptionLayer.h"
#include "screen/panels/Relabel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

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

TEST_F(LanguageChange, TheScreenReadsAsIfBuiltInTheNewLanguageButForTheDragonPanelsTitle) {
    for (const int from : {kKorean, kThai}) {
        enterBattleIn(kJapanese);
        const Texts built = shownTexts();
        enterBattleIn(from);
        const std::string oldTitle = localText(text::kDragons);
        changeTo(kJapanese);

        const Texts changed = shownTexts();
        std::vector<std::string> leftOver;
        std::ranges::set_difference(changed, built, std::back_inserter(leftOver));
        EXPECT_THAT(leftOver, testing::ElementsAre(testing::StartsWith(oldTitle)));
        EXPECT_EQ(changed.size(), built.size());
        EXPECT_FALSE(data().fontReload);
    }
}

// As a player leaves Thai, through the options and the language window: the labels that only the rows' refreshes write
// show the new font too.
TEST_F(LanguageChange, LeavingThaiGivesWhatTheRowsRefreshesWriteTheNewFont) {
    enterBattleIn(kThai);
    const auto pressCaption = [this](int textId) { press(findText(*battle().optionLayer, localText(textId))); };
    press(battle().settingButton);
    run(kSlideTime);
    pressCaption(text::kLanguageNames[kThai]);
    run(kSlideTime);
    pressCaption(text::kLanguageNames[kEnglish]);
    pressCaption(text::kOk);
    ASSERT_EQ(data().localType, kEnglish);
    run(1.1f);

    TapMenuObj& hammer = *menu().hammerObj;
    TapMenuObj& soldier = row(kHeroTab, kSoldier);
    TapMenuObj& locked = row(kHeroTab, kScout);
    TapMenuObj& cube = row(kCubeTab, kCubeTapDamage + 1);
    TapMenuObj& crystals = *menu().crystalObj;
    ASSERT_FALSE(locked.isOpened);
    constexpr int kItemBonusTag = 102; // The bonus written under an equipment picture.
    std::vector<const Label*> heroLabels{soldier.statLabel1, soldier.statLabel2};
    for (const MenuItemSprite* button : soldier.invenButtons)
        heroLabels.push_back(dynamic_cast<const Label*>(button->getChildByTag(kItemBonusTag)));

    struct Case {
        TapMenuObj* row;
        std::vector<const Label*> written;
    };
    const Case cases[] = {
        {&hammer, {hammer.statLabel1}},
        {&soldier, heroLabels},
        {&locked, {locked.statLabel1, locked.statLabel2, locked.conditionLabel}},
        {&cube, {cube.statLabel1, cube.upgradeCostLabel}},
        {&crystals, {crystals.upgradeCostLabel}},
    };
    for (const auto& [row, written] : cases) {
        for (const Label* label : written) {
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getFontFile(), kTextFont) << row->menuType << " " << label->getString();
        }
    }
    EXPECT_EQ(crystals.crystalLabel->getFontFile(), kNumberFont) << "the same in every language";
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
