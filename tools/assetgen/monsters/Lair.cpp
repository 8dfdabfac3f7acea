/*
 * Paints the lair from back to front on one canvas: gloom, glow, far rocks, dragon, ground, gold
 * and near rocks, then a dark wash and a fade over all of it. One generator with a fixed seed is
 * handed by reference to each helper. Adding, dropping or reordering a random draw therefore
 * changes all the shapes that come after it.
 */
#include "assetgen/monsters/Lair.h"

#include "assetgen/draw/Random.h"
#include "assetgen/monsters/Figure.h"
#include "assetgen/monsters/kinds/Kinds.h"

namespace assetgen::monsters {
namespace {

constexpr Color kGloom = rgb(0x140e22);
constexpr Color kRock = rgb(0x4a3a5c);
constexpr Color kEmber = rgb(0xe0582c);
constexpr double kFadeWidth = 44;

/// Stalactites and stalagmites, longest toward the walls so that they frame the middle.
void dripstones(Canvas& canvas, Random& random, double reach, Color color) {
    for (const double rootY : {-4, kLairSize.height + 4})
        for (int x = 0; x < kLairSize.width + 20; x += 27) {
            // Runs from 1 at a wall to 0 in the middle. With a reach of 190 a stone is 190 * 1.18
            // = 224 long at x = 0 but only about 34 near x = 245, before the random factor.
            const double toWall = std::abs(2.0 * x / kLairSize.width - 1);
            // The sign makes stones rooted below the picture rise and those rooted above it hang.
            const double height = reach * (0.18 + toWall * toWall) * random.range(0.6, 1.1) * (rootY < 0 ? 0.8 : -1);
            const auto root = canvas.place({.at = {x + random.range(-8, 8), rootY}});
            canvas.shape(blob({{-22, 0, kCorner},
                               {-9, height * 0.5},
                               {0, height, kCorner},
                               {8, height * 0.55},
                               {22, 0, kCorner}}),
                         color, {.depth = 4});
        }
}

void hoard(Canvas& canvas, Random& random, Vec foot, double radius, double height) {
    const auto heap = canvas.place({.at = foot});
    canvas.shape(symmetric({{0, height}, {radius * 0.45, height * 0.6}, {radius, 0, kCorner}, {0, -10}}),
                 darker(palette::kGold, 0.3), {.depth = 5});
    for (int coin = 0; coin < radius * 1.2; ++coin) {
        const double across = random.range(-0.92, 0.92);
        // The room for a coin shrinks toward the sides like a tent: halfway out, it lies at most
        // half as high as in the middle.
        const Vec at{across * radius, random.unit() * height * (1 - std::abs(across))};
        // Coins 16, 33, 50 and so on become stars; their numbers are even and odd by turns, so red
        // and cyan alternate.
        if (coin % 17 == 16)
            canvas.shape(star(at, 3, 6, 5), coin % 2 == 0 ? palette::kRed : palette::kCyan, {.depth = 1});
        else
            canvas.shape(ellipse(at, 5, 2.8), palette::kGold, {.depth = 1, .outline = 0.7});
    }
}

} // namespace

void drawLair(Canvas& canvas) {
    Random random(7);
    canvas.wash(kGloom);
    canvas.glow({245, 140}, 270, kEmber.alpha(0.8));
    dripstones(canvas, random, 190, darker(kRock));
    canvas.draw(drawFigure(meteorDragon, {kLairSize, {245, 150}, 1.3f, 8}, {.phase = 0.1f}), {});
    // Comes after the dragon, so that the ground hides whatever hangs below its edge.
    canvas.fill(ellipse({245, 0}, 330, 88), vertical(0, kGloom, 88, kRock));
    hoard(canvas, random, {245, 66}, 150, 52);
    hoard(canvas, random, {110, 50}, 70, 40);
    hoard(canvas, random, {385, 46}, 76, 46);
    dripstones(canvas, random, 120, kRock);
    canvas.wash(kGloom.alpha(0.66));
    // Has to stay last, as it only reaches pixels already drawn. The two factors multiply: 22 from
    // one side gives 0.5, and 22 from two sides gives 0.25.
    canvas.image().mapPixels([](Vec at, Color color) {
        return color.alpha(smoothstep(0, kFadeWidth, std::min(at.x, kLairSize.width - at.x)) *
                           smoothstep(0, kFadeWidth, std::min(at.y, kLairSize.height - at.y)));
    });
}

} // namespace assetgen::monsters
