/*
 * Lays out the world map as tables that each call builds afresh. Positions are canvas units with y
 * growing upward, so a larger y lies farther back, toward the horizon. drawWorldMap turns the
 * knots into land, water and way, colours the ground from the regions and plants their growths
 * around the landmarks. The tables agree only by their numbers: the bridge at {624, 440} stands
 * where the road crosses the first river, so moving one feature means checking its neighbours.
 */
#include "assetgen/title/Geography.h"

namespace assetgen::geography {
namespace {
using namespace props;
using namespace palette;

constexpr Color kLeafy = rgb(0x4c9c44);
constexpr Color kConifer = rgb(0x2c7450);
constexpr Color kRock = rgb(0x8488a8);
constexpr Color kHeather = rgb(0xb870c8);
constexpr Color kTiles = rgb(0xc8503c);
constexpr Color kThatch = rgb(0xd0a050);
constexpr Color kSmoke = rgb(0x84747c);
constexpr Color kBlight = rgb(0x30243c);

} // namespace

// The mainland closes out of sight: its upper corners at y 880 lie above kHorizon, 860, where
// drawCountry leaves the ground clear, and its left corners at x -60 lie off the canvas.
std::vector<Knots> coasts() {
    return {
        {{-60, 880, kCorner},  {-60, 520, kCorner}, {40, 480},   {70, 400},   {40, 320},   {120, 250},
         {250, 236},           {330, 180},          {450, 170},  {540, 226},  {620, 290},  {700, 270},
         {760, 196},           {880, 160},          {1010, 190}, {1100, 260}, {1200, 280}, {1230, 370},
         {1340, 440, kCorner}, {1340, 880, kCorner}},
        {{560, 128}, {600, 156}, {660, 148}, {676, 120}, {610, 104}},
        {{1130, 150}, {1160, 186}, {1226, 180}, {1246, 146}, {1190, 124}},
    };
}

// Knot order sets the width, as waterways() widens each river from 4 at its first knot to 24 at
// its last. The last knot lies just outside the coast, so that the water reaches the edge, where
// drawWater cuts it.
std::vector<Knots> rivers() {
    return {
        {{520, 810}, {560, 750}, {520, 690}, {580, 630}, {620, 570}, {590, 490}, {640, 420}, {610, 350}, {640, 262}},
        {{170, 770}, {130, 700}, {170, 640}, {110, 570}, {90, 510}, {30, 452}},
    };
}

Knots lake() {
    // Anticlockwise, as the rivers' outlines run, so that the two do not cancel where they overlap.
    return {{540, 590}, {570, 552}, {650, 546}, {704, 574}, {670, 606}, {590, 616}};
}

Knots road() {
    return {{170, 318},  {250, 296}, {360, 262}, {450, 300}, {420, 380}, {310, 440}, {300, 520},
            {400, 540},  {500, 470}, {620, 452}, {730, 420}, {800, 320}, {920, 276}, {1040, 340},
            {1010, 440}, {900, 510}, {880, 590}, {980, 630}, {1090, 640}};
}

// The first region is the base: drawCountry spreads its colour over all the land whatever its
// oval, so it must stay in front. Growth follows the order too, as nothing of an earlier region
// grows where a later one holds. Counts are ceilings that a crowded region may miss.
std::vector<Region> regions() {
    return {
        {{640, 500},
         {760, 400},
         rgb(0x6ca450),
         {{hill, rgb(0x74ac54), 26, 1.7},
          {tree, kLeafy, 90, 1.25},
          {tuft, rgb(0x4c8440), 300, 1.3},
          {flower, kCloth, 90, 1.1}}},
        {{640, 850}, {820, 100}, rgb(0x8ca4b8), {{mountain, kRock, 46, 3.9}, {pine, rgb(0x508888), 110, 1.2}}},
        {{120, 660}, {210, 120}, rgb(0x3c7c4c), {{pine, kConifer, 190, 1.55}}},
        {{390, 640},
         {190, 110},
         rgb(0x846c98),
         {{hill, rgb(0x9070a8), 12, 2.1}, {heather, kHeather, 120, 1.4}, {thorns, rgb(0x3c4c34), 14, 1.6}}},
        {{760, 690}, {150, 75}, rgb(0x8c8440), {{tree, rgb(0xd86c2c), 40, 1.5}, {tree, rgb(0xe0a834), 30, 1.5}}},
        {{200, 420}, {115, 62}, rgb(0xc8ac4c), {{wheat, rgb(0xf4d870), 210, 1.3}}},
        {{520, 330},
         {85, 75},
         rgb(0x4c7c5c),
         {{pool, rgb(0x489ca8), 9, 1.3}, {reeds, rgb(0x94b858), 40, 1.4}, {mushroom, kRed, 7, 2}}},
        {{900, 370},
         {190, 115},
         rgb(0xdcb870),
         {{hill, rgb(0xd8ac60), 16, 1.7},
          {mesa, rgb(0xc86c44), 8, 2},
          {cactus, kLeafy, 18, 0.95},
          {bone, kBone, 5, 1.5}}},
        {{880, 200}, {170, 52}, rgb(0x3c8c4c), {{palm, kLeafy, 40, 1.5}, {fern, rgb(0x68bc50), 40, 1.4}}},
        {{1170, 450},
         {130, 100},
         rgb(0x5c4c70),
         {{deadTree, kBlight, 24, 1.4}, {headstone, kStone, 16, 1.4}, {crystals, rgb(0xb070f0), 9, 2}}},
        {{1100, 670},
         {220, 125},
         rgb(0x504450),
         {{mesa, rgb(0x745c60), 9, 1.7},
          {pool, rgb(0xf06820), 10, 1.1},
          {stalagmites, rgb(0x6c5860), 30, 1.8},
          {deadTree, kBlight, 10, 1.1}}},
    };
}

// Landmarks skip the test for free ground that growths must pass, and clear an ellipse around
// themselves by scale: the volcano, at 6.6, keeps growths about 125 units away sideways and 86 up
// and down.
std::vector<Motif> landmarks() {
    return {
        {cottage, kTiles, {140, 330}, 2.2},
        {cottage, kThatch, {196, 334}, 2},
        {cottage, kTiles, {160, 284}, 2.3},
        {cottage, kBlue, {250, 318}, 2.1},
        {windmill, kTiles, {220, 410}, 3},
        {castle, kBlue, {372, 286}, 3.7},
        {bridge, kSteel, {624, 440}, 2.3},
        {signpost, kThatch, {336, 450}, 1.5},
        {standingStones, kSteel, {380, 572}, 3},
        {cottage, kThatch, {700, 452}, 1.9},
        {cottage, kTiles, {744, 446}, 1.8},
        {ruin, kBone, {900, 306}, 2.7},
        {caveMouth, kStone, {812, 556}, 2.2},
        {castle, kCrimson, {1150, 420}, 2.7},
        {volcano, rgb(0x584450), {1100, 650}, 6.6},
        {palm, kLeafy, {600, 126}, 1.6},
        {palm, kLeafy, {636, 122}, 1.3},
        {ruin, kBone, {1186, 148}, 1.9},
    };
}

std::vector<Motif> drifters() {
    return {
        {ship, kRed, {240, 120}, 2.6},     {ship, kBlue, {1040, 96}, 2},       {cloud, kSmoke, {1110, 822}, 1.7},
        {cloud, kSmoke, {1146, 846}, 2.5}, {cloud, kWhite, {90, 990}, 5},      {cloud, kWhite, {330, 1070}, 3.6},
        {cloud, kWhite, {640, 1030}, 4.4}, {cloud, kWhite, {1180, 1040}, 4.8}, {temple, kCloth, {880, 984}, 2.3},
        {cloud, kWhite, {850, 962}, 2.8},  {cloud, kWhite, {912, 960}, 3},
    };
}

} // namespace assetgen::geography
