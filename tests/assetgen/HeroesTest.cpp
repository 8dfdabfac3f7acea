/*
 * Renders the pictures of the heroes and the airship and checks where their visible pixels lie:
 * inside the frame with a pixel to spare and, for idle and moving figures, on the ground.
 */
#include "assetgen/heroes/HeroAssets.h"

#include <gtest/gtest.h>

#include <map>

namespace assetgen {
namespace {

/// The box that a picture covers, with y up.
Box covered(const PictureEntry& picture) {
    const PixelRect rect = render(picture.size, picture.drawing).visibleRect();
    // Image rows count down from the top. In a frame 96 high, a rectangle at y 10 that is 50 high
    // has its top at 86 and its bottom at 36.
    const int top = picture.size.height - rect.y;
    return {rect.x, top - rect.size.height, rect.x + rect.size.width, top};
}

bool within(Box inner, Box outer) {
    return inner.left >= outer.left && inner.bottom >= outer.bottom && inner.right <= outer.right &&
           inner.top <= outer.top;
}

TEST(Heroes, NothingIsCutOffByItsFrameAndWalkersStayOnTheGround) {
    // A walker in a frame of another height makes at() throw, so a new height needs its ground
    // here.
    const std::map<int, double> groundByFrameHeight = {{96, 34}, {128, 50}, {160, 52}};
    Catalog catalog;
    addHeroes(catalog);
    addAirShip(catalog);
    ASSERT_FALSE(catalog.pictures().empty());
    for (const PictureEntry& picture : catalog.pictures()) {
        const Box box = covered(picture);
        EXPECT_TRUE(within(box, Box(0, 0, picture.size.width, picture.size.height).inset(1))) << picture.name;
        if (picture.name.find("_idl_") != std::string::npos || picture.name.find("_mov_") != std::string::npos) {
            // The contour lies just under the soles.
            const double ground = groundByFrameHeight.at(picture.size.height);
            // For a frame 96 high this allows a bottom from 30 to 34.
            EXPECT_NEAR(box.bottom, ground - 2, 2) << picture.name;
        }
    }
}

} // namespace
} // namespace assetgen
