/*
 * Registers the dragon pictures: a status plate and a card for each breed, the shared card back,
 * the lair and the frames of the summoning animation. Still pictures take their pose, colours and
 * head position from the breed table, and portrait() turns the head position into a placement for
 * the figure. Cards share a routine that paints the frame and clips a caller's drawing to the
 * window. The drawings are handed to the catalog as callables that carry their own copies of what
 * they need.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"
#include "assetgen/monsters/Figure.h"
#include "assetgen/monsters/Lair.h"
#include "assetgen/monsters/Monsters.h"
#include "assetgen/monsters/kinds/Kinds.h"

#include <fmt/format.h>

namespace assetgen {
namespace {

using namespace palette;

struct Breed {
    void (*sculpt)(const monsters::Joint&);
    float yaw;
    Vec head; ///< Where its head shows, from its ground joint, at scale 1.
    Color aura;
    Color sky;
    Color metal; ///< Of the card's frame, which tells how rare it is.
};

// Order matters: a breed's place, counted from 1, becomes the number in its file names and the
// rarity on its card.
constexpr Breed kBreeds[] = {
    {monsters::giantRedDragon, 40, {-52, 56}, rgb(0xffb040), rgb(0x6c1424), kBronze},
    {monsters::giantEarthDragon, 36, {-56, 54}, rgb(0xe0f0a0), rgb(0x14443c), kSilver},
    {monsters::meteorDragon, 32, {-20, 62}, rgb(0xff9ad0), rgb(0x2c1460), kGold},
};

constexpr Size kPlateSize{488, 144};
constexpr Box kPlatePortrait{200, 38, 350, 140};
constexpr Box kPlateGauge{19, 26, 469, 34};
constexpr Size kCardSize{180, 240};
constexpr Box kCardFace{10, 10, 170, 230};

// Works back from where the head should appear to the ground joint. For the first breed's plate,
// (52, 50) - (-52, 56) * 0.82 puts the joint at (94.64, 4.08). The fixed phase gives all portraits
// the same moment of the movement.
Image portrait(const Breed& breed, Size size, Vec headAt, float scale) {
    return monsters::drawFigure(breed.sculpt, {size, headAt - breed.head * scale, scale, breed.yaw}, {.phase = 0.125f});
}

void drawPlate(Canvas& canvas, const Breed& breed) {
    ui::plate(canvas, canvas.bounds());
    ui::slateGrain(canvas);
    {
        // Keeps the glow and rays off the gauge, whose top edge at y 34 lies just below this clip.
        const auto inside = canvas.clip(rectangle({4, 35, 484, 141}));
        canvas.glow(kPlatePortrait.centre(), 120, mix(breed.sky, breed.aura, 0.3));
        ui::rays(canvas, kPlatePortrait.centre(), 90, 14, breed.aura.alpha(0.35));
    }
    const Size size{static_cast<int>(kPlatePortrait.width()), static_cast<int>(kPlatePortrait.height())};
    Image bust = portrait(breed, size, {52, 50}, 0.82f);
    // Fades the bust out over 12 units from y 0, 8 at the left and 26 at the right, so that the
    // picture's straight edges do not show against the rays.
    bust.mapPixels([&](Vec at, Color color) {
        return color.alpha(smoothstep(0, 12, at.y) * smoothstep(0, 8, at.x) * smoothstep(0, 26, size.width - at.x));
    });
    canvas.draw(bust, {kPlatePortrait.left, kPlatePortrait.bottom});

    ui::well(canvas, kPlateGauge, 2);
    ui::inkedText(canvas, lettering("Lv", {30, 10}, {.size = 17}), kBrassLight);
    ui::stamp(canvas, ui::motif::sword, {129, 16}, 18);
    ui::stamp(canvas, ui::motif::heart, {233, 16}, 16);
    ui::stamp(canvas, ui::motif::clock, {397, 16}, 16);
}

/// The card's stock and frame round whatever `face` draws.
void drawCard(Canvas& canvas, Color metal, Color sky, const Drawing& face) {
    const Path window = roundedBox(kCardFace, 7);
    ui::flat(canvas, roundedBox(canvas.bounds().inset(1.5), 13),
             linear({0, 240}, {180, 0},
                    {{0, lighter(metal)}, {0.35, metal}, {0.5, lighter(metal)}, {0.65, metal}, {1, darker(metal)}}));
    {
        // The clip must end before the window's outline and the corners are drawn, since both
        // reach outside the window.
        const auto inside = canvas.clip(window);
        canvas.wash(sky);
        face(canvas);
    }
    canvas.stroke(window, kInk, 1.6);
    for (const double x : {-1, 1})
        for (const double y : {-1, 1}) {
            // One corner shape serves all four. At x -1, y -1 it sits at (7, 7) unmirrored; at x
            // 1, y 1 it sits at (173, 233) flipped both ways, so its arms always point inwards.
            const auto corner = canvas.place({.at = kCardFace.centre() + Vec{83 * x, 113 * y}, .stretch = {-x, -y}});
            canvas.shape(
                blob({{1, 1, kCorner}, {30, 2, kCorner}, {15, 7}, {15, 15, kCorner}, {7, 15}, {2, 30, kCorner}}), metal,
                {.depth = 1});
        }
}

void drawCardFront(Canvas& canvas, const Breed& breed, int rarity) {
    drawCard(canvas, breed.metal, breed.sky, [&](Canvas& face) {
        face.glow({80, 145}, 140, breed.aura);
        ui::rays(face, {80, 145}, 170, 10 + 4 * rarity, kLight.alpha(0.5));
        // Seeding with the rarity gives a card the same sparkles on each run. Adding or reordering
        // draws from `random` would move the ones that follow.
        Random random(rarity);
        for (int i = 0; i < 7 * rarity; ++i) {
            const Vec at = random.inside(kCardFace);
            ui::sparkle(face, at, random.range(2, 6));
        }
        face.draw(portrait(breed, kCardSize, {70, 140}, 1.12f), {});
        // Fades from solid sky at y 10 to clear at 56, over the dragon's lower part, and gives the
        // stars a calm ground.
        face.wash(vertical(10, breed.sky, 56, breed.sky.alpha(0)));
    });
    // Centres the row on x 90: one star sits at 90, two at 76 and 104, three at 62, 90 and 118.
    for (int i = 0; i < rarity; ++i)
        canvas.shape(star({90 + 28 * i - 14 * (rarity - 1), 22}, 5, 14, 7), kGold, {.depth = 1.4});
}

void drawCardBack(Canvas& canvas) {
    drawCard(canvas, kBrass, kSlateDark, [](Canvas& face) {
        // Rows run from y -2 up to 240, so a higher scale overlaps the ones below it. Odd rows
        // shift by 10, half the spacing, and the radius of 11 closes the gaps between neighbours.
        for (int row = 22; row >= 0; --row)
            for (int column = 0; column < 10; ++column)
                face.shape(circle({20 * column + 10 * (row % 2), 240 - 11 * row}, 11), darker(kNavy, 0.2),
                           {.depth = 1.5, .outline = 0.8});
        const Vec centre = kCardFace.centre();
        face.glow(centre, 105, kViolet.alpha(0.8));
        face.shape(star(centre, 4, 98, 44), kBrass);
        face.shape(circle(centre, 56), kBrass);
        // Covers all but the outer 6 units of the brass disc, which remain as a ring round the
        // crest.
        face.shape(circle(centre, 50), kSlateDeep, {.depth = 0});
        ui::emboss(
            face, [](Canvas& crest) { ui::motif::dragonMask(crest, kRed, kYellow); }, centre, 84);
    });
}

/// It swoops in over the first frames, then holds its jaws on the spot that the breath comes from.
void drawSummonedDragon(Canvas& canvas, int frame) {
    constexpr Vec kFarOff{132, 146}, kJaws{68, 78};
    constexpr int kArrival = 4;
    // A quarter sine makes the approach fast at first and gentle at the end: frames 0 to 4 give 0,
    // 0.38, 0.71, 0.92 and 1. std::min holds it at 1 from then on.
    const auto arrived = static_cast<float>(std::sin(radians(90.0 * std::min(frame, kArrival) / kArrival)));
    // The jaws stay nearly shut during the approach and open wide on the frame that reaches kJaws.
    const float gape = frame < kArrival ? 6 : 40;
    const monsters::Framing framing{canvas.size(), mix(kFarOff, kJaws, arrived), std::lerp(0.56f, 0.94f, arrived), 54};
    canvas.draw(monsters::drawFigure(
                    [=](const monsters::Joint& mouth) { monsters::summonedDragon(mouth, gape); }, framing,
                    {.phase = static_cast<float>(frame % monsters::kFramesPerLoop) / monsters::kFramesPerLoop}),
                {});
}

} // namespace

void addDragonPictures(Catalog& catalog) {
    int number = 0;
    for (const Breed& breed : kBreeds) {
        ++number;
        // The lambdas copy `number`, because the counter goes on changing and ends with this
        // function, while the catalog keeps the drawing.
        catalog.frame(ui::kDragonSheet, fmt::format("dragonState{}.png", number), kPlateSize,
                      [=](Canvas& canvas) { drawPlate(canvas, breed); });
        catalog.frame(ui::kDragonSheet, fmt::format("dragonCard{}.png", number), kCardSize,
                      [=](Canvas& canvas) { drawCardFront(canvas, breed, number); });
    }
    catalog.frame(ui::kDragonSheet, "dragonCard_bg.png", kCardSize, drawCardBack);
    catalog.frame(ui::kDragonSheet, "dragonPopBG.png", monsters::kLairSize, monsters::drawLair);

    constexpr int kSummonFrames = 20;
    // Frames count from 0 for the motion but from 01 to 20 in the file names.
    for (int frame = 0; frame < kSummonFrames; ++frame)
        catalog.frame("unit/summon_dragon.plist", fmt::format("summon_dragon_{:02}.png", frame + 1), {256, 256},
                      [=](Canvas& canvas) { drawSummonedDragon(canvas, frame); });
}

} // namespace assetgen
