/*
 * Draws the sign motifs, such as locks, clocks and medals, in a space of about 100 units centred
 * on the origin with y upward. Each builds its shape from simple paths, and later calls cover
 * earlier ones, so hidden joints depend on the order. padlock and bust are shared by motifs that
 * differ only in shackle, place, scale or colour. Some ink lines take their width from the canvas
 * through inkWidth.
 */
#include "assetgen/interface/Motifs.h"

namespace assetgen::ui::motif {
namespace {

// Draws the shackle first so that the body, whose top is at 8, covers any leg that reaches below
// it.
void padlock(Canvas& canvas, const Path& shackle, Color body) {
    rod(canvas, shackle, kSteel, 11);
    polished(canvas, roundedBox({-36, -48, 36, 8}, 10), body);
    canvas.fill(circle({0, -14}, 8) + polygon({{-6, -36}, {6, -36}, {3, -14}, {-3, -14}}), kInk);
}

void bust(Canvas& canvas, Vec at, double scale, Color color) {
    const auto placed = canvas.place({.at = at, .scale = scale});
    flat(canvas, symmetric({{0, -2}, {22, -10}, {32, -44, kCorner}}), color);
    flat(canvas, circle({0, 18}, 22), lighter(color));
}

} // namespace

void cog(Canvas& canvas) {
    constexpr int kTeeth = 8;
    Path wheel;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Each tooth spans 30 of its 45 degrees at the root and 18 at the tip. Tooth 0 ends at 15
        // degrees and tooth 1 begins at 30, and the line between them is the gap.
        const double angle = 360.0 * tooth / kTeeth;
        wheel.lineTo(polar(35, angle - 15))
            .lineTo(polar(49, angle - 9))
            .lineTo(polar(49, angle + 9))
            .lineTo(polar(35, angle + 15));
    }
    polished(canvas, wheel.close(), kBrassLight);
    canvas.stroke(circle({}, 23), kBrass, 4);
    flat(canvas, circle({}, 14), kSlateDark);
}

void pause(Canvas& canvas) {
    polished(canvas, roundedBox({-32, -36, -7, 36}, 6), kBrassLight);
    polished(canvas, roundedBox({7, -36, 32, 36}, 6), kBrassLight);
}

void play(Canvas& canvas) {
    polished(canvas, polygon({{-26, -40}, {42, 0}, {-26, 40}}), kBrassLight);
}

void cross(Canvas& canvas) {
    polished(canvas, plusSign(50, 12).turned(45), kCloth);
}

void medal(Canvas& canvas) {
    // The ribbons cross and end at 2 to 6, below the disc's top edge at 15, so the disc drawn
    // after them hides their ends.
    flat(canvas, polygon({{34, 48}, {8, 48}, {-12, 6}, {12, 2}}), kBlue);
    flat(canvas, polygon({{-34, 48}, {-8, 48}, {12, 6}, {-12, 2}}), kRed);
    polished(canvas, circle({0, -17}, 32), kGold);
    canvas.fill(star({0, -18}, 5, 22, 10), darker(kOrange, 0.3));
}

void podium(Canvas& canvas) {
    polished(canvas, rectangle({-46, -38, -15, -4}), kSilver);
    polished(canvas, rectangle({15, -38, 46, -14}), kBronze);
    polished(canvas, rectangle({-17, -38, 17, 12}), kGold);
    flat(canvas, star({0, 33}, 5, 22, 10), kYellow);
}

void closedPadlock(Canvas& canvas) {
    // The arc ends on the left, so lineTo adds that leg; the right leg needs a line of its own.
    // Both end at 4, inside the body.
    padlock(canvas, arc({0, 22}, 20, 0, 180).lineTo({-20, 4}) + line({20, 22}, {20, 4}), kGold);
}

void openPadlock(Canvas& canvas) {
    // The shackle swings out to x = 54, so the whole lock moves 10 left to stay centred: -36 to 54
    // becomes -46 to 44.
    const auto shifted = canvas.place({.at = {-10, 0}});
    padlock(canvas, arc({36, 27}, 18, 0, 180).lineTo({18, 4}) + line({54, 27}, {54, 21}), kSteel);
}

void clock(Canvas& canvas) {
    flat(canvas, circle({}, 46), kBrass);
    canvas.fill(circle({}, 35), kLight);
    canvas.stroke(polyline({{0, 25}, {0, 0}, {18, -10}}), kInk, 10);
}

void hourglass(Canvas& canvas) {
    const Path glass = symmetric({{25, 38, kCorner}, {21, 17}, {6, 0}, {21, -17}, {25, -38, kCorner}});
    canvas.fill(glass, kIce);
    {
        // The sand shapes overrun the glass and the clip trims them to it. The block ends the clip
        // before the outline is stroked, which would otherwise lose its outer half.
        const auto inside = canvas.clip(glass);
        canvas.fill(rectangle({-30, 0, 30, 20}) + rectangle({-2, -30, 2, 0}) +
                        polygon({{-34, -38}, {34, -38}, {0, -15}}),
                    kOrange);
    }
    canvas.stroke(glass, kInk, inkWidth(canvas));
    for (const double y : {-48, 36})
        polished(canvas, roundedBox({-34, y, 34, y + 12}, 5), kGold);
}

void party(Canvas& canvas) {
    bust(canvas, {22, 10}, 0.85, kSteel);
    bust(canvas, {-16, -2}, 1, lighter(kBlue, 0.3));
}

void skull(Canvas& canvas) {
    solid(canvas, symmetric({{0, 46}, {30, 37}, {43, 8}, {37, -16}, {24, -24, kCorner}, {22, -44, kCorner}}), kBone, 7);
    bothSides(canvas, [](Canvas& side) {
        side.fill(blob({{7, 2, kCorner}, {30, 14, kCorner}, {30, -5}, {17, -11}}), kInk);
        side.fill(circle({19, -1}, 4), kRed);
        side.stroke(line({8, -31}, {8, -43}), kInk, 4);
    });
    canvas.fill(polygon({{0, -9}, {-7, -23}, {7, -23}}), kInk);
}

void levelArrow(Canvas& canvas) {
    polished(canvas, polygon({{0, 48}, {-44, 0}, {-19, 0}, {-19, -46}, {19, -46}, {19, 0}, {44, 0}}), rgb(0x6fd84c));
}

void hand(Canvas& canvas) {
    const Path glove = blob({{0, 48},
                             {8, 41},
                             {9, 13, kCorner},
                             {15, 15},
                             {20, 9, kCorner},
                             {25, 10},
                             {29, 3, kCorner},
                             {34, 2},
                             {36, -8},
                             {33, -24},
                             {24, -37, kCorner},
                             {-8, -37, kCorner},
                             {-18, -23},
                             {-30, -7},
                             {-27, 1},
                             {-18, -2},
                             {-9, -11, kCorner},
                             {-8, 41}});
    solid(canvas, glove, kCloth, 4.5);
    canvas.stroke(line({9, 13}, {9, 1}) + line({20, 9}, {19, -1}) + line({29, 3}, {28, -4}), kInk,
                  inkWidth(canvas) * 0.8);
    canvas.stroke(line({2, -15}, {4, -27}) + line({11, -14}, {11, -27}) + line({20, -15}, {18, -27}),
                  darker(kCloth, 0.3), 1.8);
    // The cuff overlaps the glove's bottom edge at -37 and hides it.
    polished(canvas, roundedBox({-13, -48, 29, -35}, 4), kGold);
}

} // namespace assetgen::ui::motif
