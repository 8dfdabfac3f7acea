/*
 * Assembles a whole figure from a hero's parts and a pose. The figure is flipped and toppled
 * first; then the rig works out where the hands and the weapon belong and draws in nested
 * placements: the legs directly, the trunk and arms turned about the hips, the head turned again
 * about the neck. The order of drawing decides what covers what, so the front and back views need
 * different orders. A placement lasts as long as the named scope object that holds it.
 */
#include "assetgen/heroes/Rig.h"

#include "assetgen/heroes/Flourishes.h"

namespace assetgen::heroes {
namespace {

using namespace palette;

constexpr Vec kHips = {0, 9};
constexpr Vec kNeck = {-0.5, 22};
constexpr Vec kNeckToHead = {0, 9.5};
constexpr Vec kShoulder = {6.5, 19};

/// The enemy stands down the screen from a figure seen from the front and up it from one seen from behind.
constexpr double kAimDown = 10;
constexpr double kAimUp = -20;

struct LimbLook {
    Color sleeve;
    Color glove;
    Color leg;
    Color boot;
    double width = 4;
    double cuff = 4;
};

LimbLook limbLook(const Hero& hero) {
    const Colors& c = hero.colors;
    switch (hero.limbs) {
    case Limbs::Robed: return {c.cloth, c.skin, darker(c.cloth), kLeather, 3.6, 6.4};
    case Limbs::Bare: return {c.skin, c.skin, c.cloth, kLeather, 5.6, 4.6};
    case Limbs::Plated: return {darker(c.metal, 0.2), c.metal, darker(c.metal), c.metal, 4.2, 4.6};
    case Limbs::Bony: return {c.skin, c.skin, c.skin, c.skin, 2.2, 2.2};
    case Limbs::Cloth: break;
    }
    return {c.cloth, c.skin, darker(c.cloth, 0.55), kLeather};
}

/// Puts the parts of a figure on their bones, in the order that its view needs.
class Rig {
public:
    explicit Rig(const Figure& figure) : f(figure), pose(figure.pose), look(limbLook(figure.hero)) {
        // How level the weapon is: 1 at aim 90, 0.125 at 30, and 0 when it points up, at the
        // ground or behind.
        const double level = std::pow(std::max(0.0, std::sin(radians(pose.aim))), 3);
        // The lean is taken off because the weapon is drawn inside the leaning body. Seen from the
        // front, aim 90 with lean 16 gives 90 + 10 - 16 = 84, which the body turns to 100.
        aim = pose.aim + level * (f.away ? kAimUp : kAimDown) - pose.lean;
        hand = pose.hand + (f.away ? Vec{1.5, 3} * level : Vec{});
        const Style& style = *f.hero.style;
        // Where the off hand holds a two-handed weapon, measured along it from the leading hand;
        // power shifts that point by the style's draw. A grip of 0 leaves the off hand where the
        // pose puts it.
        const Vec grip = hand + polar(style.grip - style.draw * pose.power, aim + 90);
        offHand = style.grip == 0 ? pose.offHand : mix(grip, pose.offHand, pose.letGo);
    }

    void drawFront() const {
        onBody([&] { f.draw(f.hero.back); });
        onHead(f.hero.mane);
        legs();
        onBody([&] {
            arm(-1, hand);
            dress();
            shoulder(-1);
            arm(1, offHand);
            shoulder(1);
        });
        onHead([](const Figure& figure) { figure.draw(figure.hero.head); });
        onBody([&] {
            weapon();
            fist(offHand);
            carried();
        });
    }

    // The weapon and the off hand lie beyond the body here, so they come first. The leading fist
    // is drawn again after its arm, which would otherwise cover it.
    void drawBack() const {
        onBody([&] {
            weapon();
            carried();
            arm(1, offHand);
            fist(offHand);
        });
        legs();
        onBody([&] {
            arm(-1, hand);
            fist(hand);
            dress();
            shoulder(1);
            shoulder(-1);
        });
        onBody([&] { f.draw(f.hero.back); });
        onHead(f.hero.mane);
        onHead([](const Figure& figure) { figure.draw(figure.hero.head); });
    }

private:
    void onBody(const std::function<void()>& draw) const {
        // Turns the body about the hips, not the feet: the point kHips lands on kHips + shift
        // whatever the lean.
        const auto body = f.canvas.place({.at = kHips + pose.shift - rotated(kHips, pose.lean), .angle = pose.lean});
        draw();
    }

