/*
 * Paints spells as light, each function giving the picture for one moment `t` of a life from 0 to
 * 1. Nothing is kept between calls: random generators are seeded afresh, so a moment comes out the
 * same however often and in whatever order it is drawn. The one-shot spells have faded out at 1,
 * while runeRingLoop and whirlwindLoop arrive back at their first picture. Bolts take their
 * corners from zigzag and their seeds from flickerAt.
 */
#include "assetgen/draw/Random.h"
#include "assetgen/effects/Cells.h"
#include "assetgen/effects/Light.h"

namespace assetgen::cells {
namespace {
using namespace light;

constexpr Color kElectric = rgb(0x4c8cff);
constexpr Vec kGround = {64, 24};

/// Electricity takes a new course this many times in its life.
Random flickerAt(double t, int courses) {
    // The cast drops the fraction, so the seed holds for a while and then jumps. With 8 courses, t
    // = 0.1 gives seed 40 and t = 0.13 gives 41.
    return Random(static_cast<std::uint64_t>(t * courses) + 40);
}

// Returns `from` and then `bends` corners pushed sideways off the straight line. A corner keeps
// 55% of the previous offset, so the line wanders instead of trembling about its middle; the
// offset stays below `stray` / 0.45, or about 44 for a stray of 20. A corner slips back by at most
// 0.6 of a step, which keeps the corners in order, and the last one may stop short of `to`.
std::vector<Vec> zigzag(Vec from, Vec to, int bends, double stray, Random& random) {
    const Vec side = perpendicular(normalized(to - from));
    std::vector<Vec> corners = {from};
    double offset = 0;
    for (int i = 1; i <= bends; ++i) {
        offset = 0.55 * offset + random.range(-stray, stray);
        corners.push_back(mix(from, to, (i - random.range(0, 0.6)) / bends) + side * offset);
    }
    return corners;
}

/// A point on a circle that lies on the ground.
Vec onGround(double radius, double degrees, double flatness) {
    // Flattening comes after the turn, so `degrees` are measured on the ground and not on the
    // picture.
    const Vec round = polar(radius, degrees);
    return {round.x, round.y * flatness};
}

} // namespace

void lightning(Canvas& canvas, double t) {
    // The game stretches the cell, so the bolt is drawn at its final proportions and squeezed.
    constexpr double kStretch = 10;
    // Everything below is in tall units: a branch that drops 130 drops 13 in the cell.
    const auto squeezed = canvas.place({.stretch = {1, 1 / kStretch}});
    Random random = flickerAt(t, 8);
    // Changes twice as often as the course does, so a course has a bright half and then a dim one.
    const double flicker = static_cast<int>(t * 16) % 2 == 0 ? 1 : 0.7;
    // The edges are given in reverse: full strength until 0.45, then down to nothing at 1.
    const Color color = kElectric.alpha(flicker * smoothstep(1, 0.45, t));
    const std::vector<Vec> trunk = zigzag({64, 14}, {64, kSide * kStretch}, 26, 20, random);
    // The trunk has 27 corners, so this forks at 3, 6 and so on up to 24, which makes eight
    // branches. They are drawn before the trunk, which then covers the joints.
    for (std::size_t i = 3; i < trunk.size(); i += 3) {
        const Vec end = {random.range(18, 110), trunk[i].y - 130};
        beam(canvas, polyline(zigzag(trunk[i], end, 4, 9, random)), color.alpha(0.7), 1.8);
    }
    beam(canvas, polyline(trunk), color, mix(6.5, 2.5, t));
}

void crackle(Canvas& canvas, double t) {
    constexpr int kArcs = 6;
    Random random = flickerAt(t, 16);
    const Color color = kElectric.alpha(smoothstep(1, 0.55, t));
    canvas.glow(kCentre, 56, color.alpha(0.75 * (1 - t)));
    for (int i = 0; i < kArcs; ++i) {
        // One arc to a sector of 60 degrees, at a random place within it, so the arcs can't all
        // bunch on one side.
        const double angle = 360 * (i + random.unit()) / kArcs;
        // The inner end starts at the centre and chases the outer one, twisting by up to 70
        // degrees. It gets no farther than 38, short of the 42 that is the least full reach, so
        // the arcs shrink but don't turn inside out.
        const Vec from = kCentre + polar(38 * t, angle + 70 * t);
        const Vec to = kCentre + polar(random.range(42, 54) * easeOut(0.3 + 2 * t), angle);
        beam(canvas, polyline(zigzag(from, to, 6, 7, random)), color, mix(2.2, 1.1, t));
    }
    sparkle(canvas, kCentre, 40 * smoothstep(0.6, 0, t), palette::kIce);
    sparks(canvas, {.centre = kCentre, .color = palette::kCyan}, t);
}

void shieldBubble(Canvas& canvas, double t) {
    // Grows from 27.5 to 55, and is full size at t = 2/7.
    const double radius = 55 * mix(0.5, 1, easeOut(t * 3.5));
    // Starting at 0.04 instead of 0 keeps the first picture from being blank.
    const double strength = swell(mix(0.04, 1, t), 0.3);
    // Height of a bright band, in radii. It enters below the bubble and leaves above it.
    const double sweep = mix(-1.2, 1.6, t);
    shine(canvas, kFrost, [&](Vec pixel) {
        const Vec at = (pixel - kCentre) / radius;
        const double out = length(at);
        // The fifth power keeps the middle clear: it adds 0.016 halfway out and 0.5 at the rim.
        // Outside the bubble there is no skin, just the outer half of the rim's bell.
        const double skin = out < 1 ? 0.14 + 0.5 * std::pow(out, 5) + 0.3 * bell(at.y - sweep, 0.18) : 0;
        return (skin + 0.5 * bell(out - 1, 0.06)) * strength;
    });
    // The highlight and crest are designed for a radius of 55 and grow with the bubble.
    const auto bubble = canvas.place({.at = kCentre, .scale = radius / 55});
    const Color glass = palette::kIce.alpha(strength);
    canvas.fill(streak({polar(44, 165), polar(44, 135), polar(44, 105)}, 6), glass);
    const Path crest = symmetric({{0, 26, kCorner}, {24, 19, kCorner}, {19, -10}, {0, -28, kCorner}});
    canvas.fill(crest, palette::kCyan.alpha(0.2 * strength));
    beam(canvas, crest, palette::kCyan.alpha(0.6 * strength), 1.8);
}

void spikes(Canvas& canvas, double t) {
    struct Spike {
        Vec foot;
        // Measured from the foot, not from the ground's origin.
        Vec tip;
        // The moment the spike breaks through. A negative delay means that it is already growing
        // at t = 0.
        double delay;
    };
    // Listed from the farthest foot to the nearest, so nearer spikes are painted later.
    constexpr Spike kSpikes[] = {{{-30, 2}, {-20, 34}, 0.14}, {{30, 2}, {22, 38}, 0.12}, {{-15, 0}, {-11, 54}, 0.06},
                                 {{16, 0}, {12, 50}, 0.04},   {{0, -3}, {0, 72}, -0.03}, {{-17, -7}, {-9, 22}, 0.2},
                                 {{15, -8}, {9, 25}, 0.18}};
    const auto ground = canvas.place({.at = {64, 52}});
    {
        // The braces end the flattening before the upright spikes are drawn.
        const auto flat = canvas.place({.stretch = {1, 0.3}});
        canvas.glow({}, 60, palette::kWhite.alpha(0.7 * swell(t + 0.03, 0.2)));
    }
    for (const Spike& spike : kSpikes) {
        // Waits at 0 until the delay is over, then stretches what is left of `t` to a full life,
        // so that all spikes vanish together at 1. With a delay of 0.2, t = 0.6 is halfway.
        const double grown = swell(clamp01((t - spike.delay) / (1 - spike.delay)), 0.22);
        const Vec tip = spike.foot + spike.tip * grown;
        // The root makes a spike broad before it is tall: at a quarter of its height it has half
        // its width.
        const Vec half = {11 * std::sqrt(grown), 0};
        const Vec front = spike.foot - Vec{0, 3 * grown};
        const auto facet = [&](Vec corner, double tone) {
            const Color color = {tone, tone, tone};
            // The added 1 keeps the gradient from having no length when `grown` is 0 and tip and
            // front coincide.
            canvas.fill(polygon({corner, tip, front}), vertical(front.y, color.alpha(0.4), tip.y + 1, color));
        };
        facet(spike.foot - half, 1);
        facet(spike.foot + half, 0.55);
    }
    sparks(canvas, {.count = 8, .reach = 62, .color = palette::kWhite, .from = 30, .to = 150}, t);
}

void runeRingLoop(Canvas& canvas, double t) {
    // Three runes repeat round the ring, so a quarter of a turn closes the loop.
    constexpr int kRunes = 12;
    constexpr double kFlatness = 0.44;
    constexpr double kRadius = 46;
    constexpr Color kGlow = rgb(0x8c6cff);
    shine(canvas, kArcane, [&](Vec pixel) {
        const Vec at = pixel - kGround;
        const double across = at.x / kRadius;
        // The near edge of the ring below this pixel, from which the curtain of light rises. It is
        // 20.24 below the centre in the middle and 0 at the sides; the clamp keeps the root real
        // beyond them.
        const double front = -kRadius * kFlatness * std::sqrt(clamp01(1 - across * across));
        const double rays = noise({at.x / 5, t * 3}, 9, {0, 3});
        const double height = at.y - front;
        return smoothstep(1.03, 0.92, std::abs(across)) * smoothstep(-2, 2, height) * bell(height, 30 + 36 * rays) *
               (0.16 + 0.16 * across * across + 0.08 * rays);
    });
    // The fixed seed gives a sparkle the same phase in every picture, without which it would jump
    // about.
    Random random(2);
    for (int i = 0; i < 9; ++i) {
        // Wraps from the top back to the ring. The swell is 0 at both ends, so the jump isn't
        // seen.
        const double age = std::fmod(t + random.unit(), 1);
        sparkle(canvas, kGround + onGround(36, i * 40, kFlatness) + Vec{0, 76 * age}, 6 * swell(age, 0.3),
                palette::kCyan);
    }
    // The flattening has to be placed before the turning, so that the figure turns on the ground.
    // The other way round, the flattened ellipse itself would swing.
    const auto ground = canvas.place({.at = kGround, .stretch = {1, kFlatness}});
    const auto turning = canvas.place({.angle = 90 * t});
    Path figure = circle({}, 31) + star({}, 8, 31, 17) + circle({}, 9);
    for (int i = 0; i < kRunes; ++i)
        figure += rune(i % 3, 8).moved({0, 38.5}).turned(360.0 * i / kRunes);
    beam(canvas, figure, kGlow, 1.2);
    beam(canvas, circle({}, kRadius), kGlow, 2);
}

void whirlwindLoop(Canvas& canvas, double t) {
    constexpr int kBands = 11;
    constexpr double kFlatness = 0.26;
    constexpr double kHeight = 82;
    constexpr Color kWind = rgb(0xc0f0e4);
    // Radius by height from 0 to 1: 4 at the foot, about 22 halfway and 50 at the top.
    const auto radiusAt = [](double up) { return 4 + 46 * std::pow(up, 1.35); };
    // The sway travels upward and repeats when `t` has gone up by 1. The root of `up` pins the
    // foot to the ground.
    const auto axisAt = [=](double up) {
        return kGround + Vec{7 * std::sin(kTau * (up - t)) * std::sqrt(up), kHeight * up};
    };
    Path body;
    Path gusts;
    Random random(7);
    for (int band = 0; band < kBands; ++band) {
        const double up = band / (kBands - 1.0);
        // Bands are 8.2 apart. The added 3 gives the two lowest half-heights of about 4 and 4.6,
        // enough to bridge that.
        body += ellipse(axisAt(up), radiusAt(up), radiusAt(up) * kFlatness + 3);
        // Two whole turns in a loop, so the end meets the start. The 137 degrees scatter where the
        // gusts begin.
        const double start = band * 137 + 720 * t;
        Knots spine;
        for (int step = 0; step < 8; ++step)
            spine.emplace_back(axisAt(up) + onGround(radiusAt(up) + 2, start + step * 36, kFlatness));
        gusts += streak(spine, random.range(2.2, 3.6));
    }
    canvas.blurred(2, [&](Canvas& soft) {
        soft.fill(body, rgb(0x60a8b0).alpha(0.5));
        soft.fill(ellipse(kGround, 24, 6), kWind.alpha(0.3));
    });
    canvas.fill(gusts, kWind.alpha(0.85));
    for (int i = 0; i < 8; ++i) {
        // Motes an eighth of a life apart, faded out where they wrap from top to foot.
        const double up = std::fmod(t + i / 8.0, 1);
        canvas.fill(circle(axisAt(up) + onGround(radiusAt(up) + 10, i * 100 + 360 * t, kFlatness), 1.6),
                    kWind.alpha(swell(up, 0.3)));
    }
}

} // namespace assetgen::cells
