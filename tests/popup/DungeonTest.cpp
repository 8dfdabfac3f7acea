/*
 * Follows a dungeon trip through its windows: paying to enter, losing, and winning with a banner,
 * a reward box and a dragon card. The tests advance the clock in steps and check what is shown
 * just before and just after each change. The user data and the decoded save file tell whether
 * something was paid or given. The clear windows display a DungeonPrize passed in by the test, so
 * a win must leave both untouched.
 */
#include "PopupTest.h"
#include "state/FileOperation.h"
#include "state/TextIds.h"

namespace game {
namespace {

using testing::Contains;

class DungeonWindow : public PopupTest {
protected:
    // The clear of a dungeon whose first win gave this dragon's card.
    void winDungeon(int slot = 0) { open(PopupLayer::showDungeonClearPop(firstWin(slot))); }

    // Level 1 makes the card speak of a dragon won; the veteran's test passes 5 and gets the text
    // for a dragon that gained a level.
    static DungeonPrize firstWin(int slot) {
        return {.orbs = 1'000'000, .funds = 20'000'000, .slot = slot, .dragonLevel = 1};
    }

    void showRewardBox(int slot = 0) {
        winDungeon(slot);
        // The banner stands for 2.5 seconds before the box comes, and the box then needs its own
        // slide.
        run(2.5f + kSlide);
    }

    // The window shows what was given, and gives nothing itself.
    void expectNothingGiven() {
        EXPECT_EQ(user().orbs, 0);
        EXPECT_EQ(user().warFunds, 0);
        EXPECT_EQ(user().dragons, SaveRecord{}.dragons);
        EXPECT_EQ(user().dungeonClearCount, 0);
        EXPECT_EQ(saved().orbs, 0);
        EXPECT_EQ(saved().dungeonClearCount, 0);
    }

    void openRewardBox() { tapOn(sprite("open_rewardBox_n.png")); }

    // Returns false for a missing image, where sprite() would throw, so that a test can also
    // expect absence.
    bool shows(std::string_view image) const {
        return std::ranges::any_of(all<Sprite>(),
                                   [&](const Sprite* each) { return each->getSpriteFrame()->name == image; });
    }

    void tapReturn() { tapOn(label(localText(text::kDungeonReturn))); }

