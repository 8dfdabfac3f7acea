#include "PopupTest.h"
#include "engine/core/Random.h"
#include "state/FileOperation.h"
#include "state/TextIds.h"

namespace game {
namespace {

using testing::Contains;

class DungeonWindow : public PopupTest {
protected:
    // Seeds the dice so that the dungeon, won now, gives that dragon's card.
    void winDungeon(int slot = 0) {
        std::uint32_t seed = 0;
        do {
            seedRandom(++seed);
        } while (PopupLayer::dragonSlotOfDraw(randomInt(1, PopupLayer::kCardDraws)) != slot);
        seedRandom(seed);
        open(PopupLayer::showDungeonClearPop());
    }

    void showRewardBox(int slot = 0) {
        winDungeon(slot);
        run(2.5f + kSlide);
    }

    void openRewardBox() { tapOn(sprite("open_rewardBox_n.png")); }

    bool shows(std::string_view image) const {
        return std::ranges::any_of(all<Sprite>(),
                                   [&](const Sprite* each) { return each->getSpriteFrame()->name == image; });
    }

    void tapReturn() { tapOn(label(localText(text::kDungeonReturn))); }

    static SaveRecord saved() {
        return decodeSaveFile(files().read(FileOperation::getFilePath()).bytes, gameConfig().saveKeyText).value();
    }
};

TEST_F(DungeonWindow, EntryNeedsTheWholePriceAndIsSaved) {
    user().crystal = 199;
    openAndWait(PopupLayer::showEnterDungeonPop());
    tapOn(label("200"));
    EXPECT_THAT(screen.notices, testing::ElementsAre(localText(text::kNotEnoughCrystals)));
    EXPECT_FALSE(data().dungeonMode);

    user().crystal = 200;
    user().stage = 7;
    tapOn(label("200"));
    EXPECT_EQ(screen.dungeonEntries, 1);
    EXPECT_TRUE(data().dungeonMode);
    EXPECT_EQ(data().dungeonBossKind, kFrancia);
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

TEST_F(DungeonWindow, ABannerClosedAtTheLastMomentShowsNoBoxAndTakesNothingBack) {
    winDungeon(1);
    run(2.3f);
    screen.removePop();
    run(1);
    EXPECT_FALSE(shows("open_rewardBox_n.png"));
    EXPECT_EQ(user().orbs, 1'000'000);
    EXPECT_EQ(user().dragons[1].level, 1);
    EXPECT_EQ(saved().dragons[1].level, 1);
}

TEST_F(DungeonWindow, TheWayBackOpensWithTheBoxAndTheCardShowsTheDragonWon) {
    showRewardBox();
    tapReturn();
    EXPECT_EQ(screen.dungeonExits, 0);

    openRewardBox();
    openRewardBox();
    const Label& caption = label(localText(text::kDungeonReturn));
    const auto& button = dynamic_cast<const MenuItem&>(*caption.getParent());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(caption.getColor(), kWhite);
    EXPECT_EQ(button.getColor(), (Color3B{50, 50, 50}));
    EXPECT_TRUE(shows("dragonCard1.png"));

    // The card tells of the dragon once it has turned, and once only.
    const std::string name = localText(text::kDragonNames[0]);
    const std::string told = localText(text::kDragonWon, name, name);
    run(0.8f);
    EXPECT_EQ(std::ranges::count(texts(), told), 0);
    run(0.3f);
    EXPECT_EQ(std::ranges::count(texts(), told), 1);
    tapReturn();
    EXPECT_EQ(screen.dungeonExits, 1);
    run(1.1f);
    EXPECT_EQ(std::ranges::count(texts(), told), 1);
    EXPECT_EQ(user().dragons[0], (DragonSlot{1, 540'000, 0}));
    EXPECT_EQ(user().dungeonClearCount, 1);
}

// The whole prize is saved the moment the dungeon is won, so a quit at any later frame keeps it, and what follows
// gives nothing more.
TEST_F(DungeonWindow, ThePrizeIsSavedTheMomentTheDungeonIsWonAndGivenOnce) {
    winDungeon(1);
    const DragonSlot dragon{1, user().getAirPlaneHP(kFirstDragonFlyer + 1), 0};
    const auto expectWholePrize = [&](std::string_view moment) {
        SCOPED_TRACE(moment);
        for (const SaveRecord& record : {saved(), static_cast<const SaveRecord&>(user())}) {
            EXPECT_EQ(record.orbs, 1'000'000);
            EXPECT_EQ(record.warFunds, 20'000'000);
            EXPECT_EQ(record.dragons[1], dragon);
            EXPECT_EQ(record.dungeonClearCount, 1);
        }
    };
    expectWholePrize("the banner appears");
    run(2.5f + kSlide);
    expectWholePrize("the box shows");
    openRewardBox();
    run(0.5f);
    expectWholePrize("the card turns");
    run(0.6f);
    expectWholePrize("the card is shown");
    tapReturn();
    expectWholePrize("back to battle");
}

// The bar stays dark, but once the box is open its caption is drawn white, so that the way back reads as open.
TEST_F(DungeonWindow, TheWayBackIsLitOnceTheBoxIsOpen) {
    showRewardBox();
    const Label& caption = label(localText(text::kDungeonReturn));
    const auto brightestOfCaption = [&] {
        const platform::Snapshot shot = snapshot();
        const Vec2 corner = caption.toScreen().apply({});
        const Size size = caption.getContentSize();
        int brightest = 0;
        for (int y = saturate(corner.y); y < saturate(corner.y + size.height); ++y) {
            for (int x = saturate(corner.x); x < saturate(corner.x + size.width); ++x) {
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

TEST_F(DungeonWindow, AVeteranGetsTheLargestTreasureAndAStrongerDragon) {
    user().dungeonClearCount = 150;
    user().fundsMultiplier = 100;
    user().dragons[2] = {.level = 4, .hp = 0, .repairTimer = 500};
    showRewardBox(2);
    openRewardBox();
    run(1.1f);

    EXPECT_EQ(user().orbs, 13'000'000);
    EXPECT_EQ(user().warFunds, 26'000'000'000);
    EXPECT_EQ(user().dragons[2], (DragonSlot{5, 10'400'000, 0}));
    EXPECT_THAT(texts(), Contains(localText(text::kDragonLevelled, localText(text::kDragonNames[2]), 5)));
}

TEST(DragonCards, AreCommonRareAndVeryRare) {
    std::array<int, kDragonCount> chances{};
    for (int draw = 1; draw <= PopupLayer::kCardDraws; ++draw)
        ++chances.at(PopupLayer::dragonSlotOfDraw(draw));
    EXPECT_THAT(chances, testing::ElementsAre(2500, 480, 20));
}

} // namespace
} // namespace game
