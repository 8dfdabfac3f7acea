/*
 * Checks scenery and effects by measuring rendered pixels: ground tiles must repeat without a
 * visible seam, and looping effects must return to their first picture. A last test compares the
 * textures that the particle files name with those that are drawn.
 */
#include "assetgen/scenery/Scenery.h"
#include "assetgen/effects/Cells.h"
#include "assetgen/effects/Effects.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>

namespace assetgen {
namespace {

double difference(Color a, Color b) {
    // Colours are weighted by alpha, so two fully transparent pixels are equal whatever colour
    // they hold.
    return std::abs(a.r * a.a - b.r * b.a) + std::abs(a.g * a.a - b.g * b.a) + std::abs(a.b * a.a - b.b * b.a);
}

/// How much each column (or row) differs from the one before it; the first is compared with the last.
std::vector<double> stepsAcross(const Image& tile, bool rows) {
    std::vector<double> steps(rows ? tile.height() : tile.width());
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            // Adding the size before taking the remainder keeps the index from going below zero:
            // in a tile 4 high, row 0 gives (0 + 3) % 4 = 3.
            const Color before = rows ? tile.pixel(x, (y + tile.height() - 1) % tile.height())
                                      : tile.pixel((x + tile.width() - 1) % tile.width(), y);
            steps[rows ? y : x] += difference(tile.pixel(x, y), before);
        }
    return steps;
}

TEST(Scenery, GroundsJoinAsSmoothlyAtTheirEdgesAsInside) {
    Catalog catalog;
    addGrounds(catalog);
    int grounds = 0;
    for (const PictureEntry& picture : catalog.pictures()) {
        if (!picture.name.starts_with("tile_"))
            continue;
        ++grounds;
        const Image tile = render(picture.size, picture.drawing);
        for (const bool rows : {false, true}) {
            const std::vector<double> steps = stepsAcross(tile, rows);
            // Step 0 is the seam between repeated tiles, so it is left out of the maximum. If the
            // largest step inside is 10, the seam may reach 12.
            EXPECT_LE(steps[0], 1.2 * *std::max_element(steps.begin() + 1, steps.end())) << picture.name;
        }
    }
    // Guards against grounds dropping out of the loop by a changed name; a new ground has to be
    // counted here.
    EXPECT_EQ(grounds, 27);
}

TEST(Scenery, LoopingEffectsEndAsTheyBegin) {
    int index = 0;
    for (const auto loop : {cells::flameLoop, cells::fireBallLoop, cells::runeRingLoop, cells::whirlwindLoop}) {
        const auto cellAt = [=](double t) {
            return render({cells::kSide, cells::kSide}, [=](Canvas& canvas) { loop(canvas, t); });
        };
        const Image first = cellAt(0);
        const auto changeBy = [&](double t) {
            const Image later = cellAt(t);
            double sum = 0;
            for (int y = 0; y < cells::kSide; ++y)
                for (int x = 0; x < cells::kSide; ++x)
                    sum += difference(first.pixel(x, y), later.pixel(x, y));
            return sum;
        };
        // The end is measured against the loop's own motion: it may differ from the start by less
        // than a quarter of what a twentieth of the loop changes. A loop that stood still would
        // fail too, as 0 is not less than 0.
        EXPECT_LT(changeBy(1), changeBy(0.05) / 4) << "loop " << index;
        ++index;
    }
}

TEST(Scenery, EveryParticleSystemNamesATextureThatIsDrawn) {
    Catalog catalog;
    addParticleTextures(catalog);
    std::set<std::string> drawn;
    for (const PictureEntry& picture : catalog.pictures())
        drawn.insert(picture.name);

    std::set<std::string> named;
    for (const auto& file : std::filesystem::directory_iterator(handWrittenDir() / "particle")) {
        pugi::xml_document list;
        ASSERT_TRUE(list.load_file(file.path().c_str())) << file.path();
        const pugi::xml_node key = list.select_node("//key[.='textureFileName']").node();
        // The files give the texture without its folder, while the catalog's names include it.
        named.insert(std::string("particle/") + key.next_sibling().child_value());
    }
    // Equal sets catch both a file whose texture is not drawn and a drawn texture that no file
    // uses.
    EXPECT_EQ(named, drawn);
}

} // namespace
} // namespace assetgen
