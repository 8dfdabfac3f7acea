/*
 * Paints the glows, trails and streaks that go with a pose, reading their strength from its smear,
 * flash, power and rush. The smear and the flash are placed by the hero's reach, straight up from
 * the origin, so they need a frame set at the hand. gathersMagic decides for both the tip and the
 * motes whether power shows as magic.
 */
#include "assetgen/heroes/Flourishes.h"

namespace assetgen::heroes {
namespace {

/// A sliver of the circle that the tip travels, as thick as `share` of the radius at the blade and nothing at its end.
Path crescent(double radius, double sweep, double share) {
    constexpr int kSteps = 14;
    Path path;
    // The outer edge runs back from the blade at 90 degrees. The loop after it returns over the
    // same angles, inset by the full share at the blade and by 0 at the far end, where the edges
    // meet.
    for (int i = 0; i <= kSteps; ++i)
        path.lineTo(polar(radius, 90 - sweep * i / kSteps));
    for (int i = kSteps; i >= 0; --i)
        path.lineTo(polar(radius * (1 - share * (kSteps - i) / kSteps), 90 - sweep * i / kSteps));
    return path.close();
}

bool gathersMagic(const Figure& f) {
    // The style is compared by address, so a copy of kPunch would count as another style.
    return f.pose.power > 0 && f.hero.style->draw == 0 && f.hero.style != &kPunch;
}

} // namespace

void drawSmear(const Figure& f) {
    if (f.pose.smear == 0)
        return;
    f.fill(crescent(f.hero.reach + 0.5, f.pose.smear, 0.55), lighter(f.colors.magic, 0.2).alpha(0.8));
    // The white core is shorter and thinner than the coloured trail, which stays visible round it.
    f.fill(crescent(f.hero.reach, f.pose.smear * 0.9, 0.24), palette::kWhite.alpha(0.95));
}

void drawFlash(const Figure& f) {
    const Vec tip = {0, f.hero.reach - 1};
    if (gathersMagic(f)) {
        f.canvas.glow(tip - Vec{0, 3}, 9 * f.pose.power, lighter(f.colors.magic, 0.3));
        f.sparkle(tip - Vec{0, 3}, 5 * f.pose.power, f.colors.magic);
    }
    if (f.pose.flash > 0) {
        const double radius = 7 * f.pose.flash;
        f.canvas.glow(tip, radius * 1.3, f.colors.magic);
        f.fill(star(tip, 7, radius, radius * 0.45), f.colors.magic);
        f.fill(star(tip, 7, radius * 0.68, radius * 0.32), palette::kWhite);
    }
}

void drawRush(const Figure& f) {
    if (f.pose.rush <= 0)
        return;
    const auto behind = f.canvas.blend(Blend::Behind);
    for (const Vec start : {Vec{9, 7}, Vec{13, 17}, Vec{11, 29}}) {
        // Each streak passes its own height to flutter, so the three do not stretch in step.
        const double span = f.pose.rush * (20 + 4 * f.flutter(start.y / 30));
        f.fill(taper({start, start + Vec{span, span * (f.away ? -0.25 : 0.2)}}, 2, 0.2), palette::kWhite.alpha(0.75));
    }
}

void drawMotes(const Figure& f) {
    if (!gathersMagic(f))
        return;
    constexpr Vec kStarts[] = {{-22, 2}, {19, 8}, {-11, -2}, {23, 20}, {10, -3}};
    // A phase of 0 to 1 carries each mote 18 units up.
    for (const Vec start : kStarts)
        f.sparkle(start + Vec{0, 18 * f.pose.phase}, f.pose.power * (3 + f.flutter(start.x / 7)), f.colors.magic);
}

} // namespace assetgen::heroes