    // Decodes the file itself and not the data in memory, so it proves that a change was written.
    // A file that cannot be decoded throws in value().
    static SaveRecord saved() {
        return decodeSaveFile(files().read(FileOperation::getFilePath()).bytes, gameConfig().saveKeyText).value();
    }
};

TEST_F(DungeonWindow, EntryNeedsTheWholePriceAndIsSaved) {
    user().crystal = 199;
    openAndWait(PopupLayer::showEnterDungeonPop());
    tapOn(label("200"));
    EXPECT_THAT(screen.notices, testing::ElementsAre(localText(text::kNotEnoughCrystals)));
    EXPECT_FALSE(user().dungeonMode());

    user().crystal = 200;
    user().stage = 7;
    tapOn(label("200"));
    // The fake screen counts requests, so the refused one at 199 crystals is included.
    EXPECT_EQ(screen.dungeonEntries, 2);
    EXPECT_TRUE(user().dungeonMode());
    EXPECT_EQ(user().dungeonBossKind(), kFrancia);
    EXPECT_EQ(saved().crystal, 0);
    EXPECT_EQ(saved().stage, 7);
}

TEST_F(DungeonWindow, ALossLeadsBackEmptyHanded) {
    open(PopupLayer::showDungeonLosePop());
    run(5.4f);
    EXPECT_EQ(screen.dungeonExits, 0);
    run(0.2f);
    EXPECT_EQ(screen.dungeonExits, 1);
    EXPECT_EQ(user().orbs, 0);
}

// At 2.3 seconds the box is 0.2 seconds away, and the closing window is still sliding out when its
// moment passes. The box must not appear even so.
TEST_F(DungeonWindow, ABannerClosedAtTheLastMomentShowsNoBox) {
    winDungeon(1);
    run(2.3f);
    screen.removePop();
    run(1);
    EXPECT_FALSE(shows("open_rewardBox_n.png"));
    expectNothingGiven();
}

TEST_F(DungeonWindow, TheWayBackOpensWithTheBoxAndTheCardShowsTheDragonWon) {
    showRewardBox();
    tapReturn();
    EXPECT_EQ(screen.dungeonExits, 0);

    openRewardBox();
    // The second tap must have no effect. If it turned a second card, the text counted below would
    // appear twice.
    openRewardBox();
    const Label& caption = label(localText(text::kDungeonReturn));
    const auto& button = dynamic_cast<const MenuItem&>(*caption.getParent());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(caption.getColor(), kWhite);
    // The bar keeps its dark colour although the button is enabled, so its colour says nothing
    // about whether it can be pressed.
    EXPECT_EQ(button.getColor(), (Color3B{50, 50, 50}));
    EXPECT_TRUE(shows("dragonCard1.png"));

    // The card tells of the dragon once it has turned, and once only.
    const std::string name = localText(text::kDragonNames[0]);
    const std::string told = localText(text::kDragonWon, name, name);
    run(0.8f);
    EXPECT_EQ(std::ranges::count(texts(), told), 0);
    run(0.3f);
    EXPECT_EQ(std::ranges::count(texts(), told), 1);
    EXPECT_THAT(texts(), Contains("+1M"));
    EXPECT_THAT(texts(), Contains("+20M"));
    tapReturn();
    EXPECT_EQ(screen.dungeonExits, 1);
    run(1.1f);
    EXPECT_EQ(std::ranges::count(texts(), told), 1);
    expectNothingGiven();
}

// The bar stays dark, but once the box is open its caption is drawn white, so that the way back reads as open.
TEST_F(DungeonWindow, TheWayBackIsLitOnceTheBoxIsOpen) {
    showRewardBox();
    const Label& caption = label(localText(text::kDungeonReturn));
    // Looks at the pixels drawn and not at getColor(), because a caption can be set to white and
    // still come out dark.
    const auto brightestOfCaption = [&] {
        const platform::Snapshot shot = snapshot();
        const Vec2 corner = caption.toScreen().apply({});
        const Size size = caption.getContentSize();
        int brightest = 0;
        for (int y = saturate(corner.y); y < saturate(corner.y + size.height); ++y) {
            for (int x = saturate(corner.x); x < saturate(corner.x + size.width); ++x) {
                // Scene heights count up from the bottom and snapshot rows down from the top: in a
                // shot 100 high, y = 0 reads row 99. Each pixel has four bytes, and the fourth is
                // left out of the maximum.
                const std::uint8_t* pixel = &shot.pixels[((shot.height - 1 - y) * shot.width + x) * 4];
                brightest = std::max({brightest, int{pixel[0]}, int{pixel[1]}, int{pixel[2]}});
            }
        }
        return brightest;
    };
    EXPECT_LT(brightestOfCaption(), 50);

    openRewardBox();
    run(0.5f);
    EXPECT_GT(brightestOfCaption(), 240);
}

TEST_F(DungeonWindow, AVeteransPrizeTellsOfTheLargestTreasureAndAStrongerDragon) {
    // Slot 2 shows dragonCard3.png, as card pictures count from 1 and slots from 0.
    open(PopupLayer::showDungeonClearPop({.orbs = 13'000'000, .funds = 26'000'000'000, .slot = 2, .dragonLevel = 5}));
    run(2.5f + kSlide);
    openRewardBox();
    run(1.1f);

    EXPECT_THAT(texts(), Contains("+13M"));
    EXPECT_THAT(texts(), Contains("+26G"));
    EXPECT_TRUE(shows("dragonCard3.png"));
    EXPECT_THAT(texts(), Contains(localText(text::kDragonLevelled, localText(text::kDragonNames[2]), 5)));
}

} // namespace
} // namespace game
