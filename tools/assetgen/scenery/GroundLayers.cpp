/*
 * Builds the layers of a repeating ground tile as drawings that run later and hold copies of their
 * settings. Some recolour each pixel from noise or from its distance to a stone's edge, usually
 * mixing over the colour already there, so the order of layers matters; others paint shapes.
 * Distances wrap round the tile and shapes are repeated across its borders, so that neighbouring
 * tiles meet.
 */
#include "assetgen/scenery/GroundLayers.h"

#include "assetgen/draw/Random.h"

#include <limits>

namespace assetgen::ground {
namespace {

constexpr Box kBounds = {0, 0, kTile.width, kTile.height};
/// The ground is seen at a slant, so distances up the picture count for more.
constexpr double kSlant = 2;

double tileNoise(Vec at, Size features, int octaves, int seed) {
    return fractalNoise({at.x * features.width / kTile.width, at.y * features.height / kTile.height}, octaves, seed,
                        features);
}

/// The shortest way across the ground between two points of the repeating tile.
Vec wayBetween(Vec from, Vec to) {
    // Remainder picks the nearer way round: on a width of 128, going from 10 to 120 is -18, not
    // 110. The slant is applied after wrapping, since the tile repeats in picture distances.
    return {std::remainder(to.x - from.x, kTile.width), std::remainder(to.y - from.y, kTile.height) * kSlant};
}

Color over(Color below, Color above) {
    // The clamp lets callers pass a sum above 1, as shallows does with foam and ripples.
    return mix(below, Color{above.r, above.g, above.b}, clamp01(above.a));
}

Drawing perPixel(const std::function<Color(Vec, Color)>& map) {
    return [map](Canvas& canvas) { canvas.image().mapPixels(map); };
}

/// Each point is the loneliest of a few tries.
std::vector<Vec> spreadPoints(int count, int seed) {
    constexpr int kTries = 8;
    Random random(seed);
    std::vector<Vec> points;
    while (std::ssize(points) < count) {
        Vec best;
        double bestRoom = -1;
        for (int i = 0; i < kTries; ++i) {
            const Vec candidate = random.inside(kBounds);
            double room = kTile.width;
            for (const Vec point : points)
                room = std::min(room, length(wayBetween(point, candidate)));
            if (room > bestRoom) {
                best = candidate;
                bestRoom = room;
            }
        }
        points.push_back(best);
    }
    return points;
}

/// Where a pixel lies on its stone.
struct OnStone {
    int stone = 0;
    double toEdge = std::numeric_limits<double>::max();
    Vec outward;
};

OnStone locate(Vec at, const std::vector<Vec>& centres) {
    std::vector<Vec> ways(centres.size());
    std::transform(centres.begin(), centres.end(), ways.begin(), [=](Vec centre) { return wayBetween(at, centre); });
    const auto nearest = std::min_element(ways.begin(), ways.end(), [](Vec a, Vec b) { return length(a) < length(b); });
    OnStone place;
    place.stone = static_cast<int>(nearest - ways.begin());
    for (const Vec& way : ways) {
        // The edge is the line midway between the nearest centre and another one. With those two
        // at -2 and 8 from the pixel along one axis, the middle is 3, so the edge is 3 away. The
        // smallest such distance wins.
        const Vec outward = normalized(way - *nearest);
        const Vec middle = mix(way, *nearest, 0.5);
        const double toEdge = middle.x * outward.x + middle.y * outward.y;
        if (&way != &*nearest && toEdge < place.toEdge)
            place = {place.stone, toEdge, outward};
    }
    return place;
}

Color paved(Color below, Vec at, const OnStone& place, const Paving& paving) {
    // Above zero, healed closes the seams where the noise falls below it; at zero they are open
    // everywhere.
    const double open = paving.healed > 0 ? smoothstep(-0.12, 0.12, tileNoise(at, {5, 4}, 1, 9) - paving.healed) : 1;
    const double width = paving.seamWidth * mix(0.6, 1.4, tileNoise(at, {16, 12}, 1, 4));
    // The bevel is full up to 1 beyond the seam width and gone by 3.2 beyond it. Edges facing up
    // are lightened and edges facing right darkened, as if lit from the upper left.
    const double bevel =
        smoothstep(width + 3.2, width + 1, place.toEdge) * (0.8 * place.outward.y - 0.5 * place.outward.x);
    // Seeding by the stone's number gives all its pixels the same tone.
    const double tone = (Random(place.stone + paving.seed * 100).unit() - 0.5) * 0.8 * (1 - paving.healed);
    const double lit = (bevel * open + tone) * paving.relief;
    Color color = lit > 0 ? lighter(below, lit * 0.8) : darker(below, -lit * 1.3);
    color = over(color, paving.glow.alpha(open * smoothstep(9, 0, place.toEdge)));
    return over(color, paving.seam.alpha(open * smoothstep(width + 0.7, width - 0.7, place.toEdge)));
}

} // namespace

Drawing soil(Color dark, Color light) {
    return perPixel([=](Vec at, Color) {
        const double drift = mix(tileNoise(at, {5, 4}, 3, 21), tileNoise(at, {40, 32}, 1, 2), 0.22);
        return mix(dark, light, smoothstep(0.2, 0.8, drift));
    });
}

Drawing patches(Color color, double cover, int seed, Color rim) {
    return perPixel([=](Vec at, Color below) {
        const auto depthAt = [=](Vec point) { return mix(0.25, 0.75, cover) - tileNoise(point, {4, 4}, 3, seed); };
        const double inside = smoothstep(-0.015, 0.015, depthAt(at));
        // Looks 1.5 higher up: where that point lies outside the patch, this one is just under its
        // upper edge and gets the rim.
        const double underBank = smoothstep(0.015, -0.015, depthAt(at + Vec{0, 1.5}));
        return over(over(below, color.alpha(inside)), rim.alpha(inside * underBank));
    });
}

Drawing ridges(int count, double wobble, Color crest, Color trough) {
    return perPixel([=](Vec at, Color below) {
        const double y = at.y + wobble * (tileNoise(at, {3, 3}, 1, 6) + 0.3 * std::sin(kTau * (at.x + 2 * at.y) / 128));
        const double spacing = 1.0 * kTile.height / count;
        // The signed distance to the nearest ridge line: at spacing 8, y = 13 gives -3, on the
        // trough side of the line at 16. A whole count of spacings fills the tile height, so the
        // lines meet across tiles.
        const double above = std::remainder(y, spacing);
        const double strength = mix(0.25, 1, tileNoise(at, {4, count}, 1, 8));
        const double lit = smoothstep(-0.7, 0.7, above);
        const double near = smoothstep(spacing / 2, 0, std::abs(above)) * strength;
        return over(over(below, trough.alpha(near * (1 - lit))), crest.alpha(near * lit));
    });
}

Drawing shallows(Color water, Color foam, double cover) {
    return perPixel([=](Vec at, Color below) {
        // Depth is zero at the shoreline: water thickens to full strength at 0.2, and foam lies
        // within 0.025 on either side.
        const double depth = mix(0.25, 0.75, cover) - tileNoise(at, {3, 3}, 2, 14);
        const double wet = smoothstep(-0.01, 0.01, depth);
        const double ripples = smoothstep(0.045, 0, std::abs(tileNoise(at, {6, 10}, 1, 3) - 0.5));
        const Color color = over(below, water.alpha(wet * mix(0.55, 1, smoothstep(0, 0.2, depth))));
        return over(color, foam.alpha(smoothstep(0.025, 0, std::abs(depth)) + 0.45 * ripples * wet));
    });
}

Drawing crazyPaving(const Paving& paving) {
    const std::vector<Vec> centres = spreadPoints(paving.count.width * paving.count.height, paving.seed);
    return perPixel([=](Vec at, Color below) {
        const Vec bent = at + Vec{tileNoise(at, {12, 8}, 1, 1) * 3, tileNoise(at, {12, 8}, 1, 2) * 2};
        return paved(below, at, locate(bent, centres), paving);
    });
}

Drawing flagstones(const Paving& paving) {
    const Vec pitch = {1.0 * kTile.width / paving.count.width, 1.0 * kTile.height / paving.count.height};
    // A second centre in the middle of each grid cell staggers the rows, so a count of 4 by 4
    // gives 32 stones.
    std::vector<Vec> centres;
    for (int row = 0; row < paving.count.height; ++row)
        for (int column = 0; column < paving.count.width; ++column)
            for (const double shift : {0.0, 0.5})
                centres.emplace_back((column + shift) * pitch.x, (row + shift) * pitch.y);
    return perPixel([=](Vec at, Color below) { return paved(below, at, locate(at, centres), paving); });
}

Drawing lozenges(Color alternate, Color inlay) {
    return [=](Canvas& canvas) {
        // Halving the height matches the slant, so the diamond reaches 64 to each side and 32 up
        // and down.
        const auto flat = canvas.place({.at = kBounds.centre(), .stretch = {1, 0.5}});
        const Path middle = polygon({{-64, 0}, {0, 64}, {64, 0}, {0, -64}});
        canvas.fill(middle, alternate);
        // The lines run on past the tile so that their corners meet those of its neighbours.
        for (const Vec centre : {Vec{0, 0}, Vec{-64, -64}, Vec{64, -64}, Vec{-64, 64}, Vec{64, 64}})
            canvas.stroke((middle + middle.scaled(0.84)).moved(centre), inlay.alpha(0.6), 1.5);
        canvas.stroke(circle({}, 22), inlay, 1.6);
        canvas.fill(star({}, 8, 19, 8), inlay);
    };
}

Drawing scatter(Prop prop, Color color, int count, int seed, double scale) {
    return [=](Canvas& canvas) {
        Random random(seed);
        std::vector<Placement> placements;
        for (const Vec point : spreadPoints(count, seed)) {
            const double size = scale * random.range(0.8, 1.15);
            const bool flip = random.below(2) == 0;
            // Copies one tile away on all sides let a prop that crosses a border come in again at
            // the opposite one.
            for (const int column : {-1, 0, 1})
                for (const int row : {-1, 0, 1})
                    placements.push_back(
                        {.at = point + Vec{column * kTile.width, row * kTile.height}, .scale = size, .flip = flip});
        }
        // Higher up means farther away, so those are painted first and nearer props overlap them.
        std::stable_sort(placements.begin(), placements.end(),
                         [](const Placement& a, const Placement& b) { return a.at.y > b.at.y; });
        // One layer carries the alpha for all the props, and each prop gets the colour without it,
        // so that overlapping props don't show through one another.
        const auto sunk = canvas.layer(color.a);
        for (const Placement& placement : placements) {
            const auto placed = canvas.place(placement);
            prop(canvas, {color.r, color.g, color.b});
        }
    };
}

} // namespace assetgen::ground
