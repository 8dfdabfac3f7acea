/*
 * Paints the ground tiles, and the shade and marks that lie over them, and enters them all in a
 * catalog under one sheet. Each ground is an ordered list of drawings in a single table;
 * addGrounds walks that table, numbers the tiles by position and hands the catalog a function that
 * runs the list from first to last on one canvas. The first drawing of each list is opaque soil,
 * so the later ones are laid over it and let it show through by the opacity of their colours. The
 * shade, the shadow and the burn mark use no layers: they work out an opacity for each pixel from
 * its position.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/scenery/GroundLayers.h"
#include "assetgen/scenery/Scenery.h"

#include <fmt/format.h>

namespace assetgen {
namespace {
using namespace ground;
using namespace props;

// The tiles, the shade, the shadow and the burn mark all go to this one sheet, so their frame
// names must differ from one another.
constexpr const char* kSheet = "ui/battle.plist";

// Joins a colour and its opacity in one argument, because the layer functions take no opacity of
// their own. Soil is given plain rgb colours instead, since it is the base and has to cover the
// tile completely.
constexpr Color thin(std::uint32_t hex, double opacity) {
    return rgb(hex).alpha(opacity);
}

/// In the order of the stages, which the stage table relies on. Even snow and sand stay well short of white, since
/// effects are added to the ground and must still show.
std::vector<std::vector<Drawing>> groundLayers() {
    // An entry's position becomes its tile number, so Meadow is 1 and Dragon dungeon is 27, and an
    // entry added in the middle renumbers all that follow. Within an entry, the order is the order
    // of painting. River shore depends on it: its specks and first 22 pebbles come before the
    // shallows and so lie under the water, while the last 3 pebbles and the reeds come after and
    // stand clear of it. Wheat field likewise lays 30 dark stalks first and 40 lighter ones over
    // them.
    return {
        // Meadow
        {soil(rgb(0x5a9146), rgb(0x659c4b)), patches(thin(0x74a852, 0.35), 0.35, 3),
         scatter(tuft, thin(0x437a3a, 0.7), 11, 1), scatter(tuft, thin(0x88ba5e, 0.7), 8, 2, 0.9),
         scatter(flower, thin(0xf4f0dc, 0.7), 2, 3, 0.9), scatter(speck, thin(0xe8dc70, 0.6), 3, 4)},
        // Heather moor
        {soil(rgb(0x62764a), rgb(0x6e8050)), patches(thin(0x76647a, 0.45), 0.4, 5),
         scatter(tuft, thin(0x8c9860, 0.7), 10, 5), scatter(heather, thin(0xa470ac, 0.72), 6, 6),
         scatter(pebble, thin(0x8c8c88, 0.6), 1, 7)},
        // Forest floor
        {soil(rgb(0x3c6238), rgb(0x466e3c)), patches(thin(0x565634, 0.55), 0.35, 7),
         scatter(twig, thin(0x6e5636, 0.8), 2, 8), scatter(leaf, thin(0x688442, 0.6), 8, 9, 0.8),
         scatter(tuft, thin(0x2e5030, 0.7), 6, 10), scatter(fern, thin(0x58944a, 0.7), 3, 11)},
        // Marsh
        {soil(rgb(0x4c6442), rgb(0x586e44)), patches(thin(0x426a68, 0.9), 0.48, 12, thin(0x2e4638, 0.6)),
         scatter(wavelet, thin(0x6c9488, 0.4), 3, 12, 0.8), scatter(lilyPad, thin(0x6c9850, 0.7), 3, 13),
         scatter(reeds, thin(0x7c9450, 0.75), 4, 14)},
        // River shore
        {soil(rgb(0x78866c), rgb(0x868e72)), scatter(speck, thin(0x606c5c, 0.6), 30, 15),
         scatter(pebble, thin(0x949c94, 0.8), 22, 16, 1.1), shallows(thin(0x548c9c, 0.62), thin(0xa8ccc8, 0.25), 0.72),
         scatter(pebble, thin(0x909c98, 0.8), 3, 17, 1.2), scatter(reeds, thin(0x6c9858, 0.7), 1, 18)},
        // Wheat field
        {soil(rgb(0x9c8038), rgb(0xa88c3e)), ridges(4, 2, thin(0xbca04c, 0.5), thin(0x80642c, 0.5)),
         scatter(wheat, thin(0x8c7030, 0.6), 30, 18), scatter(wheat, thin(0xd0b458, 0.7), 40, 19)},
        // Old road
        {soil(rgb(0x847a68), rgb(0x8e846e)), crazyPaving({.count = {7, 5}, .seam = thin(0x625c48, 0.75)}),
         patches(thin(0x7c7454, 0.8), 0.22, 20), scatter(tuft, thin(0x62844a, 0.8), 5, 21)},
        // Night moor
        {soil(rgb(0x1e3440), rgb(0x243e46)), patches(thin(0x2e3252, 0.5), 0.38, 22),
         scatter(tuft, thin(0x38605e, 0.7), 11, 23), scatter(heather, thin(0x605498, 0.5), 4, 24),
         scatter(glimmer, thin(0xc8e890, 0.4), 2, 25, 0.8)},
        // Graveyard
        {soil(rgb(0x3e4a48), rgb(0x46544c)), patches(thin(0x484048, 0.6), 0.38, 26),
         scatter(tuft, thin(0x62705a, 0.7), 10, 27), scatter(bone, thin(0xa8a898, 0.45), 1, 28),
         scatter(headstone, thin(0x707880, 0.7), 2, 31, 1.3)},
        // Cave
        {soil(rgb(0x443c42), rgb(0x4e4548)),
         crazyPaving({.count = {3, 3}, .seam = thin(0x2c2630, 0.7), .healed = 0.42, .seed = 2}),
         scatter(pebble, thin(0x625858, 0.7), 5, 30, 0.8), scatter(stalagmites, thin(0x6c6060, 0.75), 2, 32, 1.1)},
        // Ruins
        {soil(rgb(0x747a6c), rgb(0x808474)), flagstones({.count = {2, 2}, .seam = thin(0x4c5844, 0.7), .healed = 0.2}),
         crazyPaving({.count = {3, 2}, .seam = thin(0x505848, 0.6), .seamWidth = 0.5, .relief = 0.03, .healed = 0.55}),
         patches(thin(0x5c7c48, 0.6), 0.42, 33), scatter(pebble, thin(0x909484, 0.8), 3, 34),
         scatter(tuft, thin(0x4c7040, 0.8), 5, 35)},
        // Autumn wood
        {soil(rgb(0x785632), rgb(0x846236)), patches(thin(0x74703a, 0.5), 0.35, 36),
         scatter(twig, thin(0x543c28, 0.7), 2, 37), scatter(leaf, thin(0xa44830, 0.65), 12, 38),
         scatter(leaf, thin(0xbc7830, 0.65), 14, 39), scatter(leaf, thin(0xc8a040, 0.6), 6, 40, 0.9)},
        // Desert
        {soil(rgb(0xb49258), rgb(0xba985c)), ridges(3, 11, thin(0xd0b074, 0.6), thin(0x9c7846, 0.6)),
         scatter(speck, thin(0x94744a, 0.5), 12, 41, 0.8), scatter(pebble, thin(0xa88860, 0.7), 1, 42, 0.8)},
        // Canyon
        {soil(rgb(0x985c3e), rgb(0xa46844)), ridges(2, 8, thin(0xb47c50, 0.4), thin(0x804830, 0.4)),
         crazyPaving({.count = {4, 4},
                      .seam = thin(0x683828, 0.6),
                      .seamWidth = 0.8,
                      .relief = 0.1,
                      .healed = 0.33,
                      .seed = 3}),
         scatter(pebble, thin(0xb47c58, 0.8), 3, 43), scatter(tuft, thin(0x948848, 0.7), 2, 44)},
        // Beach
        {soil(rgb(0xb8a474), rgb(0xc0ae7c)), scatter(speck, thin(0x9c885c, 0.5), 22, 45, 0.8),

         ridges(1, 16, thin(0xe4ecdc, 0.32), thin(0x68b4bc, 0.5)),
         ridges(6, 5, thin(0xd0c094, 0.3), thin(0xa08c64, 0.2)), scatter(shell, thin(0xe8d4c4, 0.8), 3, 46, 1.2),
         scatter(starfish, thin(0xcc7c58, 0.7), 1, 47, 1.2)},
        // Jungle
        {soil(rgb(0x28603c), rgb(0x306c40)), patches(thin(0x204c38, 0.6), 0.4, 48),
         scatter(leaf, thin(0x3c8448, 0.6), 10, 49, 1.3), scatter(fern, thin(0x348458, 0.6), 4, 50, 1.5),
         scatter(fern, thin(0x50a04c, 0.6), 3, 51, 1.1), scatter(flower, thin(0xe86878, 0.6), 1, 52, 1.2)},
        // Mushroom hollow
        {soil(rgb(0x403e5c), rgb(0x484666)), patches(thin(0x3c6064, 0.6), 0.42, 53),
         scatter(tuft, thin(0x548080, 0.6), 7, 54), scatter(mushroom, thin(0x50b0b4, 0.6), 3, 55, 0.75),
         scatter(mushroom, thin(0xb85880, 0.65), 2, 56, 1.1), scatter(glimmer, thin(0x98e8d0, 0.35), 3, 57, 0.7)},
        // Tundra
        {soil(rgb(0x74847c), rgb(0x808c80)), ridges(2, 13, thin(0xb0c0c8, 0.5), thin(0x646c64, 0.3)),
         scatter(speck, thin(0xc8d4dc, 0.5), 26, 58), scatter(heather, thin(0x9c7858, 0.6), 2, 59, 0.8),
         scatter(tuft, thin(0x6c6848, 0.7), 8, 60), scatter(pebble, thin(0x788088, 0.8), 3, 61)},
        // Snow
        {soil(rgb(0xa8bad0), rgb(0xb0c2d6)), ridges(2, 15, thin(0xccdae8, 0.65), thin(0x90a4c4, 0.6)),
         scatter(speck, thin(0xe8f0f8, 0.6), 16, 62, 0.8), scatter(tuft, thin(0x74849c, 0.6), 2, 63),
         scatter(glimmer, thin(0xffffff, 0.6), 3, 64)},
        // Glacier
        {soil(rgb(0x689cbc), rgb(0x76aac6)),
         crazyPaving({.count = {3, 2}, .seam = thin(0x4c80ac, 0.7), .seamWidth = 1, .relief = 0.2, .seed = 4}),
         crazyPaving({.count = {5, 3},
                      .seam = thin(0xc0e4f0, 0.5),
                      .seamWidth = 0.4,
                      .relief = 0.03,
                      .healed = 0.52,
                      .seed = 5}),
         scatter(glimmer, thin(0xf0fcff, 0.55), 3, 65)},
        // Castle yard
        {soil(rgb(0x747484), rgb(0x7c7c8a)), flagstones({.count = {3, 3}, .seam = thin(0x504e60, 0.6), .seamWidth = 1}),
         scatter(speck, thin(0x606070, 0.5), 14, 66), scatter(tuft, thin(0x62805a, 0.7), 2, 67, 0.8)},
        // Crystal cavern
        {soil(rgb(0x24244c), rgb(0x2c2a58)),
         crazyPaving({.count = {3, 3}, .seam = thin(0x181838, 0.7), .relief = 0.09, .healed = 0.3, .seed = 6}),
         scatter(crystals, thin(0x9060d8, 0.45), 3, 67, 0.7), scatter(crystals, thin(0x4898e0, 0.45), 2, 70, 1.1),
         scatter(glimmer, thin(0x98c8ff, 0.35), 3, 69, 0.7)},
        // Blighted land
        {soil(rgb(0x4c3c50), rgb(0x564458)),
         crazyPaving({.count = {4, 3}, .seam = thin(0x30243c, 0.6), .relief = 0.06, .healed = 0.5, .seed = 7}),
         patches(thin(0x5c6c48, 0.42), 0.14, 71, thin(0x2c2c30, 0.35)),
         scatter(thorns, thin(0x2c2034, 0.7), 3, 72, 1.1), scatter(bone, thin(0xa09890, 0.45), 1, 73)},
        // Ash waste
        {soil(rgb(0x545052), rgb(0x605c5c)), ridges(3, 10, thin(0x787270, 0.45), thin(0x403c40, 0.5)),
         scatter(speck, thin(0x8c8884, 0.5), 14, 74), scatter(twig, thin(0x2c282c, 0.7), 2, 75),
         scatter(pebble, thin(0x403c40, 0.8), 3, 76), scatter(glimmer, thin(0xf07030, 0.55), 3, 77, 0.7)},
        // Lava field
        {soil(rgb(0x382a2c), rgb(0x443230)),
         crazyPaving({.count = {4, 3},
                      .seam = thin(0xc85820, 0.55),
                      .seamWidth = 1.1,
                      .relief = 0.08,
                      .healed = 0.12,
                      .glow = thin(0x802410, 0.45),
                      .seed = 8}),
         scatter(speck, thin(0x241c20, 0.7), 14, 78)},
        // Sky temple
        {soil(rgb(0x9ca4c0), rgb(0xa4acc6)), patches(thin(0xb8c0d4, 0.3), 0.4, 79),
         lozenges(thin(0x7c94c4, 0.4), thin(0xd4c088, 0.65))},
        // Dragon dungeon
        {soil(rgb(0x241e2c), rgb(0x2e2634)),
         crazyPaving({.count = {4, 3}, .seam = thin(0x14101c, 0.7), .relief = 0.07, .seed = 9}),
         crazyPaving({.count = {4, 3},
                      .seam = thin(0xd04838, 0.45),
                      .seamWidth = 0.6,
                      .relief = 0.03,
                      .healed = 0.48,
                      .glow = thin(0x781830, 0.45),
                      .seed = 9}),
         scatter(speck, thin(0xb88c38, 0.5), 3, 80, 1.3)},
    };
}

// Darkens the two ends of the picture's height and leaves the middle clear. The limits are in
// pixels and fit a picture 64 high, so a frame of another height needs other limits.
void drawMapShade(Canvas& canvas) {
    // The pixel's former colour is ignored, and x is not used, so every row comes out even from
    // side to side.
    canvas.image().mapPixels([](Vec at, Color) {
        // The first ramp climbs from 0 at y = 30 to 0.6 at y = 64; halfway, at 47, it gives 0.3.
        // The second has its edges in falling order, so it is 0.25 at y = 0 and gone by 12. The
        // ramps do not overlap: rows 12 to 30 stay clear, and the sum does not exceed 0.6.
        return palette::kBlack.alpha(0.6 * smoothstep(30, 64, at.y) + 0.25 * smoothstep(12, 0, at.y));
    });
}

/// A dark oval that fills its picture; `roughness` frays its edge.
Drawing darkOval(Color color, double softness, double roughness) {
    // Captures by value, because the returned drawing runs after this function's parameters are
    // gone.
    return [=](Canvas& canvas) {
        // Half the width and half the height, given that the picture starts at zero. Dividing by
        // it makes the oval fit a frame of any proportions.
        const Vec middle = canvas.bounds().centre();
        canvas.image().mapPixels([&](Vec pixel, Color) {
            // Maps the picture to the range -1 to 1 on both axes, so that a plain distance from
            // the centre describes an oval. In a 32 by 16 frame the middle is {16, 8}, and the
            // pixel {24, 8} becomes {0.5, 0}.
            const Vec at = {pixel.x / middle.x - 1, pixel.y / middle.y - 1};
            // Full strength up to a distance of 0.97 - softness, fading to nothing at 0.97, just
            // inside the frame. With a softness of 0.45 the fade runs from 0.52 to 0.97 and is
            // half done at 0.745. Noise is added to the distance, not to the opacity, so it pushes
            // the edge in and out; a roughness of 0 leaves a true oval. Softness has to be above
            // 0, or the fade has no width.
            return color.alpha(smoothstep(0.97, 0.97 - softness, length(at) + roughness * fractalNoise(at * 5, 2)));
        });
    };
}

} // namespace

// The tile names follow from the table's order alone, while the three frames after the loop have
// fixed names and sizes.
void addGrounds(Catalog& catalog) {
    // Raised before it is used, so the first tile is tile_01.png; the format pads to two digits.
    int number = 0;
    // The table is a temporary that lives only until the loop ends. That is why the lambda copies
    // the layers: a reference would dangle in any drawing that the catalog runs later.
    for (const std::vector<Drawing>& layers : groundLayers())
        catalog.frame(kSheet, fmt::format("tile_{:02}.png", ++number), kTile, [layers](Canvas& canvas) {
            // Later layers cover earlier ones, so this loop must keep the order of the list.
            for (const Drawing& layer : layers)
                layer(canvas);
        });
    // The height of 64 matches the upper limit of the ramp in drawMapShade, so the shade reaches
    // its full 0.6 right at the edge.
    catalog.frame(kSheet, "map_gradtion.png", {64, 64}, drawMapShade);
    // No roughness, so the edge is smooth, and the shadow is solid only up to 0.52 of the way out.
    catalog.frame(kSheet, "shadowSpr.png", {32, 16}, darkOval(palette::kBlack.alpha(0.8), 0.45, 0));
    // Softer than the shadow, with the fade starting at 0.42, and frayed by noise so that the
    // scorched edge looks uneven.
    catalog.frame(kSheet, "burnPlace.png", {80, 40}, darkOval(thin(0x180e0a, 0.8), 0.55, 0.3));
}

} // namespace assetgen
