/*
 * Paints heads: the bare face with its moods, hair and beards, and things worn over the eyes and
 * mouth, in a frame centred on the head. Features are placed from kEyeLine, the middle between the
 * eyes, which the masks and glasses use too so that they line up. Hair styles with a fringe go
 * through hairWith, which switches to one common back of the head when the figure faces away.
 * Beards, masks and glasses paint over whatever is already there, so the face has to be drawn
 * before them.
 */
#include "assetgen/heroes/Parts.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

/// `side` is -1 for the eye on the left of the picture and 1 for the other.
void eye(const Figure& f, double side) {
    // The eye is drawn about its own origin. The left one is squeezed to 0.9 of its width, as the
    // head is turned a little that way.
    const auto socket =
        f.canvas.place({.at = kEyeLine + Vec{side * kEyeSpread, 0}, .stretch = {side < 0 ? 0.9 : 1, 1}});
    // Closed eyes are finished inside the switch. Calm and Fierce break out of it to the open eye
    // below, and so would any mood added without a case.
    switch (f.pose.mood) {
    case Mood::Serene: f.stroke(curve({{-2.1, 0}, {0, -1.2}, {2.1, 0}}), kInk, 1.1); return;
    // Multiplying by the side makes the chevrons point at the nose from both eyes.
    case Mood::Hurt: f.stroke(polyline({{side * 2, 1.8}, {side * -1.6, 0}, {side * 2, -1.6}}), kInk, 1.1); return;
    case Mood::Out: f.stroke(line({-1.8, -1.8}, {1.8, 1.8}) + line({-1.8, 1.8}, {1.8, -1.8}), kInk, 1.1); return;
    case Mood::Calm:
    case Mood::Fierce: break;
    }
    // The slant pulls the inner end of the lid down and the outer end up: the inner height goes
    // from 2.7 to 0.83, the outer from 2.4 to 2.95.
    const double slant = f.pose.mood == Mood::Fierce ? 1.1 : 0;
    const Vec inner = {side * -2.2, 2.7 - slant * 1.7};
    const Vec outer = {side * 2.7, 2.4 + slant * 0.5};
    {
        // The upper edge of this clip is the lid. The lower corners at -4 lie beneath the eye,
        // which ends at -3, so the clip cuts nothing there.
        const auto belowLid = f.canvas.clip(polygon({inner, outer, {side * 4, -4}, {side * -4, -4}}));
        f.fill(ellipse({0.5, 0}, 2.5, 3), kWhite);
        f.fill(ellipse({-0.1, 0}, 1.95, 3), mix(f.colors.eyes, kInk, 0.8));
        f.fill(ellipse({-0.1, -1.35}, 1.35, 1.3), f.colors.eyes);
        // The glint drops by 0.66 when the lid slants, which keeps more of it in view.
        f.fill(circle({-0.7, 1 - slant * 0.6}, 0.85), kWhite);
    }
    // Stroked after the clip has closed, or half of the lid's thickness would be cut away.
    f.stroke(curve({inner, mix(inner, outer, 0.5) + Vec{0, 0.4}, outer}), kInk, 1);
}

void mouth(const Figure& f) {
    const Vec at = {kEyeLine.x, -7.2};
    // Calm and Serene get a closed smile; the other moods share an open mouth.
    if (f.pose.mood == Mood::Calm || f.pose.mood == Mood::Serene)
        f.stroke(curve({at + Vec{-1.3, 0.4}, at - Vec{0, 0.3}, at + Vec{1.5, 0.5}}), rgb(0x8a3a38), 0.8);
    else
        f.fill(ellipse(at, 1.7, 1.3), rgb(0x7a2430));
}

