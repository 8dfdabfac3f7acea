/*
 * Checks the monsters' drawings at two levels: finished pictures from the catalog must keep clear
 * of their frames' edges, and a small figure made here shows how paint on a joint behaves when
 * mirrored or seen from behind.
 */
#include "assetgen/monsters/Monsters.h"
#include "assetgen/monsters/Figure.h"

#include <gtest/gtest.h>

#include <regex>

namespace assetgen::monsters {
namespace {

TEST(Monsters, NothingIsCutOffByItsFrame) {
    // Wings and strides reach farthest a quarter and three quarters of the way round a loop.
    const std::regex farthest("mov_(11|15|27|31)|summon_dragon_(0.|1[0-2])");
    Catalog catalog;
    addMonsters(catalog);
    addDragonPictures(catalog);
    int checked = 0;
    for (const PictureEntry& picture : catalog.pictures()) {
        if (!std::regex_search(picture.name, farthest))
            continue;
        ++checked;
        const PixelRect rect = render(picture.size, picture.drawing).visibleRect();
        // The comparisons are strict, so at least one empty pixel remains on every side.
        EXPECT_GT(std::min(rect.x, rect.y), 0) << picture.name;
        EXPECT_LT(rect.x + rect.size.width, picture.size.width) << picture.name;
        EXPECT_LT(rect.y + rect.size.height, picture.size.height) << picture.name;
    }
    // Should the names change so that the pattern finds none, the loop would check nothing and
    // pass.
    EXPECT_GT(checked, 0);
}

TEST(Monsters, MarkingsShowOnlyOnTheSideTheyWerePaintedOn) {
    for (const bool mirrored : {false, true}) {
        const auto markedBall = [=](const Joint& ground) {
            const Joint joint = mirrored ? ground.mirrored() : ground;
            joint.ball({}, 12, lit(0x0000ff));
            joint.paint(circle({}, 9), lit(0xff0000));
        };
        const Framing framing{{32, 32}, {16, 16}};
        // The pixel at the middle of the ball shows the red marking from the front and the plain
        // blue ball from behind. Mirroring the joint must not swap the two.
        EXPECT_EQ(drawFigure(markedBall, framing, {}).pixel(16, 16).r, 1);
        EXPECT_EQ(drawFigure(markedBall, framing, {.fromBehind = true}).pixel(16, 16).b, 1);
    }
}

} // namespace
} // namespace assetgen::monsters
