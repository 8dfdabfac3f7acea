/*
 * Draws the emblem's parts in small local frames with y upward. bramble, berrySprig and hammer
 * place themselves on the canvas and build up from back to front, so the order of calls decides
 * what covers what; the object that place returns has to stay in scope for as long as its
 * placement should hold. gild stacks fattened copies of the letters under a metal face, which is
 * rendered and embossed as an image of its own.
 */
#include "assetgen/title/Heraldry.h"

namespace assetgen::heraldry {
namespace {
using namespace palette;

constexpr Color kStem = rgb(0x5c8434);
constexpr Color kLeaf = rgb(0x4cac44);
constexpr Color kBacking = rgb(0x2c1430);
constexpr Shading kBold = {.depth = 2.5, .outline = 2};

void drawLeaf(Canvas& canvas, const Placement& placement) {
    const auto placed = canvas.place(placement);
    const Path blade = symmetric({{0, 0, kCorner},
                                  {7, 4},
                                  {10.5, 11, kCorner},
                                  {8.6, 12, kCorner},
                                  {9.4, 18, kCorner},
                                  {6.6, 18.4, kCorner},
                                  {5.8, 24, kCorner},
                                  {3.6, 23.6, kCorner},
                                  {0, 31, kCorner}});
    canvas.shape(blade, kLeaf, kBold);
    // These are the veins of the right half only; the stroke below adds their mirror image.
    const Path veins = line({0, 6}, {5, 11}) + line({0, 13}, {4, 17});
    canvas.stroke(line({0, 1}, {0, 23}) + veins + veins.mirrored(), darker(kLeaf, 0.45), 1);
}

void drawBerry(Canvas& canvas, Vec at) {
    constexpr Vec kBeads[] = {{-4, 7}, {4, 7}, {-7, 1}, {7, 1}, {-5, -6}, {5, -6}, {0, -10}, {0, 3}, {0, -4}};
    constexpr Color kJuice = rgb(0x8838a8);
    // The ink discs all go down before the first bead. Inked one at a time, a bead's disc of
    // radius 6 would cover part of its neighbours, some of whose centres are less than 6 away.
    for (const Vec bead : kBeads)
        canvas.fill(circle(at + bead, 6), kInk);
    for (const Vec bead : kBeads) {
        canvas.shape(circle(at + bead, 4.3), kJuice, {.depth = 1.2, .outline = 0.8, .ink = darker(kJuice, 0.8)});
        canvas.fill(circle(at + bead + Vec{-1.2, 1.4}, 1.1), kWhite.alpha(0.85));
    }
}

void drawBlossom(Canvas& canvas, Vec at) {
    for (int petal = 0; petal < 5; ++petal)
        canvas.shape(circle(at + polar(6.4, 18 + 72 * petal), 5), rgb(0xffecf4), {.depth = 1.2, .outline = 1.5});
    canvas.shape(circle(at, 3.6), kGold, {.depth = 1});
}

void fillFattened(Canvas& canvas, const Path& path, const Paint& paint, double by) {
    canvas.fill(path, paint);
    // The stroke is centred on the outline, so half of its width, `by`, falls outside the path.
    canvas.stroke(path, paint, 2 * by);
}

/// Lights the slopes of the blurred outline as if it were a relief.
void emboss(Image& image, int radius) {
    // Heights come from this blurred copy, because mapPixels changes the image itself and the blur
    // turns the letters' hard edges into slopes.
    Image relief = image;
    relief.blur(radius);
    const auto heightAt = [&](Vec at) {
        return relief
            .pixel(std::clamp(static_cast<int>(at.x), 0, relief.width() - 1),
                   std::clamp(static_cast<int>(at.y), 0, relief.height() - 1))
            .a;
    };
    image.mapPixels([&](Vec at, Color color) {
        // Positive where the relief rises toward the lower right, so that the slope faces the
        // upper left and turns white; opposite slopes turn brown. A wider blur gives flatter
        // ramps, which the factor makes up for.
        const double slope = (heightAt(at + Vec{1, -1}) - heightAt(at + Vec{-1, 1})) * (radius + 0.5);
        const Color tint = slope > 0 ? kWhite : rgb(0x983808);
        // The tint takes the pixel's own opacity, so clear pixels stay clear.
        return mix(color, tint.alpha(color.a), 0.85 * smoothstep(0.1, 1, std::abs(slope)));
    });
}

} // namespace

void bramble(Canvas& canvas, const Knots& spine, double width) {
    constexpr double kThornSpacing = 17;
    constexpr int kThornsPerLeaf = 3;
    const std::vector<Vec> points = curve(spine).flattened(30);
    double travelled = 0;
    int thorns = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        travelled += length(points[i] - points[i - 1]);
        if (travelled < kThornSpacing)
            continue;
        // Starting again from zero drops the overshoot, so the gaps are kThornSpacing or up to one
        // segment more.
        travelled = 0;
        const double size = width / 10 * mix(1, 0.5, static_cast<double>(i) / static_cast<double>(points.size()));
        // Sides alternate with the count, and every third item is a leaf. As three is odd, the
        // leaves alternate as well: item 3 gets -1 and item 6 gets 1. An even kThornsPerLeaf would
        // put them all on one side.
        const double side = ++thorns % 2 == 0 ? 1 : -1;
        const double heading = angleOf(points[i] - points[i - 1]);
        if (thorns % kThornsPerLeaf == 0) {
            // A leaf grows along its own y axis, so heading - 90 would lay it along the stem; the
            // 55 degrees swing it out to its side.
            drawLeaf(canvas, {.at = points[i], .angle = heading - 90 + 55 * side, .scale = 0.3 + 0.65 * size});
        } else {
            const auto thorn = canvas.place({.at = points[i], .angle = heading, .scale = size, .stretch = {1, side}});
            canvas.shape(blob({{-5, 2, kCorner}, {-2.6, 8}, {-4, 15, kCorner}, {2.4, 9}, {5, 2, kCorner}}),
                         rgb(0xd8a860), {.depth = 1.2, .outline = 1.8});
        }
    }
    // The stem comes last to cover the feet of the thorns and leaves.
    canvas.shape(taper(spine, width, width * 0.25), kStem, {.depth = width / 5, .outline = 1.8});
}

