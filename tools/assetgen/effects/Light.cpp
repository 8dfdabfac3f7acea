/*
 * Supplies the glow that the effects are built from. shine lights a whole canvas from a heat
 * function by way of colorAt; beam, blaze, sparkle and sparks light paths and points with a
 * coloured halo under a paler core. The curves bell, easeOut and swell shape light over distance
 * and time. Nothing here remembers earlier calls apart from the fixed rune shapes.
 */
#include "assetgen/effects/Light.h"

#include "assetgen/draw/Random.h"

namespace assetgen::light {

Color colorAt(const Ramp& ramp, double heat) {
    const double position = clamp01(heat) * static_cast<double>(ramp.size());
    // The ramp needs at least one entry, and black stands below the first. With three entries,
    // heat 0.5 gives position 1.5, halfway from entry 0 to entry 1. Heat 1 gives position 3, which
    // is held to entry 2 and mixed in fully.
    const std::size_t upper = std::min(static_cast<std::size_t>(position), ramp.size() - 1);
    const Color sum =
        mix(upper == 0 ? palette::kBlack : ramp[upper - 1], ramp[upper], position - static_cast<double>(upper));
    // Dim light is kept as a full colour of low opacity, so that it also looks right when blended normally.
    const double opacity = std::max({sum.r, sum.g, sum.b});
    // A sum of 0.4, 0.2, 0 becomes 1, 0.5, 0 at opacity 0.4. Black has nothing to divide by and
    // becomes clear.
    return opacity > 0 ? Color{sum.r / opacity, sum.g / opacity, sum.b / opacity, opacity} : palette::kClear;
}

void shine(Canvas& canvas, const Ramp& ramp, const std::function<double(Vec)>& heatAt) {
    Image lit(canvas.size());
    lit.mapPixels([&](Vec at, Color) { return colorAt(ramp, heatAt(at)); });
    const auto adding = canvas.blend(Blend::Add);
    canvas.draw(lit, {});
}

double bell(double distance, double width) {
    // 1 at distance 0 and about 0.37 at `width`, the same on both sides.
    return std::exp(-distance * distance / (width * width));
}

double easeOut(double t) {
    // Quick at first, then slowing: 0.5 gives 0.875. The clamp lets callers pass times beyond 1 to
    // finish early.
    return 1 - std::pow(1 - clamp01(t), 3);
}

double swell(double t, double peak) {
    // Rises from 0 to 1 at `peak`, then falls to 0 at 1 and stays there. The peak must lie between
    // 0 and 1, both excluded.
    return t < peak ? easeOut(t / peak) : smoothstep(1, peak, t);
}

void beam(Canvas& canvas, const Path& path, Color color, double width) {
    constexpr int kHaloSteps = 6;
    // The halo goes from wide and faint, 5.2 times the width at 0.07, to narrow and strong, 1.7
    // times at 0.42, so the light builds up towards the core.
    for (int step = kHaloSteps; step > 0; --step)
        canvas.stroke(path, color.alpha(0.42 / step), width * (1 + 0.7 * step));
    canvas.stroke(path, mix(color, palette::kWhite.alpha(color.a), 0.75), width);
}

void blaze(Canvas& canvas, const Path& path, Color color, int halo) {
    canvas.blurred(halo, [&](Canvas& soft) {
        soft.fill(path, color);
        soft.stroke(path, color, halo * 1.5);
    });
    // White takes the colour's own opacity before mixing, so the core turns paler without becoming
    // more solid as the effect fades.
    canvas.fill(path, mix(color, palette::kWhite.alpha(color.a), 0.8));
}

void sparkle(Canvas& canvas, Vec at, double radius, Color color) {
    canvas.glow(at, radius, color.alpha(0.7));
    canvas.fill(star(at, 4, radius, radius * 0.2), mix(color, palette::kWhite.alpha(color.a), 0.7));
}

Path streak(const Knots& spine, double width) {
    // Squaring `along` moves the widest point to about 0.71, nearer the head than the tail; 0.05
    // keeps the ends from vanishing.
    return taper(spine, [=](double along) { return 0.05 + width * std::sin(kPi * along * along); });
}

void sparks(Canvas& canvas, const Spray& spray, double t) {
    Random random(spray.seed);
    for (int i = 0; i < spray.count; ++i) {
        const double angle = mix(spray.from, spray.to, (i + random.unit()) / spray.count);
        const double reach = spray.reach * random.range(0.65, 1);
        // Sparks live for 0.65 to 1 of the effect. All random numbers are drawn before a spark can
        // be skipped, so a dead one doesn't change those after it.
        const double age = t / random.range(0.65, 1);
        if (age <= 0 || age >= 1)
            continue;
        const double head = reach * easeOut(age);
        const double tail = head * mix(0.55, 0.96, age);
        const Color color = spray.color.alpha(1 - age * age);
        canvas.glow(spray.centre + polar(head, angle), 4, color.alpha(0.6));
        canvas.fill(taper({spray.centre + polar(tail, angle), spray.centre + polar(head, angle)}, 0.3, 2.4 - age),
                    lighter(color));
    }
}

Path rune(int index, double height) {
    static const std::vector<Path> kRunes = {
        polyline({{-2, -4}, {-2, 4}, {2, 2}, {-2, 0}}) + line({2, -2}, {2, -4}),
        circle({0, 2}, 2) + line({0, 0}, {0, -4}) + line({-2, -4}, {2, -4}),
        polyline({{-3, 4}, {0, 1}, {3, 4}}) + line({0, 1}, {0, -4}) + line({-2, -2}, {2, -2}),
        polygon({{0, 4}, {3, 0}, {0, -4}, {-3, 0}}) + line({0, 0}, {0, 0.1}),
        arc({1, 0}, 3.6, 70, 290) + line({0, 0}, {3, 0}),
        polygon({{-3, -4}, {3, -4}, {0, 1}}) + line({-2, 4}, {2, 4}),
        arc({0, 3}, 3, 180, 360) + line({0, 4}, {0, -4}),
        polyline({{-3, -4}, {-3, 4}, {3, 4}, {3, -1}, {0, -1}, {0, 1}}),
    };
    // Steps of 3 through eight shapes visit them all before repeating: 0, 3, 6, 1, 4, 7, 2, 5. The
    // number of shapes must therefore not be a multiple of 3. They are drawn 8 units high, hence
    // the division.
    return kRunes[static_cast<std::size_t>(index) * 3 % kRunes.size()].scaled(height / 8);
}

void fadeEdges(Image& image, double margin) {
    const Size size = image.size();
    image.mapPixels([=](Vec at, Color color) {
        // Opacity is 0 up to half a pixel from the nearest edge and untouched from `margin`
        // inwards, so the margin must exceed 0.5.
        return color.alpha(smoothstep(0.5, margin, std::min({at.x, at.y, size.width - at.x, size.height - at.y})));
    });
}

} // namespace assetgen::light