    void onHead(Part part) const {
        if (!part)
            return;
        // The head leans only half as far as the body, which keeps the eyes on the enemy.
        const double angle = pose.nod - pose.lean / 2;
        // Inside the body's lean this adds up to half the lean plus the nod: with lean 16 and nod
        // -8 the angle is -16, and the head stays upright.
        onBody([&] {
            const auto head = f.canvas.place({.at = kNeck + rotated(kNeckToHead, angle), .angle = angle});
            part(f);
        });
    }

    void dress() const {
        const auto broad = f.canvas.place({.stretch = {f.hero.girth, 1}});
        f.draw(f.hero.dress);
    }

    void legs() const {
        leg(-1, pose.leadFoot);
        leg(1, pose.rearFoot);
    }

    // Legs are drawn outside the body's lean, so the feet stay where the pose puts them and the
    // hips follow only the shift. A foot lifted by 3 tilts 21 degrees; one on the ground lies
    // flat.
    void leg(double side, Vec foot) const {
        const Vec hip = kHips + pose.shift + Vec{side * 3 * f.hero.girth, 1};
        f.rod(line(hip, foot + Vec{0.3, 3}), look.leg, std::min(look.width, 4.4));
        const auto ankle = f.canvas.place({.at = foot, .angle = foot.y * (foot.x < 0 ? -7 : 7)});
        const double toe = f.away ? 0.8 : 0;
        f.shape(blob({{-2, 4.8, kCorner}, {2.5, 4.8, kCorner}, {2.7, 0, kCorner}, {-3.6, toe - 0.2}, {-4.1, toe + 2}}),
                look.boot, 0.9);
    }

    Vec shoulderAt(double side) const { return {side * kShoulder.x * f.hero.girth, kShoulder.y}; }

    void arm(double side, Vec to) const {
        // The shoulder comes round with a hand that reaches across the body.
        const Vec from = shoulderAt(side) + Vec{side > 0 ? std::clamp(to.x * 0.3, -3.0, 0.0) : 0, 0};
        const Vec wrist = to - normalized(to - from) * (look.cuff * 0.45);
        // Unless the arm reaches across, its elbow is straight when the hand is 13 or more away
        // and bends fully at 8 or less.
        const double slack = std::clamp(13 - length(to - from), 0.0, 5.0);
        const bool across = side > 0 && to.x < 0;
        const Vec elbow = mix(from, wrist, 0.5) + (across ? Vec{1, -2.2} : Vec{side * 0.1, -0.15} * slack);
        f.shape(taper({from, elbow, wrist}, look.width, look.cuff), look.sleeve, 0.9);
    }

    void fist(Vec at) const {
        // A boxer's weapons are its fists.
        if (f.hero.style != &kPunch)
            f.shape(circle(at, 2.4 * std::sqrt(f.hero.girth)), look.glove, 0.6);
    }

    void shoulder(double side) const {
        if (!f.hero.shoulder)
            return;
        const auto joint = f.canvas.place({.at = shoulderAt(side), .flip = side < 0});
        f.hero.shoulder(f);
    }

    void weapon() const {
        const auto held = f.canvas.place({.at = hand, .angle = aim});
        drawSmear(f);
        // A hero must have a weapon, whereas shoulder and carried pieces may be missing.
        f.hero.weapon(f);
        fist({});
        drawFlash(f);
    }

    void carried() const {
        if (!f.hero.carried)
            return;
        const auto held = f.canvas.place({.at = offHand});
        f.hero.carried(f);
    }

    const Figure& f;
    const Pose& pose;
    LimbLook look;
    double aim;
    Vec hand;
    Vec offHand;
};

/// A figure topples up the screen: on its back when it faces us, on its face when it does not.
Placement toppled(double fall, bool away) {
    // Fully fallen, a figure facing us is turned by -80 degrees with its feet moved 20 to the
    // left; one facing away mirrors this.
    const double side = away ? -1 : 1;
    return {.at = Vec{-20 * side, 3} * fall, .angle = -80 * side * fall, .stretch = {1 - 0.12 * fall, 1 - 0.06 * fall}};
}

} // namespace

void drawFigure(const Pen& pen, const Hero& hero, const Pose& pose, bool away) {
    // The turned flag swaps the view, so an away figure that is turned shows its front. The fall
    // still goes by the caller's away.
    const Figure figure(pen, hero, pose, away != pose.turned);
    const auto spun = pen.canvas.place({.flip = pose.flipped});
    const auto fallen = pen.canvas.place(toppled(pose.fall, away));
    const Rig rig(figure);
    if (figure.away)
        rig.drawBack();
    else
        rig.drawFront();
    drawRush(figure);
    drawMotes(figure);
}

} // namespace assetgen::heroes