void berrySprig(Canvas& canvas, const Placement& placement) {
    const auto placed = canvas.place(placement);
    for (const double angle : {-55.0, 15.0, 85.0})
        drawLeaf(canvas, {.angle = angle});
    drawBerry(canvas, {-9, -12});
    drawBerry(canvas, {13, -8});
    drawBlossom(canvas, {0, 4});
}

void hammer(Canvas& canvas, const Placement& placement) {
    const auto placed = canvas.place(placement);
    canvas.shape(roundedBox({-7, -112, 7, 0}, 3), kWood, kBold);
    for (int wrap = 0; wrap < 5; ++wrap)
        canvas.shape(roundedBox({-8.5, -4.5, 8.5, 4.5}, 3).turned(-12).moved({0, -104 + 8 * wrap}), kCrimson,
                     {.depth = 1.5, .outline = 1.6});
    canvas.shape(circle({0, -115}, 9.5), kGold, kBold);
    canvas.shape(polygon({{-9, 20}, {0, 40}, {9, 20}}), kGold, kBold);
    canvas.shape(roundedBox({-11, -32, 11, -18}, 3), kGold, kBold);
    canvas.shape(roundedBox({-36, -22, 36, 22}, 3), kSteel, {.depth = 5, .outline = 2.2});
    for (const bool flip : {false, true}) {
        const auto end = canvas.place({.flip = flip});
        canvas.shape(polygon({{30, -24}, {44, -28}, {50, -21}, {50, 21}, {44, 28}, {30, 24}}), kSilver,
                     {.depth = 4, .outline = 2.2});
        canvas.shape(roundedBox({24, -26, 33, 26}, 3), kGold, kBold);
    }
    canvas.shape(star({}, 4, 20, 13), kGold, kBold);
    canvas.shape(circle({}, 9), rgb(0x38a8f8), kBold);
    canvas.fill(circle({-3, 3}, 2.4), kWhite);
}

void gild(Canvas& canvas, const Path& letters, const Gilding& gilding) {
    const double backing = gilding.weight + gilding.outline;
    const int thickness = static_cast<int>(gilding.outline);
    canvas.blurred(thickness / 2 + 1, [&](Canvas& soft) {
        fillFattened(soft, letters.moved({0, -thickness}), kBlack.alpha(0.45), backing);
    });
    // The copies merge into one solid backing as deep as the letters are thick. The next loop
    // stops at 1, because the face itself takes the place of its copy at 0.
    for (int down = thickness; down >= 0; --down)
        fillFattened(canvas, letters.moved({0, -down}), kBacking, backing);
    for (int down = thickness; down > 0; --down)
        fillFattened(canvas, letters.moved({0, -down}), mix(gilding.bottom, kBacking, 0.5), gilding.weight);

    const Box extent = extentOf(letters);
    const Paint metal =
        linear({0, extent.bottom}, {0, extent.top}, {{0, gilding.bottom}, {0.42, gilding.middle}, {0.85, gilding.top}});
    // emboss reads opacity as height, so the face needs a clear image of its own; on the shared
    // canvas the backing would hide its edges.
    Image face = render(canvas.size(), [&](Canvas& own) { fillFattened(own, letters, metal, gilding.weight); });
    if (gilding.bevel > 0)
        emboss(face, gilding.bevel);
    canvas.draw(face, {});
}

// The path must hold at least one point, as the box starts from the first. Starting from a zero
// box would stretch it to the origin for paths that lie elsewhere.
Box extentOf(const Path& path) {
    const std::vector<Vec> points = path.flattened();
    Box box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec at : points)
        box = {std::min(box.left, at.x), std::min(box.bottom, at.y), std::max(box.right, at.x),
               std::max(box.top, at.y)};
    return box;
}

} // namespace assetgen::heraldry
