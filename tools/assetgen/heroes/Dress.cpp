/*
 * Paints the clothing and armour of a figure's trunk, along with shoulder pieces and two emblem
 * outlines. Full garments start from a closed outline with the shoulders near height 22 and use it
 * again as a clip where trim must follow the edge. Details that mark the middle of the body take
 * their place from midline, which changes sides with the view, and some are left out from behind.
 * The shoulder pieces are drawn about the origin instead of at chest height, so they count on a
 * frame placed beforehand.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

/// Where the middle of the chest, or of the back, is seen.
double midline(const Figure& f) {
    // The body is seen slightly turned, so the middle lies to the left in front and to the right
    // from behind.
    return f.away ? 1.5 : -1.5;
}

// `flare` is half the width at the hem, and the hem sags in the middle: torso(6.5, 8.4) has
// corners at 7.1 and its lowest knot at 5.9.
Path torso(double hem, double flare) {
    return blob({{-5.5, 22.5, kCorner},
                 {5.5, 22.5, kCorner},
                 {7.2, 15},
                 {flare, hem + 0.6, kCorner},
                 {0, hem - 0.6},
                 {-flare, hem + 0.6, kCorner},
                 {-7.2, 15}});
}

/// The hem stays off the ground however low the figure crouches.
Path gown(const Figure& f) {
    // A shift of -5 lifts the hem from 2.8 to 6.8, giving back four fifths of the drop. A positive
    // shift is cut to 0 by the min, so a jump leaves the hem alone.
    const double hem = 2.8 - std::min(0.0, f.pose.shift.y) * 0.8;
    // The right corner takes the whole sway and the left one half of its sideways part, so the
    // skirt swings without tearing loose from the body.
    const Vec sway = f.blown(0.1) * 0.45;
    return blob({{-5.5, 22.5, kCorner},
                 {5.5, 22.5, kCorner},
                 {7.5, 13},
                 {Vec{10.5, hem + 0.7} + sway, kCorner},
                 {0, hem - 0.8},
                 {-9.8 + sway.x * 0.5, hem + 0.7, kCorner},
                 {-7.3, 13}});
}

} // namespace

// Spans -1 to 1 in height about the origin, so the factor given to scaled is half the final
// height: 4.8 makes a cross 9.6 tall. The arms sit above the middle.
Path crossShape() {
    return polygon({{-0.26, 1},
                    {0.26, 1},
                    {0.26, 0.46},
                    {0.76, 0.46},
                    {0.76, -0.06},
                    {0.26, -0.06},
                    {0.26, -1},
                    {-0.26, -1},
                    {-0.26, -0.06},
                    {-0.76, -0.06},
                    {-0.76, 0.46},
                    {-0.26, 0.46}});
}

Path heartShape() {
    // The knots run down one side, from the dip between the lobes to the point, and symmetric
    // supplies the other.
    return symmetric({{0, 0.45, kCorner}, {0.5, 0.9}, {1, 0.3}, {0, -0.95, kCorner}});
}

void tunic(const Figure& f) {
    const Path body = torso(6.5, 8.4);
    f.shape(body, f.colors.cloth, 1.6);
    // Cuts the ends of the trim line to the slanting sides of the body.
    const auto inside = f.canvas.clip(body);
    f.stroke(curve({{-8.4, 8}, {0, 6.9}, {8.4, 8}}), f.colors.trim, 1.2);
}

void robe(const Figure& f) {
    const Path body = gown(f);
    f.shape(body, f.colors.cloth, 1.8);
    const auto inside = f.canvas.clip(body);
    {
        // Lifting the outline by 2.2 and washing what lies outside it leaves a band of that height
        // along the hem: its middle at 2 rises to 4.2. The factor of 1.3 pushes the sides well
        // out, so that they get no border. The enclosing clip keeps the wash off everything but
        // the robe.
        const auto hem = f.canvas.clipOutside(body.mapped([](Vec p) { return Vec{p.x * 1.3, p.y + 2.2}; }));
        f.canvas.wash(f.colors.trim);
    }
    if (!f.away)
        f.stroke(line({-1.3, 22}, {-2, 2}), f.colors.trim, 2.2);
}

void longCoat(const Figure& f) {
    const Vec sway = f.blown() * 0.7;
    // The knot at height 10 on the midline is the top of the slit between the two tails. Only the
    // right tail's outer corner moves with the wind.
    f.shape(blob({{-6, 22, kCorner},
                  {6, 22, kCorner},
                  {8, 13},
                  {Vec{11.5, 4} + sway, kCorner},
                  {3, 4, kCorner},
                  {midline(f), 10, kCorner},
                  {-4.5, 4.5, kCorner},
                  {-9.3, 5, kCorner},
                  {-7.4, 14}}),
            f.colors.cloth, 1.6);
    if (!f.away)
        f.fill(circle({-4, 18}, 0.9) + circle({1, 18}, 0.9) + circle({-4, 15}, 0.9) + circle({1, 15}, 0.9), kGold);
}

void bareChest(const Figure& f) {
    f.shape(torso(9, 6.5), f.colors.skin, 1.4);
    // The strap goes on before the loincloth, which covers its lower end.
    f.rod(line({6, 21}, {-5, 12}), kLeather, 2);
    f.shape(
        polygon({{-7, 12}, {7, 12}, {8.6, 5.5}, {5, 7}, {2.5, 4.5}, {-0.5, 6.8}, {-3.5, 4.5}, {-5.5, 7}, {-8.4, 5.5}}),
        f.colors.cloth);
}

void cuirass(const Figure& f) {
    // The dark skirt comes first and reaches down to about 6; the brighter breastplate then covers
    // its upper part and ends in a point on the midline.
    f.shape(torso(6, 9), darker(f.colors.metal, 0.15));
    f.stroke(curve({{-8.2, 7.6}, {0, 6.5}, {8.2, 7.6}}), f.colors.trim, 1.2);
    f.shape(blob({{-6, 22.5, kCorner},
                  {6, 22.5, kCorner},
                  {7.8, 16.5},
                  {6, 11.5, kCorner},
                  {midline(f), 10, kCorner},
                  {-6.3, 11.5, kCorner},
                  {-8, 16.5}}),
            f.colors.metal, 1.7);
}

void breastJewel(const Figure& f) {
    if (f.away)
        return;
    f.patch(star({-1.5, 16}, 4, 4.8, 2.6), f.colors.trim);
    f.gem({-1.5, 16}, 1.8, f.colors.magic);
}

void tabard(const Figure& f) {
    // The panel and the cross are both placed from x, so they change sides together with the view.
    const double x = midline(f);
    f.shape(polygon({{x - 4.8, 22}, {x + 5, 22}, {x + 5.2, 4.5}, {x, 3}, {x - 5, 4.5}}), f.colors.cloth, 1);
    f.fill(crossShape().scaled(4.8).moved({x, 14}), f.colors.cape);
}

void apron(const Figure& f) {
    // From behind only the crossed straps show. Returning the stroke call compiles in a void
    // function because stroke itself returns void.
    if (f.away)
        return f.stroke(line({-4, 21}, {5, 12}) + line({5, 21}, {-4, 12}), f.colors.cape, 1.5);
    f.shape(polygon({{-5, 20}, {2.5, 20}, {3, 14}, {5.5, 12}, {5.5, 5}, {-7.5, 5}, {-7, 12}, {-5.3, 14}}),
            f.colors.cape, 1);
    f.patch(roundedBox({-4, 7, 1.5, 10.5}, 1), darker(f.colors.cape, 0.2));
}

void stole(const Figure& f) {
    if (f.away)
        return;
    // Each strip drifts outwards and widens on its way down: the one at -5.2 ends at -5.98, and
    // the width goes from 2.8 to 3.6.
    for (const double x : {-5.2, 2.6})
        f.patch(polygon({{x - 1.4, 22}, {x + 1.4, 22}, {x * 1.15 + 1.8, 6}, {x * 1.15 - 1.8, 6}}), f.colors.cape);
}

void belt(const Figure& f) {
    f.rod(curve({{-6.8, 12}, {0, 11.3}, {6.8, 12}}), kLeather, 1.9);
    if (!f.away)
        f.patch(roundedBox({-3.3, 9.7, 0.1, 13}, 0.8), kGold);
}

void sash(const Figure& f) {
    f.rod(curve({{-6.6, 12.4}, {0, 11.7}, {6.6, 12.4}}), f.colors.trim, 2.4);
    // Only the last knot takes the wind, so the loose end flies while the knot at the waist stays
    // put.
    f.patch(taper({{4, 11.5}, Vec{6, 6} + f.blown(0.3) * 0.5}, 1.8, 2.8), f.colors.trim);
}

void bandolier(const Figure& f) {
    f.rod(line({5.5, 21}, {-6, 12.5}), kLeather, 2);
    // The ends given to mix repeat those of the strap above; change them together or the
    // cartridges leave the leather. At 0.52 one sits at about (-0.5, 16.6).
    for (const double along : {0.3, 0.52, 0.74})
        f.stroke(line({0.6, -1}, {-0.6, 1}).moved(mix(Vec{5.5, 21}, Vec{-6, 12.5}, along)), f.colors.magic, 1.4);
}

void crossBelts(const Figure& f) {
    f.stroke(line({5, 21}, {-6, 12}) + line({-5.5, 21}, {5, 12}), kWhite, 2);
}

void neckerchief(const Figure& f) {
    f.shape(blob({{-7, 22.5, kCorner}, {7, 22.5, kCorner}, {5, 18.5}, {midline(f), 15, kCorner}, {-6, 19}}),
            f.colors.cape, 0.8);
}

void ribs(const Figure& f) {
    f.rod(line({0, 22}, {0, 10}), f.colors.skin, 2);
    // The half width is 0.3 of the height, so the cage narrows downwards from 5.7 to about 4.1.
    for (const double y : {19.0, 16.2, 13.6})
        f.rod(curve({{-y * 0.3, y + 0.6}, {midline(f) / 2, y - 0.5}, {y * 0.3, y + 0.6}}), f.colors.skin, 1.4);
    f.shape(polygon({{-5.5, 11}, {5.5, 11}, {6.5, 6}, {3, 7.5}, {0, 4.8}, {-3, 7.5}, {-6.3, 6}}), f.colors.cloth, 0.8);
}

void boilerBody(const Figure& f) {
    f.shape(roundedBox({-9, 7, 9, 22}, 4.5), f.colors.cloth, 1.8);
    if (f.away)
        return;
    f.patch(circle({-2, 14}, 3.8), kCloth);
    // The needle points straight up when flutter is 0 and swings 50 degrees per unit. Its length
    // of 2.8 keeps it inside the dial's radius of 3.8.
    f.stroke(line({-2, 14}, Vec{-2, 14} + polar(2.8, 90 + 50 * f.flutter())), kRed, 1);
}

void pauldron(const Figure& f) {
    // Drawn for the right shoulder as it stands: the plate reaches further to positive x, and
    // there is no check of the view or side.
    const Path plate = blob({{-2.2, 2.4}, {2, 3.6}, {5.6, 0.8}, {6, -2.4, kCorner}, {-1.6, -1.6, kCorner}});
    f.shape(plate, f.colors.metal, 1);
    f.stroke(line({-1, -1.2}, {5.4, -1.9}), f.colors.trim, 1.1);
}

void grandPauldron(const Figure& f) {
    f.shape(blob({{-1, 0}, {6, 0.5}, {7, -4, kCorner}, {0, -3, kCorner}}), f.colors.trim, 0.8);
    f.shape(blob({{-2.4, 2.4}, {2, 4}, {6, 3}, {10, 4.6, kCorner}, {7, -1}, {-1.6, -1.6, kCorner}}), f.colors.metal, 1);
    f.fill(circle({3, 1}, 1.2), f.colors.trim);
}

void spikedPauldron(const Figure& f) {
    // The spikes go first so that the plate covers their roots.
    f.patch(polygon({{1.5, 2.5}, {8.5, 7.5}, {5, 1}, {11.5, 1}, {5, -2}}), f.colors.trim);
    pauldron(f);
}

void furMantle(const Figure& f) {
    f.shape(star({1.6, 0.8}, 8, 5, 3.8), f.colors.trim, 1);
}

void epaulette(const Figure& f) {
    f.shape(roundedBox({-1.5, -1.2, 5, 2.4}, 1.6), kGold, 0.7);
}

} // namespace assetgen::heroes