/// What all hair has in common from behind, where it leaves only a cheek and an ear bare.
void backOfHair(const Figure& f) {
    f.shape(blob({{-12.8, 3},
                  {-9, 11},
                  {1, 13},
                  {11, 10},
                  {13.5, 0},
                  {11.5, -8, kCorner},
                  {8.5, -7, kCorner},
                  {5.5, -10.5, kCorner},
                  {2.5, -8.5, kCorner},
                  {-1.5, -10.5, kCorner},
                  {-5.5, -6},
                  {-8, -1, kCorner},
                  {-12, -2.5, kCorner}}),
            f.colors.hair, 1.8);
    f.stroke(curve({{1, 5}, {2.5, 0}, {2.5, -6}}) + curve({{7, 5}, {8.7, 0}, {8.5, -5}}), darker(f.colors.hair, 0.3),
             0.7);
    // The ear goes on after the hair, which would cover it.
    f.patch(ellipse({-8, -3.2}, 1.7, 2.2), f.colors.skin);
}

/// A head of hair whose lower edge, from right to left, is `fringe`.
void hairWith(const Figure& f, const Knots& fringe) {
    // From behind the fringe is out of sight and the argument goes unused.
    if (f.away)
        return backOfHair(f);
    // This part runs from the left cheek over the crown to the right temple. The fringe then
    // closes the loop, which is why its knots must go from right to left; in the other order the
    // outline would cross itself.
    Knots outline = {{-12.4, -4, kCorner}, {-13.2, 4}, {-8.5, 11.3},       {1, 13},
                     {10, 10.5},           {13.6, 2},  {11.5, -7, kCorner}};
    outline.insert(outline.end(), fringe.begin(), fringe.end());
    f.shape(blob(outline), f.colors.hair, 1.5);
    f.patch(ellipse({10, -3}, 1.7, 2.2), f.colors.skin);
}

} // namespace

void face(const Figure& f) {
    const Path head =
        blob({{-11.6, 2}, {-8.5, 9}, {0, 11}, {9, 8.5}, {12, 1}, {9.5, -7}, {-1.5, -10.3}, {-10.3, -6.8}});
    f.patch(head, f.colors.skin);
    {
        const auto inside = f.canvas.clip(head);
        // The ellipse spans -9.6 to 4.4 in height and ends at 9 on the right, so the shade falls
        // on the forehead, where hair would cast it, and on the far cheek. Both clips close before
        // the features are drawn.
        const auto shaded = f.canvas.clipOutside(ellipse({-2.5, -2.6}, 11.5, 7));
        f.canvas.wash(rgb(0x9a3c50).alpha(0.22));
    }
    // The shaded head is wanted from behind as well, so the return comes only now.
    if (f.away)
        return;
    for (const double side : {-1, 1}) {
        f.fill(ellipse(kEyeLine + Vec{side * 6.3 + 0.5, -4}, 1.9, 1.1), rgb(0xf0606a).alpha(0.4));
        eye(f, side);
    }
    mouth(f);
}

void glowingEyes(const Figure& f) {
    // The glow goes out with the mood Out, as the lights in skull do.
    if (f.away || f.pose.mood == Mood::Out)
        return;
    for (const double side : {-1, 1}) {
        // One slit is described, for the right eye, and flipped for the left.
        const auto socket = f.canvas.place({.at = kEyeLine + Vec{side * 4.2, 0.6}, .flip = side < 0});
        const Path slit = blob({{-2, -0.7, kCorner}, {2.6, 1.5, kCorner}, {1.2, -1.2}});
        f.canvas.glow({}, 4.5, f.colors.magic.alpha(0.8));
        f.fill(slit, lighter(f.colors.magic, 0.55));
    }
}

void tousledHair(const Figure& f) {
    // Corner knots alternate between low and high, which makes the jagged locks.
    hairWith(f, {{8, -4, kCorner},
                 {6.5, 4, kCorner},
                 {4, 1.6, kCorner},
                 {1, 5, kCorner},
                 {-2.5, 1, kCorner},
                 {-5, 5, kCorner},
                 {-8.5, 2, kCorner},
                 {-10.3, 3.5, kCorner}});
}

void partedHair(const Figure& f) {
    hairWith(f, {{7.5, -8, kCorner}, {6.6, 0.5}, {2, 3}, {-3.5, 7.5, kCorner}, {-7, 3.3}, {-10.5, 1}});
}

