/*
 * Draws small buildings and a ship from flat shapes, with y up and x = 0 near the middle. Shapes
 * are painted back to front, so the order of calls decides what hides what, and many run on under
 * the next one so that no gap shows at the joint. The caller's colour tints some parts, and the
 * rest have fixed colours.
 */
#include "assetgen/scenery/Props.h"

namespace assetgen::props {
namespace {

constexpr Color kPlaster = rgb(0xf0e2c0);
constexpr Color kDoorway = rgb(0x3c2c38);

Path archway(Vec foot, double half, double height) {
    return arc(foot + Vec{0, height - half}, half, 0, 180)
        .lineTo(foot - Vec{half, 0})
        .lineTo(foot + Vec{half, 0})
        .close();
}

void drawTower(Canvas& canvas, double x, double half, double height, Color roof) {
    softShape(canvas, rectangle({x - half, 0, x + half, height}), rgb(0xcfccd4), 1.1);
    // The roof overhangs the wall by 1.2 on each side and rises 2.4 times half: the castle's
    // middle tower, 18 high with half 4, peaks at 27.6.
    softShape(canvas, polygon({{x - half - 1.2, height}, {x, height + half * 2.4}, {x + half + 1.2, height}}), roof, 1);
    canvas.fill(archway({x, height - 5}, 0.9, 3), kDoorway);
}

void drawColumn(Canvas& canvas, double x, double foot, double top, Color color) {
    softShape(canvas, rectangle({x - 1.7, foot, x + 1.7, top}), color, 0.9);
    softShape(canvas, rectangle({x - 2.5, foot, x + 2.5, foot + 1.5}), color, 0);
}

} // namespace

void cottage(Canvas& canvas, Color color) {
    // The chimney starts at 12, inside the roof that is painted over it, and shows from 15.5 up to
    // 18.
    softShape(canvas, rectangle({3, 12, 5.4, 18}), palette::kStone, 0);
    softShape(canvas, rectangle({-7.5, 0, 7.5, 9}), kPlaster, 1);
    softShape(canvas, polygon({{-10, 7.5}, {-5.5, 15.5}, {5.5, 15.5}, {10, 7.5}}), color, 1.2);
    canvas.fill(archway({-3, 0}, 1.7, 5.5), palette::kLeather);
    softShape(canvas, rectangle({1.8, 2.8, 4.8, 5.6}), palette::kYellow, 0);
}

void windmill(Canvas& canvas, Color color) {
    softShape(canvas, polygon({{-6, 0}, {-3.6, 16}, {3.6, 16}, {6, 0}}), kPlaster);
    softShape(canvas, symmetric({{0, 21, kCorner}, {3.4, 18.6}, {4.6, 15, kCorner}}), color, 1);
    canvas.fill(archway({}, 1.7, 5), kDoorway);
    // The sails stand at 35, 125, 215 and 305 degrees, so none is upright or level. The cloth lies
    // on one side of its spar.
    for (int sail = 0; sail < 4; ++sail) {
        const auto turned = canvas.place({.at = {0, 16.5}, .angle = 35.0 + 90 * sail});
        softShape(canvas, rectangle({3, 0, 12, 3.2}), palette::kCloth, 0);
        canvas.stroke(line({}, {12.4, 0}), palette::kLeather, 1);
    }
}

void castle(Canvas& canvas, Color color) {
    constexpr Color kWall = rgb(0xb4b2c0);
    // The pole starts at 26, below the middle tower's peak, so the tower must be painted after it.
    canvas.stroke(line({0, 26}, {0, 31}), kDoorway, 0.6);
    canvas.fill(polygon({{0, 31}, {5.5, 29.6}, {0, 28}}), palette::kRed);
    drawTower(canvas, 0, 4, 18, color);
    for (const double x : {-5.0, 0.0, 5.0})
        softShape(canvas, rectangle({x - 1.5, 9, x + 1.5, 11.6}), kWall, 0);
    softShape(canvas, rectangle({-10, 0, 10, 9.6}), kWall, 1);
    canvas.fill(archway({}, 2.8, 7), kDoorway);
    for (const double x : {-11.0, 11.0})
        drawTower(canvas, x, 3.1, 14, color);
}

void temple(Canvas& canvas, Color color) {
    // The dark back goes first and shows between the columns as depth. The step and the gable then
    // cover the columns' ends.
    canvas.fill(rectangle({-10, 2, 10, 16}), darker(color, 0.5));
    for (const double x : {-9.6, -3.2, 3.2, 9.6})
        drawColumn(canvas, x, 2, 16, color);
    softShape(canvas, rectangle({-14, 0, 14, 2.2}), color, 0);
    softShape(canvas, polygon({{-14, 15}, {-14, 16.6}, {0, 23}, {14, 16.6}, {14, 15}}), palette::kGold, 1);
}

void ruin(Canvas& canvas, Color color) {
    drawColumn(canvas, -10, 0, 19, color);
    drawColumn(canvas, -1, 0, 19, color);
    softShape(canvas, polygon({{-13.5, 19}, {-13.5, 23}, {1, 23}, {2, 21.4}, {4.4, 20.6}, {3, 19}}), color, 1);
    softShape(canvas, polygon({{7, 0}, {7, 12}, {8.6, 10}, {10.6, 9}, {10.6, 0}}), color, 0.9);
    softShape(canvas, rectangle({0, 0, 7, 3.2}).turned(-14).moved({9, -1.5}), color, 0.9);
    canvas.stroke(curve({{-12, 22}, {-9, 17}, {-11, 13}, {-9, 9}}), palette::kGreen, 1.3);
}

void standingStones(Canvas& canvas, Color color) {
    const Path stone = blob({{-2.6, 0, kCorner}, {-2.6, 9}, {-0.6, 13}, {2.2, 11}, {2.8, 0, kCorner}});
    softShape(canvas, stone.scaled(0.75).turned(8).moved({-12, 1}), color, 1);
    softShape(canvas, stone.scaled(0.65).turned(-10).moved({12, 1}), color, 1);
    softShape(canvas, stone.moved({-4.4, 0}) + stone.moved({4.4, 0}), color, 1);
    softShape(canvas, roundedBox({-8.6, 11, 8.6, 15.4}, 1.5).turned(3), color, 1);
}

void bridge(Canvas& canvas, Color color) {
    softShape(canvas, blob({{-14, 2, kCorner}, {-14, 7, kCorner}, {0, 10}, {14, 6, kCorner}, {14, 1, kCorner}}),
              rgb(0xe8d4a0), 0);
    canvas.limb(curve({{-14, 8}, {0, 11}, {14, 7}}), color, 1.2, 0.4);
    // The underside climbs from about -3 near the banks to 2.6 in the middle, which makes the
    // arch. The pale deck painted before shows between this side and the far rail.
    softShape(canvas,
              blob({{-14, -2, kCorner},
                    {-14, 3, kCorner},
                    {0, 6.4},
                    {14, 2, kCorner},
                    {14, -3, kCorner},
                    {7, -3, kCorner},
                    {0, 2.6},
                    {-7, -2, kCorner}}),
              color, 0.8);
}

void signpost(Canvas& canvas, Color color) {
    softShape(canvas, rectangle({-1, 0, 1, 21}), darker(color, 0.2), 0);
    const Path board = polygon({{-5, 0}, {5, 0}, {8, 2.2}, {5, 4.4}, {-5, 4.4}});
    softShape(canvas, board.moved({0, 15}) + board.mirrored().turned(6).moved({0, 9}), color, 0.8);
}

void ship(Canvas& canvas, Color color) {
    // The mast goes first: the sail hides it from 8 to 22 and the hull below that, leaving it bare
    // above the sail.
    canvas.stroke(line({0, 4}, {0, 26}), palette::kLeather, 1);
    canvas.fill(polygon({{0, 26}, {-6, 24.6}, {0, 23}}), color);
    softShape(canvas,
              blob({{6, 22, kCorner}, {-6, 22, kCorner}, {-9, 15}, {-7, 8, kCorner}, {7, 8, kCorner}, {4.6, 15}}),
              palette::kCloth);
    canvas.fill(star({-2, 15}, 4, 4, 1.6), color);
    softShape(canvas, blob({{-14, 8, kCorner}, {-6, 5}, {6, 5}, {12, 8, kCorner}, {8, 0, kCorner}, {-8, 0, kCorner}}),
              palette::kWood, 1.2);
}

} // namespace assetgen::props
