/*
 * Checks how the board moves under the camera and how the ground tiles change. Scrolling is
 * followed once as a whole and once frame by frame through moveScreenUpdate.
 */
#include "BoardTest.h"

namespace game {
namespace {

using MapTest = BoardTest;

TEST_F(MapTest, TheCameraComesToRestBetweenTheEnemies) {
    spawnDummies(2);
    EXPECT_TRUE(runUntil(2, [&] { return !board->cameraScrolling; }));
    EXPECT_EQ(board->getPosition() + kFieldCentre, (Vec2{320, 568}));
}

TEST_F(MapTest, TheCameraSlowsDownAndThenSnaps) {
    const Vec2 rest = Vec2{320, 568} - kFieldCentre;
    board->cameraFocus = kFieldCentre;
    // One frame covers 32 points when more than 50 are left, 6 points down to just above 20, and
    // the whole rest from 20 on. The pairs sit on these borders: 51 goes to 19, but 50 to 44.
    for (const auto& [before, after] : {std::pair{51.0f, 19.0f}, {50, 44}, {-21, -15}, {20, 0}}) {
        board->cameraScrolling = true;
        board->boardPos = rest + Vec2{before, 0};
        board->moveScreenUpdate(support::kFrame);
        EXPECT_EQ(board->getPosition(), (rest + Vec2{after, 0})) << before;
    }
}

TEST_F(MapTest, EveryTileTurnsToTheNewGround) {
    board->changeMapTileImage(7);
    run(0.6f);
    for (const Sprite* tile : board->mapTiles) {
        ASSERT_EQ(tile->getSpriteFrame()->name, "tile_07.png");
        ASSERT_EQ(tile->getScaleY(), 1);
    }
}

} // namespace
} // namespace game
