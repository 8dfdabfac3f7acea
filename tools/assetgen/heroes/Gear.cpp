/*
 * Paints what a figure wears on its back or has floating beside it: capes, wings, packs and
 * companions. Capes are built in two steps, an outline from capeOutline and then cloth, folds and
 * border from hangCape, so a variant differs in its tears, colours and extras. Both pairs of wings
 * go through one routine that draws a right-hand shape twice. Packs draw about their own centre
 * inside the frame from strappedOn, which moves them with the view. Motion comes from the pose's
 * phase, wind and fall and from flutter.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

/// Something worn on the back: it peeps out on the right from the front, and sits between the shoulders from behind.
Canvas::Scope strappedOn(const Figure& f, double angle = 0) {
    // The caller has to keep the returned scope in a named variable; a discarded one would end the
    // placement before anything is drawn.
    return f.canvas.place({.at = {f.away ? 3 : 11, f.away ? 14 : 17}, .angle = angle});
}

/// A cape whose hem has `notches` tears in it.
Path capeOutline(const Figure& f, int notches) {
    // As with a gown, a crouch lifts the hem: a shift of -5 takes it from 3 to 7.
    const double hem = 3 - std::min(0.0, f.pose.shift.y) * 0.8;
    // The right corner flies more than twice as far as the left, which uses a different flutter
    // offset, so the hem does not move as one stiff edge.
    const Vec right = Vec{16, hem + 1.5} + f.blown() * 1.2;
    const Vec left = Vec{f.away ? -6.5 : -10, hem + 1} + f.blown(0.25) * 0.5;
    Knots outline = {
        {left, kCorner}, {-6.5, 15}, {-5.5, 22.5, kCorner}, {6.5, 22.5, kCorner}, Vec{11.5, 15} + f.blown() * 0.5,
        {right, kCorner}};
    // Without tears one smooth knot, 1.8 lower than the corners' midpoint, rounds the hem.
    if (notches == 0)
        outline.emplace_back(mix(right, left, 0.5) - Vec{0, 1.8});
    // Odd steps cut upwards and even steps hang down: with 4 notches, i runs from 1 to 7 and gives
    // 4 tears with 3 tongues between them. With 0 notches the body never runs, so nothing is
    // divided by zero.
    for (int i = 1; i < 2 * notches; ++i)
        outline.emplace_back(mix(right, left, i / (2.0 * notches)) + Vec{0, i % 2 == 1 ? 3.5 : -1.5}, kCorner);
    return blob(outline);
}

void hangCape(const Figure& f, const Path& outline, Color border, double borderWidth) {
    // In front we look at the inside of the cloth, which is darker.
    f.shape(outline, f.away ? f.colors.cape : darker(f.colors.cape, 0.15), 1.6);
    const auto inside = f.canvas.clip(outline);
    f.stroke(line({1, 17}, Vec{0.5, 4} + f.blown(0.2) * 0.6) + line({6, 17}, Vec{9, 4} + f.blown()),
             darker(f.colors.cape, 0.3), 0.9);
    // The outline raised by the border's width leaves a strip along the hem, tears included.
    // Widening it about x = 4 keeps the border off the sides: a corner at 16 goes to 19. The clip
    // on the cape itself must still be open here.
    const auto hem = f.canvas.clipOutside(outline.mapped([=](Vec p) {
        return Vec{(p.x - 4) * 1.25 + 4, p.y + borderWidth};
    }));
    f.canvas.wash(border);
}

void wings(const Figure& f, const Path& outline, const Path& veins, Color color) {
    // From behind, the leading wing is half folded, or it would hide the weapon.
    const double leading = f.away ? 0.72 : 1.05;
    for (const double side : {-1, 1}) {
        // One wing is described with its root at the origin and flipped for the left. The angle
        // changes sign with the side, so the two beat as mirror images.
        const auto root = f.canvas.place({.at = {side * 3.5 + 0.5, 17},
                                          .angle = side * (4 * f.flutter(0.1) + 8 * f.pose.wind),
                                          .stretch = {side < 0 ? leading : 0.9, 1},
                                          .flip = side < 0});
        f.shape(outline, color, 1.3);
        f.stroke(veins, darker(color, 0.35), 0.8);
    }
}

} // namespace

void cape(const Figure& f) {
    hangCape(f, capeOutline(f, 0), f.colors.trim, 1.8);
}

void raggedCape(const Figure& f) {
    hangCape(f, capeOutline(f, 4), darker(f.colors.cape), 1.5);
}

void ermineCape(const Figure& f) {
    // Stretches the cape and the black tails alike, so they stay in register.
    const auto train = f.canvas.place({.stretch = {1.25, 1}});
    const Path outline = capeOutline(f, 0);
    hangCape(f, outline, kWhite, 4);
    // The two ends carry the same wind terms as the corners in capeOutline, so the tails ride on
    // the moving hem.
    for (const double along : {0.1, 0.35, 0.6, 0.85})
        f.fill(ellipse(mix(Vec{-6, 5.2} + f.blown(0.25) * 0.5, Vec{15, 5.6} + f.blown() * 1.2, along), 0.5, 1), kInk);
}

/// A cloak that frays into tongues of darkness.
void shadowCloak(const Figure& f) {
    // From the highest tongue to the lowest, each painted over the one before and with less of the
    // hair colour mixed in.
    for (const double rise : {1.0, 0.5, 0.0}) {
        // The swing grows with the distance from the back and is 0 at the root.
        const auto curl = [&](double along) { return 2.2 * along * f.flutter(0.6 * along + rise); };
        f.shape(taper({{3, 9 + 10 * rise},
                       {13, 5 + 13 * rise + curl(0.4)},
                       {21, 7 + 14 * rise + curl(0.7)},
                       {28 - 3 * rise + 2 * f.pose.wind, 12 + 16 * rise + curl(1)}},
                      10, 0.6),
                mix(f.colors.cape, f.colors.hair, 0.4 * rise), 1);
    }
    // The cape goes last and hides where the tongues begin.
    hangCape(f, capeOutline(f, 3), f.colors.hair, 1.5);
}

void scarf(const Figure& f) {
    // Lift counts 0.4, 1 and 2 times along the scarf, so the end moves furthest. In still air a
    // full fall gives -9 and takes the tip from 14 to -4.
    const double lift = 3 * f.pose.wind - 9 * f.pose.fall;
    f.shape(taper({{2, 21},
                   {11, 19 + f.flutter() + lift * 0.4},
                   {18, 15 + 1.8 * f.flutter(0.25) + lift},
                   {26, 14 + 2.4 * f.flutter(0.5) + 2 * lift}},
                  5, 2.2),
            f.colors.cape, 1);
}

void angelWings(const Figure& f) {
    wings(f,
          blob({{0, 2},
                {8, 10},
                {16, 18},
                {25, 23, kCorner},
                {23, 14.5, kCorner},
                {26, 13.5, kCorner},
                {21, 7, kCorner},
                {23.5, 5, kCorner},
                {17, 0.5, kCorner},
                {18, -3, kCorner},
                {11, -3.5, kCorner},
                {10, -7, kCorner},
                {2, -3}}),
          line({22.5, 14.5}, {15, 11}) + line({20.5, 7}, {13, 6}) + line({16.5, 0.5}, {10, 2}), kWhite);
}

void batWings(const Figure& f) {
    wings(f,
          blob({{0, 2, kCorner},
                {9, 9},
                {16, 18, kCorner},
                {23, 11},
                {27, 0, kCorner},
                {22, 2},
                {18.5, -5, kCorner},
                {14, -1.5},
                {9, -8, kCorner},
                {5, -3}}),
          line({16, 17}, {18.5, -4}) + line({16, 17}, {9.3, -7}), f.colors.cape);
}

void quiver(const Figure& f) {
    const auto worn = strappedOn(f, -38);
    // The arrows start at 5, below the quiver's top at 6, and are painted first, so they seem to
    // stand inside it.
    for (const double x : {-1.6, 1.6})
        f.patch(polygon({{x, 5}, {x - 1.5, 8}, {x - 1.2, 12}, {x + 1.2, 12}, {x + 1.5, 8}}), kCloth);
    f.shape(roundedBox({-3, -7, 3, 6}, 1.6), kWood, 1);
    f.stroke(line({-2.4, 4}, {2.4, 4}), kGold, 1.2);
}

void knapsack(const Figure& f) {
    const auto worn = strappedOn(f);
    f.shape(roundedBox({-6, -7, 6, 4}, 2.5), kWood);
    f.patch(roundedBox({-2.5, -5.5, 3, -1.5}, 1), kLeather);
    f.shape(roundedBox({-7, 2, 8, 7}, 2.5), kBlue, 1);
}

void lootSack(const Figure& f) {
    constexpr Color kBurlap = rgb(0xc8a878);
    const auto worn = strappedOn(f, -32);
    f.patch(polygon({{2, 4}, {-2, 11}, {2, 9.5}, {6, 11}}), kBurlap);
    // Coin and ruffled neck come before the sack, whose body covers their lower parts.
    f.patch(circle({2, 11}, 2.2), kGold);
    f.shape(symmetric({{0, 6}, {1.5, 5.5, kCorner}, {6, 0}, {7, -6}, {0, -9}}).moved({2, 0}), kBurlap, 1.6);
    f.rod(line({0, 5.6}, {4, 5.6}), kRed, 1.2);
    f.patch(rectangle({2, -6, 6, -2}), kWood);
}

void powderKeg(const Figure& f) {
    const auto worn = strappedOn(f, -12);
    f.shape(symmetric({{0, 8}, {5, 7.5, kCorner}, {7, 0}, {5, -7.5, kCorner}, {0, -8}}).moved({2, 0}), kWood, 1.5);
    f.stroke(line({-4, 4}, {8, 4}) + line({-4, -4}, {8, -4}), kDarkIron, 1.4);
}

void retort(const Figure& f) {
    // The case hangs straight when seen from behind and tilts when it peeps out in front.
    const auto worn = strappedOn(f, f.away ? 0 : -15);
    f.shape(roundedBox({-5, -7, 6, 3}, 1.5), kWood, 1);
    double x = -2.8;
    for (const Color brew : {kRed, kCyan, kYellow}) {
        f.rod(line({x, -1}, {x, 6}), brew, 2.1);
        // The tubes stand at -2.8, 0.6 and 4, and the strap painted afterwards crosses all three.
        x += 3.4;
    }
    f.rod(line({-4.5, -1}, {5.5, -1}), kLeather, 1.6);
}

void steamPack(const Figure& f) {
    const auto worn = strappedOn(f);
    // The pipe is laid first so that the boiler covers its lower end.
    f.rod(curve({{4, 0}, {8.5, 4}, {9, 15}}), kIron, 2.8);
    f.patch(roundedBox({6, 14, 12, 17}, 1), kBrass);
    f.shape(roundedBox({-5.5, -7, 6.5, 6}, 3.5), kBronze, 1.5);
    // Eight teeth are 45 degrees apart: one phase turns the gear by one tooth and the loop closes.
    // It is turned about its own centre before being moved into place.
    f.patch(star({}, 8, 4.4, 3.2).turned(45 * f.pose.phase).moved({1, -0.5}), kGold);
    f.fill(circle({1, -0.5}, 1.2), kLeather);
    for (const double lag : {0.0, 0.5}) {
        // The two puffs are half a cycle apart: at phase 0.75 their ages are 0.75 and 0.25. A puff
        // rises, grows and fades out completely as its age nears 1, so its jump back to the pipe
        // is not seen.
        const double age = std::fmod(f.pose.phase + lag, 1);
        f.fill(circle({9 + 4 * age, 19 + 9 * age}, 1.8 + 2 * age), kWhite.alpha(0.85 * (1 - age)));
    }
}

void windUpKey(const Figure& f) {
    const auto worn = strappedOn(f);
    f.rod(line({-2, 0}, {6, 0}), kGold, 1.8);
    // Imitates a key turning about its shaft: the loops stand fully open at phases 0 and 1 and
    // narrow to 0.3 at 0.5. The floor of 0.3 keeps them from vanishing edge-on.
    const double open = 0.3 + 0.7 * std::abs(std::cos(kPi * f.pose.phase));
    for (const double side : {-1, 1}) {
        f.shape(ellipse({7.5, side * 3.6 * open}, 3, 3.6 * open), kGold, 0.7);
        f.fill(ellipse({7.5, side * 4 * open}, 1.1, 1.4 * open), kBrassDark);
    }
}

/// A whelp of the dragon that its mistress calls down, hovering at her shoulder.
void familiar(const Figure& f) {
    constexpr Color kScales = rgb(0x5a8cf0);
    // A full fall lowers the whole creature by 14 units, before the frame's scale touches any of
    // its parts.
    const auto hover = f.canvas.place({.at = {23, 27 + 1.3 * f.flutter(0.2) - 14 * f.pose.fall}, .scale = 0.9});
    {
        // The wing has a frame of its own, closed before the body is painted, so that it beats
        // alone and sits behind.
        const auto beating = f.canvas.place({.at = {2, -1}, .angle = 18 * f.flutter()});
        f.patch(blob({{0, 0, kCorner}, {4, 10, kCorner}, {12, 7, kCorner}, {9, 4}, {10, 0, kCorner}, {5, 0}}), kGold);
    }
    f.shape(taper({{0, 2}, {1, -5}, {4, -10}, {8, -8 + f.flutter(0.4)}}, 8, 0.8), kScales, 1);
    f.fill(ellipse({-1, -4.5}, 1.5, 3), kBone);
    for (const double x : {-2.5, 1.5})
        f.patch(polygon({{x - 1.5, 7}, {x + 2, 13}, {x + 1.8, 7}}), kGold);
    f.shape(blob({{-9, 3}, {-5, 6}, {-1, 8.6}, {4, 5}, {2, 0}, {-6, -0.2}}), kScales, 0.9);
    // From behind the eye is left out; wing, body and horns are the same in both views.
    if (f.away)
        return;
    f.fill(circle({-1.6, 4.6}, 1.9), kWhite);
    f.fill(circle({-2, 4.6}, 1.1), kInk);
}

void floatingOrbs(const Figure& f) {
    constexpr std::pair<Vec, Color> kOrbs[] = {{{24, 29}, kOrange}, {{25, 18}, kCyan}, {{-24, 12}, kPink}};
    for (const auto& [place, color] : kOrbs) {
        // Each orb passes its own height to flutter, which keeps the three from bobbing in step.
        const Vec at = place + Vec{0, 1.5 * f.flutter(place.y / 25)};
        f.gem(at, 2.4, color);
        // The glow follows the gem, so it tints the orb as well as the air round it.
        f.canvas.glow(at, 6, color.alpha(0.45));
    }
}

} // namespace assetgen::heroes