void wildHair(const Figure& f) {
    // Toss is added to tips and not to the knots between them, so the spikes bend while their
    // roots hold still.
    const double toss = f.flutter(0.2) * 0.6 + f.pose.wind;
    f.shape(blob({{-12, 4, kCorner},
                  {-17, 9, kCorner},
                  {-11, 10, kCorner},
                  {-11.5 + toss, 17, kCorner},
                  {-5, 13.5, kCorner},
                  {0 + toss, 20, kCorner},
                  {3.5, 14, kCorner},
                  {12 + toss, 17, kCorner},
                  {11.5, 11, kCorner},
                  {19 + toss, 9, kCorner},
                  {14, 4, kCorner},
                  {18.5, -2, kCorner},
                  {11, -4, kCorner}}),
            f.colors.hair);
    // The ordinary hair covers the middle of the spikes and leaves them as a fringe round the
    // head. From behind this call draws the common back of the head.
    tousledHair(f);
}

void tuftedHair(const Figure& f) {
    // In front no cap of hair is drawn, so the crown stays bare between the side tufts and the
    // lock on top.
    if (f.away)
        backOfHair(f);
    // The root's x also serves as a starting angle, so the two tufts are not identical. They are
    // turned about the origin first and moved afterwards.
    for (const Vec root : {Vec{-14.5, 2}, Vec{14, 1}})
        f.shape(star({}, 7, 6.6, 4.4).turned(root.x + 5 * f.flutter(0.2)).moved(root), f.colors.hair, 1);
    f.patch(taper({{1, 10}, {2, 15}, Vec{6, 17} + f.blown() * 0.4}, 3.4, 0.6), f.colors.hair);
}

void longHair(const Figure& f) {
    const Vec end = f.blown(0.15) * 0.8;
    // In front the hair hangs down both sides of the face. From behind its left edge is drawn in
    // to -5.
    const double left = f.away ? -5 : -12;
    f.shape(blob({{left, 3},
                  {0, 10},
                  {13, 4},
                  {15, -7},
                  {Vec{16, -17} + end, kCorner},
                  {Vec{11, -15} + end, kCorner},
                  {Vec{7, -20} + end, kCorner},
                  {Vec{3, -16} + end, kCorner},
                  {Vec{left, -17} + end * 0.4, kCorner},
                  {left - 1.5, -7}}),
            f.colors.hair);
}

void ponytail(const Figure& f) {
    // From behind the root moves in by 2. The wind is added to the last two points, so the tail
    // swings from a fixed root.
    const Vec root = {f.away ? 9 : 11, 4};
    f.shape(taper({root, root + Vec{6.5, -2}, root + Vec{7, -11} + f.blown() * 0.5, root + Vec{9, -19} + f.blown(0.2)},
                  [](double t) { return 7 * std::sin(kPi * (0.2 + 0.8 * t)); }),
            f.colors.hair);
}

void twinBuns(const Figure& f) {
    for (const Vec root : {Vec{-12, 8}, Vec{13, 7}})
        f.shape(circle(root + Vec{0, f.flutter(0.2) * 0.4}, 5.2), f.colors.hair);
}

void moustache(const Figure& f) {
    if (f.away)
        return;
    for (const double side : {-1, 1}) {
        // Half a moustache is drawn from the middle outwards and flipped for the left side.
        const auto lip = f.canvas.place({.at = {kEyeLine.x, -6}, .flip = side < 0});
        f.shape(
            blob({{0, 0.6, kCorner}, {3, 0.8}, {6, -0.3}, {9, 1.6, kCorner}, {7, -2.4}, {3, -2.6}, {0, -1, kCorner}}),
            f.colors.hair, 0.6);
    }
}

