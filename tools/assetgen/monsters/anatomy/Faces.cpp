/*
 * Paints eyes and mouths with functions that choose a coat for each point, and builds ears, jaws
 * and whole heads from solids that carry them. In those functions the first test that matches
 * wins, so details in front are tested first, and an empty result leaves the surface as it was.
 * Paint goes on what has been sculpted so far, which is why the heads lay down their solids before
 * calling eyes() or mouth().
 */
#include "assetgen/monsters/anatomy/Faces.h"

#include "assetgen/monsters/anatomy/Growths.h"

namespace assetgen::monsters {

using namespace coats;

void eye(const Joint& head, const Eye& shape) {
    // Turning comes first, so that x and y are measured on the turned side of the head.
    const Joint socket = head.turn(shape.splay).at(shape.x, shape.y, 0);
    // Mirroring flips x, so the sign is flipped too, and the glint falls on the same side in both
    // eyes.
    const float glintSide = head.isMirrored() ? 1 : -1, size = std::min(shape.width, shape.height);
    // The outline thins with small eyes: a size of 4 is held at 1.1, while 1.7 gives about 0.6.
    const float rim = std::min(1.1f, size * 0.35f), lidLine = rim * 1.9f;
    socket.paintWith(
        Box{-shape.width, -shape.height, shape.width, shape.height}.inset(-4), [&](Vec3 p) -> std::optional<Coat> {
            const auto within = [&](float x, float y, float radiusX, float radiusY) {
                return std::hypot((p.x - x) / radiusX, (p.y - y) / radiusY) < 1;
            };
            // The height above a slanted lid. With open 0.6, height 5 and scowl 0.42, the lid is
            // at 3 in the middle, 5.52 at x = 6 and 0.48 at x = -6, the nose side. A single eye in
            // the middle of the face has no nose side, so its lid falls from both ends to the
            // centre.
            const float overLid = p.y - shape.open * shape.height -
                                  shape.scowl * (shape.x == 0 && shape.splay == 0 ? std::abs(p.x) : p.x);
            // Above the lid only a thin band is drawn; the rest of the eye there stays skin.
            if (overLid > 0)
                return overLid < lidLine && within(0, 0, shape.width + 2.2f * rim, shape.height + 2.2f * rim)
                           ? std::optional{kLine}
                           : std::nullopt;
            if (!within(0, 0, shape.width, shape.height))
                return within(0, 0, shape.width + rim, shape.height + rim) ? std::optional{kLine} : std::nullopt;
            if (shape.pupil == Pupil::None)
                return within(0, -0.1f * size, 0.55f * shape.width, 0.5f * shape.height) ? lighter(shape.iris, 0.7f)
                                                                                         : shape.white;
            // Paired eyes look slightly inward and all look slightly down; an eye with x = 0 keeps
            // its pupil centred.
            const float x = shape.x == 0 ? 0 : -0.15f * shape.width, y = -0.1f * shape.height;
            // The glint is tested before the pupil and the pupil before the iris, since each would
            // otherwise be hidden by the larger one.
            if (within(x + glintSide * 0.3f * size, y + 0.25f * size, 0.2f * size, 0.2f * size))
                return kTooth;
            if (shape.pupil == Pupil::Slit ? within(x, y, 0.26f * size, 0.8f * shape.height)
                                           : within(x, y, 0.4f * size, 0.44f * size))
                return kLine;
            return within(x, y, 0.7f * size, 0.78f * size) ? shape.iris : shape.white;
        });
}

void eyes(const Joint& head, const Eye& shape) {
    for (const Joint& side : head.sides())
        eye(side, shape);
}

void mouth(const Joint& head, const Mouth& shape) {
    const float gape = shape.gape * (1 + 0.16f * head.wave(0.2f)), width = shape.width;
    const Joint lips = head.at(0, shape.y, 0);
    // The box is widened by the smile as well, because the corners rise that far above y = 0.
    lips.paintWith(
        Box{-width, -gape - shape.fangs, width, 0}.inset(-2 - std::abs(shape.smile)),
        [&](Vec3 p) -> std::optional<Coat> {
            constexpr float kLip = 1.15f;
            const float across = std::abs(p.x) / width, top = shape.smile * across * across;
            // The opening is the full gape in the middle and closes at the corners. Past them the
            // root would be of a negative number, so it is held at 0.
            const float bottom = top - gape * std::sqrt(std::max(0.f, 1 - across * across * across));
            // Negative inside a fang, a triangle hanging at 0.55 of the half width. With fangs of
            // 6 it is 6 long and about 2.5 wide to either side at the lip. The 0.01 keeps the
            // division valid when there are no fangs.
            const float fang =
                top - p.y - shape.fangs * (1 - std::abs(across - 0.55f) * width / (0.42f * shape.fangs + 0.01f));
            // Tested before the edge of the mouth, so that a long fang may hang over the lower
            // lip.
            if (shape.fangs > 0 && p.y < top && fang < 0)
                return kTooth;
            if (across > 1 || p.y > top || p.y < bottom) {
                const bool onLip = std::abs(p.x) < width + kLip && p.y < top + kLip && p.y > bottom - kLip;
                return onLip || (shape.fangs > 0 && p.y < top && fang < 2) ? std::optional{kLine} : std::nullopt;
            }
            // Counts teeth from the left corner; point is 0 in the middle of an upper tooth and 1
            // between two. The lower teeth use it the other way round, so they fill the gaps. With
            // 4 teeth, x = 0 gives tooth 2 and point 1: a lower tooth at full length.
            const float tooth = (p.x / width + 1) / 2 * static_cast<float>(shape.teeth),
                        point = std::abs(2 * (tooth - std::floor(tooth)) - 1);
            // Upper and lower teeth together never take more than half the gape at any point. The
            // max() avoids dividing by zero when there are no teeth.
            const float toothLength = std::min(0.5f * gape, 2 * width / static_cast<float>(std::max(shape.teeth, 1)));
            if (shape.teeth > 0 && (top - p.y < toothLength * (1 - point) || p.y - bottom < 0.8f * toothLength * point))
                return kTooth;
            // Only a mouth lined with kMaw has a tongue, so a glowing or otherwise coloured inside
            // stays plain.
            const bool onTongue = shape.inside == kMaw && std::hypot(p.x / width * 2, (p.y + gape) / gape * 2.4f) < 1;
            return onTongue ? lit(kTongue.rgb) : shape.inside;
        });
}

void pointedEar(const Joint& root, float reach, float breadth, Coat coat, Coat lining) {
    const Joint ear = root.roll(4 * root.bob(0.3f));
    // A smaller k shrinks the leaf inside its own outline: at 0.58 the tip falls back to 0.75 of
    // the reach and the root moves out by 0.08, which leaves a border of coat round the lining.
    const auto leaf = [&](float k) {
        return blob({{reach * (1 - k) * 0.2f, 0},
                     {reach * 0.3f, breadth * k},
                     {reach * (0.4f + 0.6f * k), breadth * 0.5f * k, kCorner},
                     {reach * 0.4f, -breadth * k}});
    };
    ear.beginPart();
    ear.plate(leaf(1), 3, coat);
    ear.paint(leaf(0.58f), lining);
}

void jaws(const Joint& hinge, float reach, float breadth, float gape, Coat upper, Coat lower) {
    // From here on lengths are in breadths, so a reach of 22 and a breadth of 10 make end 2.2.
    // Only the chin is pitched, so the mouth opens downward while the upper jaw stays still.
    const Joint top = hinge.scaled(breadth),
                chin = hinge.at(0, -0.3f * breadth, 0).pitch(gape * (1 + 0.25f * hinge.wave(0.2f))).scaled(breadth);
    const float end = reach / breadth;
    top.beginPart();
    top.scaled(1, 0.7f, 1).limb({{0, 0.5f, 0, 1.15f}, {0, 0.4f, end * 0.6f, 0.88f}, {0, 0.5f, end, 0.86f}}, upper);
    for (const Joint& side : top.sides())
        side.paint(ellipse({0.36f, 0.56f}, 0.14f, 0.11f), kLine);
    chin.scaled(1, 0.5f, 1).limb({{0, -0.3f, 0, 1.05f}, {0, -0.3f, end * 0.92f, 0.7f}}, lower);
    // The maw and tongue belong to the chin and swing with it.
    chin.egg({0, 0.12f, end * 0.42f}, {0.7f, 0.26f, end * 0.6f}, kMaw);
    chin.egg({0, 0.3f, end * 0.55f}, {0.36f, 0.2f, end * 0.45f}, kTongue);
    for (const std::size_t i : {0, 1})
        for (const float along : {0.5f, 0.78f, 1.1f}) {
            // The pair beyond the end of the jaw is set closer together and made longer, as fangs.
            // Lower teeth sit a little further in and back, so that they close behind the upper
            // ones.
            const float x = along > 1 ? 0.5f : 0.7f, z = end * along, size = along > 1 ? 0.75f : 0.55f;
            top.sides()[i].limb({{x, -0.05f, z, 0.21f}, {x, -size, z, 0.03f}}, kTooth);
            chin.sides()[i].limb({{x * 0.85f, 0.05f, z * 0.88f, 0.17f}, {x * 0.85f, 0.5f, z * 0.88f, 0.03f}}, kTooth);
        }
}

void fairFace(const Joint& head, Coat skin, Coat iris) {
    head.egg({}, {17, 16, 16}, lit(skin.rgb));
    for (const Joint& side : head.sides())
        side.paint(ellipse({10, -7.5f}, 3.2f, 1.7f), lit(blend(skin.rgb, kTongue.rgb, 0.45f)));
    eyes(head, {7.2f, -1.5f, 4.2f, 4.6f, iris, Pupil::Round, 0.35f, 0.45f, lighter(iris, 0.55f)});
    // Drawn on the head and not on its sides, so there is one fang only and the smile is higher at
    // one corner.
    head.paint(polygon({{1, -9.6f}, {2.4f, -12.4f}, {3.4f, -9}}), kTooth);
    head.stroke(curve({{-3.6f, -8.6f}, {0, -9.8f}, {4.2f, -8.2f}}), 1);
}

void skull(const Joint& head, Coat glow) {
    head.egg({0, 3, 0}, {20, 18.5f, 19}, kBone);
    head.block({0, -10, 7}, {11.5f, 6.5f, 10}, kBone);
    for (const Joint& side : head.sides()) {
        side.paint(blob({{2.5f, 0, kCorner}, {14, 6, kCorner}, {14.5f, -2}, {9, -6}, {4, -4.5f}}), kLine);
        // The glow swells and shrinks by up to about half a unit with the breathing wave.
        side.paint(ellipse({8.5f, -1}, 2.4f + 0.5f * head.wave(), 2.4f + 0.5f * head.wave()), glow);
        for (const float x : {0.f, 4.f, 8.f})
            side.stroke(curve({{x, -12}, {x, -17}}), 1);
    }
    head.paint(polygon({{0, -4.5f}, {2.4f, -9.5f}, {-2.4f, -9.5f}}), kLine);
    head.stroke(polyline({{5, 21}, {8, 15}, {4.5f, 12}, {7, 8}}), 1);
    // Teeth, maw and chin hang on this joint, so one pitch makes them chatter together.
    const Joint jaw = head.at(0, -13, -2).pitch(16 + 9 * head.bob(0.2f));
    jaw.egg({0, -1, 7}, {9.5f, 4, 8}, kMaw);
    jaw.block({0, -5, 8}, {11, 3.8f, 10}, lighter(kBone, 0.1f));
    for (const float x : {-6.f, -2.f, 2.f, 6.f})
        jaw.stroke(curve({{x, -1}, {x, -4.5f}}), 1);
}

void lionHead(const Joint& head, Coat fur, Coat mane) {
    head.egg({0, 0, -9}, {22, 22, 16}, darker(mane, 0.15f));
    // With 11 tufts behind and 13 in front, the rows line up only at the first tuft, and the
    // darker ones show through the gaps.
    ruff(head.at(0, -1, -16), 11, 13, 28, darker(mane, 0.15f));
    ruff(head.at(0, -1, -2), 13, 17, 33, mane);
    for (const Joint& side : head.sides()) {
        side.egg({14, 15, 6}, {5.5f, 5.5f, 3.5f}, fur);
        side.paint(ellipse({14, 15}, 2.8f, 2.8f), darker(fur, 0.5f));
    }
    head.egg({0, 0, 4}, {18, 17, 16}, fur);
    eyes(head, {.x = 8, .y = 4.5f, .width = 5, .height = 4.2f, .iris = lit(0xfff066), .pupil = Pupil::Round});
    const Coat muzzle = lighter(fur, 0.7f);
    head.egg({0, -11.5f, 13}, {9.5f, 9, 8.5f}, lighter(fur, 0.6f));
    // Painted before the two muzzle pads are added, so that they can bulge over its upper edge.
    mouth(head, {.y = -8.5f, .width = 7.5f, .gape = 8, .smile = 0, .fangs = 6});
    for (const Joint& side : head.sides())
        side.egg({4.6f, -4.8f, 18.5f}, {6, 4.3f, 5.5f}, muzzle);
    head.stroke(curve({{0, -2}, {0, -9}}), 1);
    head.at(0, -1.5f, 23).plate(symmetric({{0, 2}, {4, 1.4f}, {0, -2.6f}}), 2, gloss(0x5a3040));
}

void snakeHead(const Joint& neck, Coat coat) {
    neck.egg({0, 0, 1}, {5.2f, 4.2f, 5}, coat);
    neck.egg({0, -0.5f, 5}, {3.8f, 2.8f, 4.5f}, coat);
    eyes(neck, {.x = 0, .y = 1.3f, .width = 1.7f, .height = 1.7f, .scowl = 0.3f, .open = 0.9f, .splay = 52});
    // Both sides share a stem at x = 0 and part only over the last 2 units, which makes the fork.
    // The whole tongue darts in and out with the wave.
    const float flick = 13 + 2.5f * neck.wave();
    for (const Joint& side : neck.sides())
        side.limb({{0, -1.5f, 8, 0.6f}, {0, -2, flick - 2, 0.6f}, {1.3f, -2.5f, flick, 0.3f}}, lit(0xff4660));
}

} // namespace assetgen::monsters
