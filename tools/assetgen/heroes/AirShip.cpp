/*
 * Models an airship as points in space and draws it for five headings, with a short loop for each.
 * The parts are laid out in the ship's own directions, `seen` projects them onto the picture, and
 * `near` tells which side of the ship faces the viewer. Nothing sorts by depth, so the picture
 * depends on the order in which `draw` and the parts paint. addAirShip numbers the frames through
 * all the headings.
 */
#include "assetgen/heroes/HeroAssets.h"
#include "assetgen/heroes/Pen.h"

#include <fmt/format.h>

namespace assetgen {
namespace {

using namespace palette;

// 270 points the bow at the viewer, 180 to the left and 90 away. The order decides the frame
// numbers.
constexpr double kHeadings[] = {270, 222, 180, 138, 90};
constexpr int kLoopFrames = 8;
constexpr double kViewElevation = 24;

/// A point of the ship: toward its bow, to port and up.
struct Point {
    double ahead;
    double port;
    double up;
};

constexpr double kBalloonLength = 47;
constexpr double kBalloonRadius = 22;
constexpr double kBalloonUp = 23;
constexpr double kDeckUp = -23;

// Walks the points from left to right for the lower side and back again for the upper one,
// dropping a corner wherever the path fails to turn left. Duplicates and points on a straight edge
// drop out in this way. The list is taken by value because it is sorted and reversed, and it must
// not be empty.
Path convexHull(std::vector<Vec> points) {
    std::sort(points.begin(), points.end(), [](Vec a, Vec b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Vec> hull;
    for (int half = 0; half < 2; ++half) {
        // The second pass must not remove corners that the first one settled.
        const std::size_t start = hull.size();
        for (const Vec point : points) {
            while (hull.size() >= start + 2) {
                const Vec edge = hull.back() - hull[hull.size() - 2];
                const Vec next = point - hull.back();
                if (edge.x * next.y > edge.y * next.x)
                    break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of a pass is also the first of the next.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return polygon(hull);
}

// `along` runs from 0 at the bow to 180 at the stern, and `around` is 0 to port and 90 on top. The
// factor with 0.12 makes the front fuller: the radius is about 16.9 at 45 and 14.2 at 135.
Point onBalloon(double along, double around) {
    const Vec profile = polar(1, along);
    const Vec ring = polar(kBalloonRadius * profile.y * (1 + 0.12 * profile.x), around);
    return {kBalloonLength * profile.x, ring.x, kBalloonUp + ring.y};
}

/// The hull's outline `depth` of the way from the rail to the keel; `around` is 0 at the bow.
Point onHull(double around, double depth) {
    const Vec rim = polar(1 - 0.42 * depth * depth, around);
    // The last term lifts bow and stern at the rail and fades out toward the keel. The bow is thus
    // at 32 ahead and -19 up on the rail, and at 18.56 ahead and -39 up at the keel.
    return {32 * rim.x, 15 * rim.y * (1 - 0.3 * rim.x), kDeckUp - 16 * depth + 4 * rim.x * rim.x * (1 - depth)};
}

/// The ship is modelled in three dimensions, so that its five headings are plainly the same craft.
class AirShip {
public:
    AirShip(Canvas& canvas, double headingDegrees, double loopPhase)
        : pen(canvas, 0.8), heading(headingDegrees), phase(loopPhase) {}

    // Paints from far to near. The balloon comes after the ropes, whose upper ends reach into it
    // and are hidden by it.
    void draw() const {
        fittings(false);
        hull();
        pilot();
        fittings(true);
        fins(false);
        balloon();
        fins(true);
    }

private:
    // Seen from straight above: x is to the right and y away from the viewer.
    Vec ground(Point p) const { return rotated({p.ahead, p.port}, heading); }
    // The margin makes points on the dividing line count as near despite rounding. At heading 180
    // the bow lies on that line, so the pilot still shows his face.
    bool near(Point p) const { return ground(p).y < 0.01; }
    // From 24 degrees above, distance counts for 0.41 of its length on the picture and height for
    // 0.91.
    Vec seen(Point p) const {
        const Vec tilt = polar(1, kViewElevation);
        return {ground(p).x, ground(p).y * tilt.y + p.up * tilt.x};
    }
    std::vector<Vec> seen(const std::vector<Point>& points) const {
        std::vector<Vec> result;
        result.reserve(points.size());
        for (const Point point : points)
            result.push_back(seen(point));
        return result;
    }
    /// A circle that faces the bow.
    std::vector<Vec> hoop(Point centre, double radius) const {
        std::vector<Vec> points;
        for (int angle = 0; angle < 360; angle += 20)
            points.push_back(
                seen({centre.ahead, centre.port + polar(radius, angle).x, centre.up + polar(radius, angle).y}));
        return points;
    }
    // The convex hull of its two end circles is the silhouette of a straight tube from any
    // direction, so no heading needs a case of its own.
    Path barrel(Point from, double fromRadius, Point to, double toRadius) const {
        std::vector<Vec> points = hoop(from, fromRadius);
        for (const Vec point : hoop(to, toRadius))
            points.push_back(point);
        return convexHull(points);
    }
    std::vector<Vec> hullRing(double depth) const {
        std::vector<Vec> points;
        for (int around = 0; around < 360; around += 10)
            points.push_back(seen(onHull(around, depth)));
        return points;
    }

    void balloon() const {
        // A stripe is three steps wide. There are 360 / 30 = 12 of them, an even number, so the
        // colours still alternate where the circle closes.
        constexpr int kGore = 30;
        constexpr int kStep = 10;
        std::vector<Vec> skin;
        Path cream, red, brass;
        for (int around = 0; around < 360; around += kStep) {
            for (int along = 0; along < 180; along += kStep) {
                const std::vector<Vec> quad =
                    seen({onBalloon(along, around), onBalloon(along + kStep, around),
                          onBalloon(along + kStep, around + kStep), onBalloon(along, around + kStep)});
                skin.push_back(quad[1]);
                // The diagonals turn to the left if the patch faces the viewer, and patches on the
                // far side are left out. Diagonals also work at the tips, where one side of the
                // patch shrinks to a point.
                const Vec first = quad[2] - quad[0];
                const Vec second = quad[3] - quad[1];
                if (first.x * second.y > first.y * second.x)
                    (along < 20 ? brass : (around + kStep) / kGore % 2 == 0 ? red : cream) += polygon(quad);
            }
        }
        const Path outline = convexHull(skin);
        pen.patch(outline, kBone);
        pen.fill(red, kRed);
        pen.fill(brass, kGold);
        const Vec middle = seen({0, 0, kBalloonUp});
        // Light ends at 0.4 and shadow starts at 0.55, so a strip between them keeps its plain
        // colours.
        pen.fill(
            outline,
            linear(
                middle + Vec{-8, 24}, middle + Vec{8, -26},
                {{0, kLight.alpha(0.5)}, {0.4, kLight.alpha(0)}, {0.55, kShadow.alpha(0)}, {1, kShadow.alpha(0.5)}}));
        pen.stroke(outline, kInk, 1.2);
    }

    void fins(bool nearSide) const {
        // To port, to starboard and on top.
        for (const double around : {0, 180, 90}) {
            const Vec out = polar(1, around);
            const auto at = [&](double ahead, double radius) {
                return Point{ahead, out.x * radius, kBalloonUp + out.y * radius};
            };
            // Judged by a point toward the stern, so with the bow to the viewer all three fins go
            // behind the balloon, and with the stern to the viewer all go in front.
            if (near(at(-20, 25)) != nearSide)
                continue;
            const Path fin =
                polygon(seen({at(-28, 16), at(-39, 23), at(-49, 23), at(-49, 9), at(-45, 6), at(-38, 12)}));
            pen.rod(fin, kBlue, 1);
            pen.shape(fin, kBlue, 1.5);
        }
    }

    void hull() const {
        std::vector<Vec> planks = hullRing(0.25);
        for (const double depth : {0.5, 0.75, 1.0})
            for (const Vec point : hullRing(depth))
                planks.push_back(point);
        for (const Vec point : hullRing(0))
            planks.push_back(point);
        const Path outline = convexHull(planks);
        pen.shape(outline, kWood, 2.5);
        {
            // The braces end the clip before the rail is drawn, which would otherwise lose its
            // outer half.
            const auto inside = pen.canvas.clip(outline);
            pen.stroke(polygon(hullRing(0.65)), darker(kWood), 0.8);
            // Covers the far part of the seam just drawn, which would otherwise show through the
            // planks.
            pen.fill(convexHull(hullRing(0.35)), kWood);
            pen.stroke(polygon(hullRing(0.35)), darker(kWood), 0.8);
        }
        pen.fill(polygon(hullRing(0)), rgb(0xd8ac6c));
        pen.rod(polygon(hullRing(0)), kGold, 1.8);
        // The test looks at the sideways position alone. At headings 90 and 270 that gives 0 and
        // no porthole is drawn; at 180 the ones to port, at -11 or lower, pass.
        for (const double around : {60, 90, 120, 240, 270, 300})
            if (ground({0, onHull(around, 0).port, 0}).y < -4)
                pen.gem(seen(onHull(around, 0.38)), 2.2, kCyan);
    }

    /// Ropes, engines and the cannon, on the far or the near side of the hull.
    void fittings(bool nearSide) const {
        for (const double around : {50, 130, 230, 310}) {
            const Point rail = onHull(around, 0);
            if (near(rail) == nearSide)
                pen.rod(line(seen(rail), seen({rail.ahead * 1.2, rail.port * 1.3, kBalloonUp - 8})), kBone, 0.7);
        }
        // With the bow pointing away the cannon is farther off than the engines and goes before
        // them, otherwise after. The two conditions exclude each other, so it is drawn once.
        if (nearSide && !near({1, 0, 0}))
            cannon();
        for (const double port : {-25, 25})
            if (near({-12, port, 0}) == nearSide)
                engine(port);
        if (nearSide && near({1, 0, 0}))
            cannon();
    }

    void pilot() const {
        const auto seat = pen.canvas.place({.at = seen({-10, 0, kDeckUp + 1})});
        // One step ahead as it looks on the picture: {-2.2, 0} at heading 180. Shifting the face
        // by it turns the head with the ship.
        const Vec gaze = seen({2.2, 0, 0});
        pen.shape(roundedBox({-4.5, -2, 4.5, 5}, 2.5), kBlue, 1);
        pen.shape(circle({0, 8.5}, 5.8), kLeather, 1);
        // From behind, the plain helmet is all there is to see.
        if (!near({1, 0, 0}))
            return;
        pen.fill(ellipse(Vec{0, 7.2} + gaze * 0.8, 3.8, 3.2), kSkin);
        for (const double side : {-1, 1})
            pen.patch(circle(Vec{side * 2, 9.4} + gaze, 1.8), kCyan);
    }

    void cannon() const {
        const Point muzzle = {43, 0, kDeckUp + 4};
        const Path lip = barrel({39, 0, muzzle.up}, 6.6, muzzle, 6.6);
        pen.shape(lip, kGold, 1);
        pen.shape(barrel({16, 0, kDeckUp + 7}, 6.5, {39, 0, muzzle.up}, 5), rgb(0x565a74), 1.8);
        // With the muzzle toward the viewer, the lip is painted again over the end of the tube.
        if (near(muzzle)) {
            pen.shape(lip, kGold, 1);
            pen.fill(polygon(hoop(muzzle, 4.2)), kInk);
        }
    }

    void engine(double port) const {
        const Point hub = {-22, port, kDeckUp - 1};
        // The propeller sits behind the engine, so it is in front on the picture when the stern is
        // toward the viewer.
        const bool propellerInFront = ground({-1, 0, 0}).y < 0;
        pen.rod(line(seen({-12, port * 0.6, kDeckUp - 2}), seen({-12, port, hub.up})), kIron, 2.5);
        if (!propellerInFront)
            propeller(hub);
        pen.shape(barrel({-6, port, hub.up}, 4.6, {-20, port, hub.up}, 3.4), kBronze, 1.2);
        if (propellerInFront)
            propeller(hub);
    }

    void propeller(Point hub) const {
        constexpr double kBlade = 12;
        constexpr int kBlades = 3;
        pen.fill(barrel(hub, kBlade, {hub.ahead - 2, hub.port, hub.up}, kBlade), kWhite.alpha(0.28));
        for (int blade = 0; blade < kBlades; ++blade) {
            // A loop turns the blades by 240 degrees, two of their spacings of 120, so they land
            // on one another's places. That is 30 degrees a frame.
            const Vec out = polar(kBlade - 1, 360.0 * (blade + 2 * phase) / kBlades);
            pen.patch(taper({seen(hub), seen({hub.ahead, hub.port + out.x, hub.up + out.y})}, 1.4, 3.6), kCloth);
        }
        pen.patch(circle(seen(hub), 2), kGold);
    }

    heroes::Pen pen;
    double heading;
    double phase;
};

} // namespace

void addAirShip(Catalog& catalog) {
    // Counts on across headings, so heading 222 has frames 009 to 016. A change to kLoopFrames
    // renumbers all that follow the first heading.
    int number = 0;
    for (const double heading : kHeadings) {
        for (int frame = 0; frame < kLoopFrames; ++frame) {
            // Without the cast, the integer division would give 0 for every frame.
            const double phase = static_cast<double>(frame) / kLoopFrames;
            catalog.frame("unit/airPlane.plist", fmt::format("airPlane_{:03}.png", ++number), {128, 128},
                          [=](Canvas& canvas) {
                              // Rises and sinks by one unit, once in a loop.
                              const auto centre = canvas.place({.at = {64, 60 + std::sin(kTau * phase)}});
                              AirShip(canvas, heading, phase).draw();
                          });
        }
    }
}

} // namespace assetgen
