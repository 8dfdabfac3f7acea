/*
 * Holds the key poses of special actions, which poseAt plays over eight frames. Fields that a key
 * leaves out take the defaults of Pose, not the hero's rest: a key without a hand has it at {-13,
 * 14}. A smear, flash, rush or spin needs a key on its very frame, as blended frames lose it. A
 * list that starts on 0 snaps into its first pose and one that ends on 7 stops there; the others
 * ease from and to rest. Globals in other files may point to these vectors but must not read them
 * during their own initialisation, whose order is not fixed.
 */
#include "assetgen/heroes/Skills.h"

namespace assetgen::heroes {

// clang-format off
const Keys kRapidFire = {
    {0, {.shift = {0, -1}, .lean = 4, .nod = 4, .hand = {-11, 19}, .aim = 86, .leadFoot = {-7, 0}, .wind = 0.4,
         .mood = Mood::Fierce}},
    {2, {.shift = {0, -1}, .lean = 4, .nod = 4, .hand = {-11, 19}, .aim = 90, .leadFoot = {-7, 0}, .wind = 0.4,
         .mood = Mood::Fierce}},
    {3, {.shift = {2, -1}, .lean = -2, .hand = {-8, 19}, .aim = 82, .leadFoot = {-7, 0}, .wind = 0.8,
         .mood = Mood::Fierce, .flash = 0.7, .spent = true}},
    {4, {.shift = {0, -1}, .lean = 4, .nod = 4, .hand = {-11, 19}, .aim = 84, .leadFoot = {-7, 0}, .wind = 0.4,
         .mood = Mood::Fierce}},
    {6, {.shift = {0, -1}, .lean = 4, .nod = 4, .hand = {-11, 19}, .aim = 88, .leadFoot = {-7, 0}, .wind = 0.4,
         .mood = Mood::Fierce}},
    {7, {.shift = {2, -1}, .lean = -2, .hand = {-8, 19}, .aim = 80, .leadFoot = {-7, 0}, .wind = 0.8,
         .mood = Mood::Fierce, .flash = 0.7, .spent = true}},
};

// The off hand leaves the weapon, rises to {14, 23} and comes down across the body to {-9, 17};
// frame 4 lies halfway, at {2.5, 20} with power 0.8. The key on 6 leaves letGo at 0, so the hand
// is back on a two-handed weapon in one step, together with the flash. While letGo is 1, power
// cannot move the hand, because the grip has no share in its position.
const Keys kLoadBullet = {
    {1, {.shift = {0, -2}, .nod = 7, .hand = {-13, 14}, .aim = 20, .offHand = {9, 10}, .letGo = 1}},
    {3, {.shift = {0, -1}, .nod = -4, .hand = {-13, 14}, .aim = 18, .offHand = {14, 23}, .letGo = 1, .power = 1}},
    {5, {.shift = {0, -2}, .lean = 5, .nod = 8, .hand = {-12, 14}, .aim = 30, .offHand = {-9, 17}, .letGo = 1,
         .power = 0.6, .mood = Mood::Fierce}},
    {6, {.hand = {-10, 16}, .aim = 45, .mood = Mood::Fierce, .flash = 0.6}},
};

// Four frames of running that loop, then the hit and the hop back.
const Keys kLanceCharge = {
    {0, {.shift = {0, -1}, .lean = 16, .nod = -8, .hand = {-7, 17}, .aim = 90, .leadFoot = {-9, 0}, .rearFoot = {9, 3},
         .wind = 1.4, .mood = Mood::Fierce, .rush = 1}},
    {1, {.shift = {0, 1}, .lean = 16, .nod = -8, .hand = {-7, 17}, .aim = 90, .leadFoot = {-2, 0}, .rearFoot = {1, 4},
         .wind = 1.4, .mood = Mood::Fierce, .rush = 1}},
    {2, {.shift = {0, -1}, .lean = 16, .nod = -8, .hand = {-7, 17}, .aim = 90, .leadFoot = {6, 3}, .rearFoot = {-7, 0},
         .wind = 1.4, .mood = Mood::Fierce, .rush = 1}},
    {3, {.shift = {0, 1}, .lean = 16, .nod = -8, .hand = {-7, 17}, .aim = 90, .leadFoot = {-3, 4}, .rearFoot = {2, 0},
         .wind = 1.4, .mood = Mood::Fierce, .rush = 1}},
    {4, {.shift = {-1, -2}, .lean = 14, .hand = {-6, 17}, .aim = 90, .leadFoot = {-9, 0}, .wind = 1,
         .mood = Mood::Fierce, .flash = 0.8}},
    {5, {.shift = {3, 2}, .lean = -12, .hand = {-11, 17}, .aim = 55, .leadFoot = {-5, 4}, .rearFoot = {4, 2},
         .mood = Mood::Fierce}},
    {7, {.shift = {1, -2}, .lean = 3, .hand = {-14, 14}, .aim = 18}},
};

// An aim past 180 trails the weapon behind the figure. It jumps from 258 to 52 between frames 2
// and 3, and the smear stands in for the way between; it is negative because the aim is falling,
// where the downward blows of kHammering have a positive one. Frames 5 and 6 bring the aim to
// about 46 and 91 on the way to 115.
const Keys kDashStrike = {
    {0, {.shift = {2, -2}, .lean = 12, .hand = {-2, 16}, .aim = 242, .leadFoot = {-9, 0}, .wind = 1,
         .mood = Mood::Fierce}},
    {2, {.shift = {0, -3}, .lean = 20, .nod = -10, .hand = {0, 16}, .aim = 258, .leadFoot = {-9, 0}, .rearFoot = {8, 3},
         .wind = 1.4, .mood = Mood::Fierce, .rush = 1}},
    {3, {.shift = {-2, -1}, .lean = 8, .hand = {-10, 19}, .aim = 52, .leadFoot = {-9, 0}, .wind = 1.4,
         .mood = Mood::Fierce, .smear = -90, .rush = 1}},
    {4, {.shift = {-3, 0}, .lean = 2, .hand = {-12, 22}, .aim = 22, .leadFoot = {-9, 0}, .wind = 1,
         .mood = Mood::Fierce, .smear = -50}},
    {7, {.shift = {1, -2}, .lean = 8, .hand = {-8, 15}, .aim = 115, .leadFoot = {-9, 0}, .wind = 0.8,
         .mood = Mood::Fierce}},
};

// Every frame has its own key, because turned and flipped cannot be blended. One turn takes four
// frames: other side, other side mirrored, own side mirrored, own side. Frame 4 completes the
// first turn and frame 7 stops a quarter short of the second, which a rest pose with neither flag
// set completes.
const Keys kKnifeSpin = {
    {0, {.shift = {0, -3}, .lean = 6, .hand = {-6, 15}, .aim = 60, .offHand = {2, 16}, .wind = 0.6,
         .mood = Mood::Fierce}},
    {1, {.shift = {0, -1}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .turned = true}},
    {2, {.shift = {0, 0}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .turned = true, .flipped = true}},
    {3, {.shift = {0, 1}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .smear = 70, .flash = 0.6, .spent = true, .flipped = true}},
    {4, {.shift = {0, 1}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .smear = 70, .spent = true}},
    {5, {.shift = {0, 0}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .turned = true}},
    {6, {.shift = {0, -1}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .turned = true, .flipped = true}},
    {7, {.shift = {0, -2}, .hand = {-16, 19}, .aim = 80, .offHand = {16, 19}, .wind = 1.4, .mood = Mood::Fierce,
         .flipped = true}},
};

// Two equal blows, three frames apart. Each lift stands one frame before its hit, so the aim drops
// from -5 to 108 with nothing between; a gap there would be filled with slow blended frames that
// have no smear. Frame 3 is the way back up, at an aim of 51.5.
const Keys kHammering = {
    {1, {.shift = {0, -1}, .lean = -4, .hand = {-19, 26}, .aim = -5, .leadFoot = {-6, 0}}},
    {2, {.shift = {-2, -3}, .lean = 16, .nod = 5, .hand = {-12, 15}, .aim = 108, .leadFoot = {-6, 0},
         .mood = Mood::Fierce, .smear = 70, .flash = 0.7}},
    {4, {.shift = {0, -1}, .lean = -4, .hand = {-19, 26}, .aim = -5, .leadFoot = {-6, 0}}},
    {5, {.shift = {-2, -3}, .lean = 16, .nod = 5, .hand = {-12, 15}, .aim = 108, .leadFoot = {-6, 0},
         .mood = Mood::Fierce, .smear = 70, .flash = 0.7}},
};

// Take-off, plunge, hit and rebound. The game lifts the figure, so it stays on the ground here.
const Keys kLeap = {
    {0, {.shift = {0, -4}, .lean = 12, .hand = {-13, 14}, .aim = 40, .leadFoot = {-6, 0}, .rearFoot = {6, 0},
         .mood = Mood::Fierce}},
    {1, {.shift = {0, 2}, .lean = -6, .nod = -6, .hand = {-15, 21}, .aim = 14, .offHand = {11, 10}, .leadFoot = {-4, 4},
         .rearFoot = {3, 0}, .wind = 0.4, .mood = Mood::Fierce}},
    {2, {.lean = 22, .hand = {-11, 20}, .aim = 145, .offHand = {13, 22}, .leadFoot = {-2, 3}, .rearFoot = {9, 5},
         .wind = 1.6, .power = 0.7, .mood = Mood::Fierce}},
    {3, {.shift = {-2, -4}, .lean = 16, .hand = {-9, 21}, .aim = 145, .offHand = {14, 18}, .leadFoot = {-9, 0},
         .wind = 1.2, .mood = Mood::Fierce, .flash = 1.2}},
    {5, {.shift = {2, 2}, .lean = -12, .hand = {-14, 19}, .aim = 55, .offHand = {13, 18}, .leadFoot = {-5, 4},
         .rearFoot = {4, 2}, .mood = Mood::Fierce}},
    {7, {.shift = {0, -2}, .lean = 4, .hand = {-14, 14}, .aim = 22}},
};

// The shift carries the hop: -3 sinks the hips towards the planted feet, and 2 raises them while
// both feet leave the ground. The lean goes from 8 forward to 12 back and then to 6 forward,
// passing about -7 and 1 on frames 4 and 5.
const Keys kHopBack = {
    {1, {.shift = {0, -3}, .lean = 8, .aim = 35}},
    {3, {.shift = {2, 2}, .lean = -12, .hand = {-14, 18}, .aim = 40, .offHand = {13, 18}, .leadFoot = {-5, 4},
         .rearFoot = {4, 2}}},
    {6, {.shift = {0, -3}, .lean = 6, .aim = 25}},
};

// The off hand comes to the chest only with a style whose grip is 0: letGo stays at 0, so a
// two-handed weapon would keep the hand. As x = -2 is left of the middle, the rig bends this arm
// as one reaching across. Power climbs through about 0.7 and 0.9 on frames 3 and 4.
const Keys kPrayer = {
    {2, {.shift = {0, -3}, .lean = 4, .nod = 8, .hand = {-15, 16}, .aim = 6, .offHand = {-2, 16}, .power = 0.6,
         .mood = Mood::Serene}},
    {5, {.shift = {0, -3}, .lean = 4, .nod = 10, .hand = {-15, 16}, .aim = 6, .offHand = {-2, 16}, .power = 1,
         .mood = Mood::Serene}},
};
// clang-format on

} // namespace assetgen::heroes
