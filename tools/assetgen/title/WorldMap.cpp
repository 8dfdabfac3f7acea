#include "assetgen/title/WorldMap.h"

#include "assetgen/draw/Random.h"
#include "assetgen/title/Geography.h"

namespace assetgen {
namespace {
using namespace geography;

constexpr double kHorizon = 860;
constexpr int kCliffHeight = 16;
constexpr Color kHaze = rgb(0xfcf0d4);
constexpr Color kShallows = rgb(0x5cc0d0);
constexpr Color kFoam = rgb(0xe0f8f4);

/// The same outline with coves and headlands.
Path weathered(const Path& outline, double roughness) {
    std::vector<Vec> points = outline.flattened(28);
    for (Vec& at : points)
        at = at + Vec{fractalNoise(at / 40, 3, 1) - 0.5, fractalNoise(at / 40, 3, 2) - 0.5} * roughness;
    return polygon(points);
}

void drawSky(Canvas& canvas) {
    canvas.wash(
        linear({0, kHorizon}, {0, kWorldMapSize.height}, {{0.1, kHaze}, {0.5, rgb(0xcce8f4)}, {1, rgb(0x94c8f0)}}));
    for (const int range : {1, 0}) {
        Path ridge;
        ridge.moveTo({0, kHorizon - 40});
        for (int x = 0; x <= kWorldMapSize.width; x += 16)
            ridge.lineTo({x, kHorizon + range * 24 + 80 * fractalNoise({x / 70.0, 0}, 2, range + 4)});
        canvas.fill(ridge.lineTo({kWorldMapSize.width, kHorizon - 40}), mix(rgb(0xb4c0dc), kHaze, 0.15 + 0.35 * range));
    }
}

void drawSea(Canvas& canvas, const Path& land) {
    const auto belowHorizon = canvas.clip(rectangle({0, 0, kWorldMapSize.width, kHorizon - 40}));
    canvas.wash(vertical(0, rgb(0x205898), 420, rgb(0x3084bc)));
    Random random(3);
    for (int i = 0; i < 150; ++i)
        Motif{props::wavelet, kFoam.alpha(0.35), random.inside({0, 0, kWorldMapSize.width, 480}), 1.5}.draw(canvas);

    const Path foot = land.moved({0, -kCliffHeight});
    for (const double width : {96.0, 62.0, 34.0})
        canvas.stroke(foot, kShallows.alpha(0.3), width);
    canvas.stroke(foot, kFoam.alpha(0.85), 9);
    canvas.stroke(foot, rgb(0x4c3c40), 2);
    std::vector<Stop> buttresses;
    for (int x = 0; x < kWorldMapSize.width; x += 3)
        buttresses.push_back({1.0 * x / kWorldMapSize.width, mix(rgb(0x705448), rgb(0xc09c70), noise({x / 5.0, 0}))});
    const Paint cliff = linear({}, {kWorldMapSize.width, 0}, buttresses);
    for (int down = kCliffHeight; down > 0; down -= 2)
        canvas.fill(land.moved({0, -down}), cliff);
}

/// From 0 at the middle of a region to 1 at its ragged border.
double outwardIn(const Region& region, Vec at) {
    const double out = length({(at.x - region.centre.x) / region.radius.x, (at.y - region.centre.y) / region.radius.y});
    return out > 1.4 ? out : out + 0.5 * (fractalNoise({at.x / 60, at.y / 36}, 3, 7) - 0.5);
}

void drawCountry(Canvas& canvas, const Path& land, const std::vector<Region>& country) {
    Image colors(kWorldMapSize);
    colors.mapPixels([&](Vec at, Color) {
        if (at.y > kHorizon)
            return palette::kClear;
        Color color = country.front().color;
        for (std::size_t i = 1; i < country.size(); ++i)
            color = mix(color, country[i].color, smoothstep(1.12, 0.9, outwardIn(country[i], at)));
        const double nearness = smoothstep(kHorizon, kHorizon - 30, at.y);
        const double swell = fractalNoise({at.x / 90, at.y / 40}, 3, 11);
        return darker(lighter(color, 0.1 * smoothstep(0.54, 0.57, swell)), 0.09 * smoothstep(0.42, 0.39, swell))
            .alpha(nearness);
    });
    const auto ashore = canvas.clip(land);
    canvas.draw(colors, {});
    const auto belowHorizon = canvas.clip(rectangle({0, 0, kWorldMapSize.width, kHorizon - 40}));
    canvas.stroke(land, rgb(0xe8d8a0), 9);
}

Path waterways() {
    Path water = weathered(blob(lake()), 18);
    for (const Knots& river : rivers())
        water += taper(river, 4, 24);
    return water;
}

void drawWater(Canvas& canvas, const Path& land, const Path& water) {
    const auto ashore = canvas.clip(land + land.moved({0, -kCliffHeight}));
    canvas.stroke(water, rgb(0xd0cc94), 7);
    canvas.stroke(water, rgb(0x387c9c), 2.5);
    canvas.fill(water, rgb(0x50b0d8));
    const auto afloat = canvas.clip(water);
    Random random(8);
    for (int i = 0; i < 1500; ++i)
        Motif{props::wavelet, kFoam.alpha(0.7), random.inside({0, 240, 720, 800}), 0.8}.draw(canvas);
}

void drawRoad(Canvas& canvas, const Path& way) {
    canvas.stroke(way, rgb(0x705438).alpha(0.6), 12);
    canvas.stroke(way, rgb(0xe8d4a0), 9);
    Vec last;
    for (const Vec at : way.flattened(60))
        if (length(at - last) > 14) {
            canvas.fill(circle(at, 2.1), rgb(0xb84838));
            last = at;
        }
}

/// Everything that stands on the land, from the back to the front. Things grow only where `vacant` is opaque.
std::vector<Motif> standingThings(const std::vector<Region>& country, const Image& vacant) {
    constexpr int kTriesEach = 6;
    const auto isVacant = [&](Vec at) {
        const Vec inside = {std::clamp(at.x, 0.0, vacant.width() - 1.0), std::clamp(at.y, 0.0, vacant.height() - 1.0)};
        return at.y < kHorizon - 20 && vacant.pixel(static_cast<int>(inside.x), static_cast<int>(inside.y)).a > 0.5;
    };
    std::vector<Motif> things = landmarks();
    Random random(5);
    for (auto region = country.begin(); region != country.end(); ++region)
        for (const Growth& growth : region->growths)
            for (int tries = growth.count * kTriesEach, left = growth.count; tries > 0 && left > 0; --tries) {
                const Vec at = region->centre + random.inside({-region->radius.x, -region->radius.y, region->radius.x,
                                                               region->radius.y});
                const auto holds = [=](const Region& other) { return outwardIn(other, at) < 1; };
                const double scale = growth.scale * random.range(0.75, 1.15);
                const Vec reach = {9 * scale, 0};
                if (!holds(*region) || std::any_of(region + 1, country.end(), holds) || !isVacant(at - reach) ||
                    !isVacant(at) || !isVacant(at + reach))
                    continue;
                things.push_back({growth.prop, lighter(growth.color, random.range(0, 0.14)), at, scale});
                --left;
            }
    std::stable_sort(things.begin(), things.end(), [](const Motif& a, const Motif& b) { return a.at.y > b.at.y; });
    return things;
}

} // namespace

void drawWorldMap(Canvas& canvas) {
    Path land;
    for (const Knots& coast : coasts())
        land += weathered(blob(coast), 40);
    const Path water = waterways();
    const Path way = curve(road());
    const std::vector<Region> country = regions();

    drawSky(canvas);
    drawSea(canvas, land);
    drawCountry(canvas, land, country);
    drawWater(canvas, land, water);
    drawRoad(canvas, way);

    const Image vacant = render(kWorldMapSize, [&](Canvas& mask) {
        mask.fill(land, palette::kWhite);
        const auto erasing = mask.blend(Blend::Erase);
        mask.fill(water, palette::kWhite);
        mask.stroke(land + water + way + way.moved({0, -16}), palette::kWhite, 20);
        for (const Motif& landmark : landmarks())
            mask.fill(ellipse(landmark.at, 19 * landmark.scale, 13 * landmark.scale), palette::kWhite);
    });
    for (const Motif& thing : standingThings(country, vacant))
        thing.draw(canvas);

    // Distance pales the far mountains, which also keeps the version label on them readable.
    canvas.wash(linear({0, 740}, {0, 1000}, {{0, kHaze.alpha(0)}, {0.62, kHaze.alpha(0.5)}, {1, kHaze.alpha(0)}}));
    for (const Motif& drifter : drifters())
        drifter.draw(canvas);
}

} // namespace assetgen
