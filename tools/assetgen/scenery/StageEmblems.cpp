/*
 * Adds one 48 by 48 picture per stage to the catalog, numbered by its place in a hand-written
 * table of landscapes. An entry gives two sky colours, a land colour and a list of motifs; one
 * shared routine paints them inside a rounded window and then frames it. Heights grow upwards on
 * this canvas: the land fills 0 to 19 and the sky lies above. The table's order is part of the
 * result, both between entries, where it sets the file name, and within an entry, where later
 * motifs cover earlier ones.
 */
#include "assetgen/scenery/Props.h"
#include "assetgen/scenery/Scenery.h"

#include <fmt/format.h>

namespace assetgen {
namespace {
using namespace props;

// The two ends of a vertical gradient. The constants below fill it by position, low first, so
// swapping the fields would turn the skies upside down.
struct Sky {
    Color low;
    Color high;
};

// In all ten skies the low colour is the lighter one, even at night and underground, so the land
// stands against a glow at the horizon. Nine landscapes share this sky, and a change here repaints
// them all.
constexpr Sky kDay = {rgb(0xd4f0f8), rgb(0x58a8ec)};
constexpr Sky kDusk = {rgb(0xffd8a0), rgb(0xb078c0)};
constexpr Sky kHeat = {rgb(0xfff0b8), rgb(0xf4a058)};
constexpr Sky kMist = {rgb(0xd0dcc0), rgb(0x749c94)};
constexpr Sky kWinter = {rgb(0xc4dcf4), rgb(0x5074b8)};
constexpr Sky kNight = {rgb(0x445c94), rgb(0x141838)};
constexpr Sky kUnderground = {rgb(0x40386c), rgb(0x141028)};
constexpr Sky kSickly = {rgb(0xb8d070), rgb(0x583870)};
constexpr Sky kSmoky = {rgb(0xd8a488), rgb(0x585058)};
constexpr Sky kBurning = {rgb(0xd04820), rgb(0x301020)};

struct Landscape {
    Sky sky;
    // Shown at full strength at the horizon; drawEmblem darkens it towards the bottom edge.
    Color land;
    /// From the back to the front.
    std::vector<Motif> motifs;
};

/// In the order of the grounds.
std::vector<Landscape> landscapes() {
    using namespace palette;
    // Shared between landscapes, so a change shows in several emblems: this green colours a tree,
    // a cactus and two palms.
    const Color leafy = rgb(0x48a044);
    const Color conifer = rgb(0x2c7c48);
    const Color ice = rgb(0x84c8f0);
    // An entry's place is its stage number, so inserting one in the middle renames the pictures
    // after it. A motif is a drawing function, a colour, a position on the canvas and a size that
    // may be left out. Functions are reused under other colours: the second night entry paints sun
    // in a pale tint. The last entry lists its clouds after the temple, so they lie in front of
    // it.
    return {
        {kDay,
         rgb(0x78b850),
         {{cloud, kWhite, {13, 29}, 0.55},
          {tree, leafy, {30, 11}},
          {flower, kWhite, {11, 6}, 1.6},
          {flower, kPink, {19, 4}, 1.3}}},
        {kDusk,
         rgb(0x788450),
         {{hill, rgb(0x9070a0), {30, 16}},
          {heather, rgb(0xd078d8), {16, 6}, 2.1},
          {heather, rgb(0xd078d8), {35, 6}, 1.4}}},
        {kDay,
         rgb(0x487840),
         {{pine, conifer, {12, 13}, 0.8}, {pine, conifer, {36, 13}, 0.85}, {pine, rgb(0x389450), {24, 6}, 1.2}}},
        {kMist,
         rgb(0x5c7444),
         {{pool, rgb(0x48909c), {25, 11}, 1.15},
          {lilyPad, rgb(0x88c858), {32, 10}, 1.2},
          {reeds, rgb(0x38602c), {15, 8}, 2.1}}},
        {kDay,
         rgb(0x84a860),
         {{mountain, rgb(0x8898b8), {29, 18}, 0.65},
          {winding, rgb(0x489ce0), {24, 1}},
          {pebble, kStone, {11, 9}, 1.3},
          {reeds, conifer, {39, 6}}}},
        {kDay,
         rgb(0xdcb040),
         {{windmill, kRed, {30, 13}, 0.9}, {wheat, rgb(0xffe080), {7, 2}, 2}, {wheat, rgb(0xffe080), {14, 1}, 1.7}}},
        {kDay,
         rgb(0x78a050),
         {{hill, rgb(0x689868), {32, 17}, 0.8},
          {winding, rgb(0xc8b088), {27, 1}},
          {signpost, rgb(0xc08848), {14, 10}, 1.1}}},
        {kNight,
         rgb(0x2c4850),
         {{moon, rgb(0xfff4c0), {34, 31}, 0.9},
          {glimmer, kWhite, {12, 33}},
          {standingStones, rgb(0x8490b0), {22, 9}, 1.1}}},
        {kNight,
         rgb(0x44544c),
         {{sun, rgb(0xd8e8e0), {34, 30}}, {deadTree, kInk, {35, 14}, 0.8}, {headstone, rgb(0xa8b0b8), {19, 8}, 2}}},
        {kDusk, rgb(0x5c5050), {{caveMouth, rgb(0x887874), {24, 9}, 1.05}, {pebble, kStone, {12, 5}}}},
        {kDay, rgb(0x748c58), {{ruin, rgb(0xdcd8c0), {24, 9}, 1.15}}},
        {kHeat,
         rgb(0x9c6834),
         {{tree, kGold, {35, 13}, 0.8}, {tree, rgb(0xe05c28), {19, 7}, 1.2}, {leaf, kOrange, {35, 7}}}},
        {kHeat,
         rgb(0xe4bc68),
         {{sun, kWhite, {35, 31}}, {hill, rgb(0xd8a050), {35, 15}, 0.7}, {cactus, leafy, {18, 7}, 1.15}}},
        {kHeat, rgb(0xb86c40), {{mesa, rgb(0xd88c60), {35, 15}, 0.7}, {mesa, rgb(0xc05838), {17, 9}, 1.1}}},
        {kDay,
         rgb(0x38a8d8),
         {{wavelet, kWhite, {36, 15}, 0.8},
          {hill, rgb(0xf0dca0), {19, 2}, 1.1},
          {palm, leafy, {18, 10}},
          {starfish, kOrange, {28, 7}, 0.8}}},
        {kMist,
         rgb(0x286c3c),
         {{palm, conifer, {31, 12}},
          {palm, leafy, {12, 10}, 1.05},
          {fern, rgb(0x68c850), {26, 4}, 1.5},
          {flower, kRed, {38, 3}, 1.7}}},
        {kUnderground,
         rgb(0x3c6064),
         {{mushroom, rgb(0x48d0d0), {36, 10}, 1.4},
          {mushroom, rgb(0xe85078), {19, 7}, 2.8},
          {glimmer, kIce, {37, 31}}}},
        {kWinter,
         rgb(0x8c9480),
         {{mountain, rgb(0x788098), {27, 16}, 0.8},
          {pool, rgb(0xe4ecf4), {30, 9}, 0.6},
          {tuft, rgb(0x685430), {12, 6}, 1.7}}},
        {kWinter,
         rgb(0xecf4fc),
         {{pine, rgb(0xb4dcdc), {34, 13}, 0.75},
          {pine, rgb(0x88c4c4), {18, 7}, 1.15},
          {glimmer, kWhite, {31, 35}},
          {glimmer, kWhite, {9, 31}}}},
        {kWinter,
         rgb(0x2c6cac),
         {{mountain, ice, {34, 13}, 0.65}, {mountain, ice, {20, 10}}, {wavelet, kIce, {31, 6}}}},
        {kDay, rgb(0x84848c), {{castle, kBlue, {24, 7}, 1.05}}},
        {kUnderground,
         rgb(0x2c2c60),
         {{crystals, rgb(0xb878f8), {36, 10}, 1.3}, {crystals, rgb(0x58c4ff), {20, 6}, 2.5}}},
        {kSickly,
         rgb(0x543c60),
         {{pool, rgb(0x90c838), {30, 8}, 0.6},
          {deadTree, rgb(0x2c1c38), {19, 10}, 1.1},
          {thorns, rgb(0x2c1c38), {37, 15}}}},
        {kSmoky,
         rgb(0x686468),
         {{cloud, rgb(0x8c8488), {31, 29}, 0.8},
          {hill, rgb(0x545058), {32, 15}, 0.8},
          {deadTree, kInk, {14, 10}, 0.8},
          {bone, kBone, {31, 9}, 1.4},
          {glimmer, kOrange, {24, 21}}}},
        {kBurning, rgb(0x382828), {{pool, rgb(0xff7020), {24, 8}, 1.1}, {volcano, rgb(0x544044), {24, 11}}}},
        {kDay,
         rgb(0xb4dcf8),
         {{temple, kCloth, {24, 14}}, {cloud, kWhite, {15, 7}, 0.85}, {cloud, kWhite, {33, 6}, 0.9}}},
    };
}

void drawEmblem(Canvas& canvas, const Landscape& landscape) {
    // Used three times, for the clip and for both strokes, so the frame follows exactly the edge
    // where the picture is cut off.
    const Path window = roundedBox({3, 2.5, 45, 41}, 8);
    {
        // The clip is held by this object and ends with the block. The strokes must come after
        // that, or the outer half of the frame would be cut away.
        const auto inside = canvas.clip(window);
        // The gradient starts at 17, two units below the top of the land, so no gap can show at
        // the horizon. At height 19 the sky is still within a tenth of its low colour: 2 of 23
        // units.
        canvas.wash(vertical(17, landscape.sky.low, 40, landscape.sky.high));
        // Covers the lowest part of the sky wash, so it has to be painted after it.
        canvas.fill(rectangle({0, 0, 48, 19}), vertical(0, darker(landscape.land, 0.2), 19, landscape.land));
        // Motifs may reach past the window, since the clip trims them.
        for (const Motif& motif : landscape.motifs)
            motif.draw(canvas);
    }
    // The wide dark stroke goes first and the narrower brass one on top of it. Of the 3.8 units,
    // 1.8 are covered, which leaves a dark rim of 1 unit on either side.
    canvas.stroke(window, palette::kInk, 3.8);
    canvas.stroke(window, vertical(0, palette::kBrass, 42, palette::kBrassLight), 1.8);
}

} // namespace

void addStageEmblems(Catalog& catalog) {
    // Raised before it is used, so the first picture is stage_01.png and the twenty-sixth
    // stage_26.png. The two-digit padding keeps the names in order when sorted.
    int number = 0;
    // The table is a temporary that lives only as long as this loop. The drawing function
    // therefore captures its landscape by value and stays valid whenever the catalog calls it.
    for (const Landscape& landscape : landscapes())
        catalog.frame("ui/battle.plist", fmt::format("stage_{:02}.png", ++number), {48, 48},
                      [landscape](Canvas& canvas) { drawEmblem(canvas, landscape); });
}

} // namespace assetgen