void bushyBeard(const Figure& f) {
    if (f.away)
        return;
    f.shape(blob({{-11.8, -3, kCorner},
                  {-8, -6},
                  {-2, -5.5},
                  {5, -6},
                  {9, -2, kCorner},
                  {9.5, -9},
                  {6, -13.5, kCorner},
                  {3.5, -12.5, kCorner},
                  {-2.5, -16.5, kCorner},
                  {-6, -13, kCorner},
                  {-9, -13.5, kCorner},
                  {-12, -8}}),
            f.colors.hair);
    // The beard covers the mouth that face has drawn, so it brings its own: nearly shut when Calm,
    // open in the other moods.
    f.fill(ellipse({kEyeLine.x, -8.3}, 2.2, f.pose.mood == Mood::Calm ? 0.6 : 1.5), rgb(0x5a1a24));
}

void longBeard(const Figure& f) {
    if (f.away)
        return;
    f.shape(blob({{-11, -4.5, kCorner},
                  {-3, -6.5},
                  {8.5, -4, kCorner},
                  {6, -12},
                  {Vec{-2, -22} + f.blown() * 0.4, kCorner},
                  {-9, -13}}),
            f.colors.hair);
    // Comes last to cover the top edge of the beard.
    moustache(f);
}

void banditMask(const Figure& f) {
    if (f.away)
        return;
    const Path holes =
        ellipse(kEyeLine - Vec{kEyeSpread - 0.2, 0}, 2.3, 2.7) + ellipse(kEyeLine + Vec{kEyeSpread + 0.3, 0}, 2.6, 2.7);
    // Paint is kept out of the holes, so eyes that are already drawn look through. The mask must
    // therefore follow the face.
    const auto cut = f.canvas.clipOutside(holes);
    f.fill(blob({{-11.8, 1.8, kCorner},
                 {-2, 2},
                 {10, 2.4, kCorner},
                 {9, -3, kCorner},
                 {3, -6},
                 {-2.3, -4, kCorner},
                 {-7, -6},
                 {-11.6, -4, kCorner}}),
           rgb(0x2c2438));
}

void veiledMouth(const Figure& f) {
    // There is no early return for the back view: the cloth shows from both sides.
    f.shape(blob({{-12, -4, kCorner}, {-3, -4.6}, {5, -5.4}, {12, -3.5, kCorner}, {9, -9}, {-2, -12}, {-10, -9}}),
            f.colors.cloth, 1);
}

void spectacles(const Figure& f) {
    if (f.away)
        return;
    for (const double side : {-1, 1}) {
        // Centres 9.8 apart with a radius of 4.2 leave a gap of 1.4 between the lenses.
        const Path lens = circle(kEyeLine + Vec{side * 4.9, 0}, 4.2);
        f.fill(lens, kIce.alpha(0.3));
        f.stroke(lens, rgb(0x6a3c1c), 1.1);
    }
}

void skull(const Figure& f) {
    // The jaw comes first and the cranium overlaps its upper part.
    f.shape(roundedBox({-8, -11, 4, -3}, 2), darker(f.colors.skin, 0.1), 0.8);
    f.shape(blob({{-11, 1}, {-8, 9}, {0, 11}, {9, 8}, {11, 0}, {7, -6}, {-2, -7}, {-9.5, -5.5}}), f.colors.skin, 1.8);
    // The crack is on the crown, so it is drawn before the return for the back view.
    f.stroke(polyline({{5, 10}, {3.5, 7}, {6, 5.5}, {4.5, 3}}), darker(f.colors.skin, 0.6), 0.7);
    if (f.away)
        return;
    f.fill(ellipse({-6.6, -0.8}, 2.7, 3.2) + ellipse({2, -0.8}, 3.2, 3.3) + star({-2.6, -4.8}, 3, 1.6, 0.8), kInk);
    for (const double x : {-5.0, -2.3, 0.4})
        f.stroke(line({x, -7.5}, {x, -10}), kInk, 0.6);
    // Lights in the sockets mark a skull that is still up; in the mood Out the sockets stay empty.
    if (f.pose.mood != Mood::Out)
        f.fill(circle({-6.6, -1}, 1.2) + circle({1.7, -1}, 1.3), f.colors.magic);
}

} // namespace assetgen::heroes
