/*
 * Holds the pose tables for the fighting styles: a resting pose, a list of keyed attack poses and,
 * for weapons that take both hands, the grip and draw of the off hand. The number before a pose is
 * its frame counting from zero, so key 3 is the fourth frame, where the blow lands; earlier keys
 * wind up and later ones follow through. A field left out of a pose takes the default from Pose
 * and is not carried over from the rest pose or the previous key. Designated initialisers must
 * stay in the order in which Pose declares its fields.
 */
#include "assetgen/heroes/Styles.h"

namespace assetgen::heroes {
namespace {

// Blows travel towards negative x, so this lead foot is well forward. Most styles share it on the
// striking frame, and changing it moves them all.
constexpr Vec kLunge = {-9, 0};
// Rear foot to go with kLunge: the pair stands 14 units apart, against 10 for the {-5, 0} and {5,
// 0} stance used in several rests.
constexpr Vec kBrace = {5, 0};
constexpr Mood kFierce = Mood::Fierce;

} // namespace

// clang-format off
const Style kCut = {
    .rest = {},
    .attack = {
        {1, {.shift = {1, 0}, .lean = -6, .hand = {-18, 24}, .aim = 2, .mood = kFierce}},
        {2, {.shift = {2, 1}, .lean = -11, .hand = {-19, 29}, .aim = -24, .leadFoot = {-5, 2}, .mood = kFierce}},
        {3, {.shift = {-4, -1}, .lean = 12, .hand = {-14, 17}, .aim = 100, .offHand = {12, 14}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1, .mood = kFierce, .smear = 105}},
        {4, {.shift = {-4, -2}, .lean = 14, .hand = {-12, 15}, .aim = 118, .offHand = {12, 15}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 0.7, .mood = kFierce, .smear = 40}},
    },
};

// Winds up further than kCut: aim goes from -32 to 108, a turn of 140 against 124 there. The smear
// is close to that turn and shares its sign, so the two should be changed together. The closing
// key sits on frame 5 and sets no smear, which leaves the follow-through without a trail of its
// own.
const Style kHeavyCut = {
    .rest = {.hand = {-15, 14}, .aim = 20, .offHand = {13, 12}, .leadFoot = {-5, 0}, .rearFoot = {5, 0}},
    .attack = {
        {1, {.shift = {2, 0}, .lean = -9, .hand = {-19, 25}, .aim = -4, .offHand = {13, 15}, .mood = kFierce}},
        {2, {.shift = {2, 2}, .lean = -15, .hand = {-20, 28}, .aim = -32, .offHand = {13, 17}, .leadFoot = {-6, 4},
             .mood = kFierce}},
        {3, {.shift = {-2, -3}, .lean = 16, .hand = {-12, 17}, .aim = 108, .offHand = {14, 17}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1, .mood = kFierce, .smear = 120, .flash = 0.5}},
        {5, {.shift = {-3, -2}, .lean = 13, .hand = {-13, 16}, .aim = 110, .offHand = {14, 15}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 0.3, .mood = kFierce}},
    },
};

// A rising cut from the hip.
const Style kQuickSlash = {
    .rest = {.shift = {0, -1}, .lean = 3, .hand = {-12, 15}, .aim = 32, .offHand = {11, 13}, .leadFoot = {-5, 0},
             .rearFoot = {5, 0}},
    .attack = {
        {0, {.shift = {0, -1}, .lean = 4, .hand = {-9, 16}, .aim = 95}},
        {1, {.shift = {1, -2}, .lean = 6, .hand = {-2, 16}, .aim = 244, .mood = kFierce}},
        {2, {.shift = {2, -3}, .lean = 10, .hand = {1, 16}, .aim = 260, .offHand = {12, 16}, .leadFoot = kLunge,
             .rearFoot = kBrace, .mood = kFierce}},
        {3, {.shift = {-3, -1}, .lean = 6, .hand = {-12, 21}, .aim = 48, .offHand = {13, 17}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1.2, .mood = kFierce, .smear = -90, .rush = 0.6}},
        {4, {.shift = {-3, 0}, .lean = 0, .hand = {-16, 24}, .aim = 14, .offHand = {13, 16}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 0.8, .mood = kFierce, .smear = -36}},
    },
};

// A straight attack: aim barely moves, 85 to 90, so no key sets a smear and the speed comes from
// rush and from the body shifting 10 units, from 4 to -6. On the blow the feet go past the shared
// stance, to -11 in front and 2 behind, then settle back to kLunge and kBrace one frame later.
const Style kStab = {
    .rest = {.shift = {0, -1}, .lean = 5, .hand = {-12, 14}, .aim = 45, .leadFoot = {-5, 0}, .rearFoot = {5, 0}},
    .attack = {
        {2, {.shift = {4, -2}, .lean = -6, .hand = {-4, 14}, .aim = 85, .mood = kFierce}},
        {3, {.shift = {-6, -2}, .lean = 14, .hand = {-15, 19}, .aim = 90, .offHand = {13, 17}, .leadFoot = {-11, 0},
             .rearFoot = {2, 1}, .wind = 1, .mood = kFierce, .flash = 0.5, .rush = 0.7}},
        {4, {.shift = {-5, -2}, .lean = 12, .hand = {-14, 18}, .aim = 88, .offHand = {12, 16}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 0.6, .mood = kFierce}},
    },
};

// Two-handed: the grip of -4 puts the off hand on the weapon, behind the leading hand, which is
// why no pose here sets offHand. The smear of 115 goes with a turn from -20 to 105, and the 45
// after it with the last 17 units, from 105 to 122.
const Style kGreatSwing = {
    .rest = {.hand = {-10, 13}, .aim = 31, .leadFoot = {-5, 0}, .rearFoot = {5, 0}},
    .attack = {
        {1, {.shift = {2, -1}, .lean = -6, .hand = {-16, 20}, .aim = 6, .mood = kFierce}},
        {2, {.shift = {3, 1}, .lean = -14, .hand = {-18, 22}, .aim = -20, .leadFoot = {-5, 3}, .mood = kFierce}},
        {3, {.shift = {-2, -2}, .lean = 13, .hand = {-9, 16}, .aim = 105, .leadFoot = kLunge, .rearFoot = kBrace,
             .wind = 1.2, .mood = kFierce, .smear = 115}},
        {4, {.shift = {-2, -3}, .lean = 16, .hand = {-8, 15}, .aim = 122, .leadFoot = kLunge, .rearFoot = kBrace,
             .wind = 0.8, .mood = kFierce, .smear = 45}},
    },
    .grip = -4,
};

// Turns the weapon right over and drives it down. Aim climbs through 75 and 160 to 180 while the
// hand rises from 14 to 32, then the hand drops to 26 on the blow with the aim almost unchanged.
// Power builds from 0.5 to 1 in the wind-up only, and a flash takes the place of a smear.
const Style kGroundStrike = {
    .rest = {.hand = {-14, 14}, .aim = 20, .leadFoot = {-5, 0}, .rearFoot = {5, 0}},
    .attack = {
        {0, {.hand = {-16, 22}, .aim = 75}},
        {1, {.shift = {1, 1}, .lean = -6, .hand = {-17, 29}, .aim = 160, .power = 0.5, .mood = kFierce}},
        {2, {.shift = {1, 2}, .lean = -9, .hand = {-18, 32}, .aim = 176, .offHand = {12, 18}, .power = 1,
             .mood = kFierce}},
        {3, {.shift = {-2, -3}, .lean = 10, .hand = {-15, 26}, .aim = 180, .offHand = {13, 16}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1.2, .mood = kFierce, .flash = 1.2}},
        {5, {.shift = {-2, -3}, .lean = 8, .hand = {-15, 26}, .aim = 180, .leadFoot = kLunge, .rearFoot = kBrace,
             .wind = 0.4, .mood = kFierce, .flash = 0.6}},
    },
};

// Pulls the leading hand back from -15 to 1 before it shoots forward to -8. Aim is already 86 when
// the hand is furthest back, so the last step is a push along the weapon with rush and no smear.
const Style kThrust = {
    .rest = {.hand = {-15, 14}, .aim = 15},
    .attack = {
        {0, {.hand = {-11, 14}, .aim = 45}},
        {2, {.shift = {6, -1}, .lean = -10, .hand = {1, 14}, .aim = 86, .rearFoot = {7, 0}, .mood = kFierce}},
        {3, {.shift = {-2, -2}, .lean = 12, .hand = {-8, 17}, .aim = 90, .offHand = {12, 15}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1.2, .mood = kFierce, .flash = 0.4, .rush = 0.8}},
        {5, {.shift = {-1, -1}, .lean = 7, .hand = {-8, 16}, .aim = 84, .leadFoot = kLunge, .rearFoot = kBrace,
             .wind = 0.4, .mood = kFierce}},
    },
};

// The reach comes from the hand, which goes from -7 to -22, while the body shifts from 3 to -4.
// Power is set on the wind-up key alone, and the flash fades from 0.9 to 0.5 over the two keys
// that follow.
const Style kPunch = {
    .rest = {.hand = {-13, 13}, .aim = 60, .offHand = {12, 12}},
    .attack = {
        {2, {.shift = {3, -1}, .lean = -10, .hand = {-7, 16}, .aim = 80, .offHand = {11, 16}, .power = 1,
             .mood = kFierce}},
        {3, {.shift = {-4, -1}, .lean = 10, .hand = {-22, 20}, .aim = 90, .offHand = {13, 15}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1, .mood = kFierce, .flash = 0.9}},
        {4, {.shift = {-4, -1}, .lean = 8, .hand = {-20, 19}, .aim = 90, .offHand = {13, 14}, .leadFoot = kLunge,
             .rearFoot = kBrace, .mood = kFierce, .flash = 0.5}},
    },
};

// Starts from the same rest as kStaffCast, so the two attacks part only once the wind-up begins.
// Here the staff is swung: aim goes from -12 to 88, with a smear of 90 to match.
const Style kStaffBlow = {
    .rest = {.hand = {-16, 15}, .aim = 12},
    .attack = {
        {2, {.shift = {2, 1}, .lean = -10, .hand = {-19, 21}, .aim = -12, .offHand = {11, 16}, .mood = kFierce}},
        {3, {.shift = {-2, -1}, .lean = 12, .hand = {-10, 17}, .aim = 88, .offHand = {12, 16}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1, .mood = kFierce, .smear = 90}},
        {4, {.shift = {-2, -2}, .lean = 13, .hand = {-9, 16}, .aim = 100, .offHand = {12, 15}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 0.6, .mood = kFierce, .smear = 30}},
    },
};

// The staff is raised upright at aim 0 with full power and a serene face, then tipped to 58. Hand
// and body stay where they are between keys 3 and 4 while the flash halves, so the release reads
// as held and not as a swing.
const Style kStaffCast = {
    .rest = {.hand = {-16, 15}, .aim = 12},
    .attack = {
        {2, {.shift = {2, 1}, .lean = -8, .hand = {-16, 21}, .aim = 0, .offHand = {12, 19}, .wind = 0.5, .power = 1,
             .mood = Mood::Serene}},
        {3, {.shift = {-3, -1}, .lean = 9, .hand = {-10, 17}, .aim = 58, .offHand = {13, 16}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 1.2, .mood = kFierce, .flash = 1}},
        {4, {.shift = {-3, -1}, .lean = 8, .hand = {-10, 17}, .aim = 60, .offHand = {13, 15}, .leadFoot = kLunge,
             .rearFoot = kBrace, .wind = 0.8, .mood = kFierce, .flash = 0.5}},
    },
};

// The grip of -4 has to agree with the -4 that bow() uses for the resting string. At power 1 the
// draw of 10 takes both the hand and the nock to -14. Setting letGo to 1 makes bow() ignore the
// power, so the string snaps straight and the arrow goes; it is also set at rest, which keeps the
// bow empty there. The offHand values matter once the hand has let go.
const Style kBowShot = {
    .rest = {.hand = {-17, 16}, .aim = 86, .letGo = 1},
    .attack = {
        {0, {.hand = {-17, 17}, .aim = 88, .power = 0.1}},
        {2, {.shift = {1, 0}, .lean = -6, .hand = {-20, 17}, .aim = 86, .leadFoot = {-6, 0}, .power = 1,
             .mood = kFierce}},
        {3, {.shift = {-1, 0}, .lean = 2, .hand = {-21, 18}, .aim = 86, .offHand = {6, 19}, .letGo = 1,
             .leadFoot = {-6, 0}, .wind = 0.8, .mood = kFierce, .spent = true}},
        {5, {.hand = {-18, 18}, .aim = 90, .offHand = {10, 17}, .letGo = 1, .leadFoot = {-6, 0}, .wind = 0.3}},
    },
    .grip = -4,
    .draw = 10,
};

// Recoil runs against the usual direction: on the shot the body shifts from 0 to 2 and the lean
// flips from 4 to -3. The spent flag stays set through the follow-through, because a key without
// it would fall back to the default and could show the weapon loaded again. This is the one style
// that sets nod, lowering the head to take aim.
const Style kGunShot = {
    .rest = {.hand = {-9, 14}, .aim = 52},
    .attack = {
        {1, {.shift = {0, -1}, .lean = 3, .nod = 4, .hand = {-10, 18}, .aim = 86, .leadFoot = {-6, 0},
             .rearFoot = kBrace, .mood = kFierce}},
        {2, {.shift = {0, -1}, .lean = 4, .nod = 5, .hand = {-10, 19}, .aim = 88, .leadFoot = {-6, 0},
             .rearFoot = kBrace, .mood = kFierce}},
        {3, {.shift = {2, -1}, .lean = -3, .hand = {-8, 19}, .aim = 84, .leadFoot = {-6, 0}, .rearFoot = kBrace,
             .wind = 0.7, .mood = kFierce, .flash = 0.9, .spent = true}},
        {4, {.shift = {3, 0}, .lean = -8, .hand = {-8, 18}, .aim = 66, .leadFoot = {-5, 1}, .rearFoot = kBrace,
             .wind = 0.4, .mood = kFierce, .spent = true}},
    },
    .grip = -8,
};

// The kick outlasts the shot: shift goes from -1 to 3 to 6 and lean from 6 to -8 to -16, while the
// front foot slides back from -9 to -3 and lifts to 4. The braced stance therefore belongs before
// the blow here, not on it.
const Style kCannonShot = {
    .rest = {.hand = {-12, 12}, .aim = 70, .leadFoot = {-5, 0}, .rearFoot = {5, 0}},
    .attack = {
        {2, {.shift = {-1, -2}, .lean = 6, .hand = {-13, 15}, .aim = 80, .leadFoot = kLunge, .rearFoot = kBrace,
             .mood = kFierce}},
        {3, {.shift = {3, 0}, .lean = -8, .hand = {-12, 14}, .aim = 76, .leadFoot = {-5, 1}, .rearFoot = {7, 0},
             .wind = 1, .mood = Mood::Hurt, .flash = 1.5}},
        {4, {.shift = {6, 1}, .lean = -16, .hand = {-13, 14}, .aim = 56, .leadFoot = {-3, 4}, .rearFoot = {8, 0},
             .mood = Mood::Hurt, .flash = 0.6}},
    },
    .grip = -10,
};

// Thrown with the off hand.
const Style kToss = {
    .rest = {.hand = {-13, 13}, .aim = 25, .offHand = {12, 13}},
    .attack = {
        {2, {.shift = {2, 0}, .lean = -11, .hand = {-13, 16}, .aim = 30, .offHand = {16, 25}, .letGo = 1,
             .leadFoot = {-5, 2}, .mood = kFierce}},
        {3, {.shift = {-3, -1}, .lean = 13, .hand = {-10, 12}, .aim = 105, .offHand = {-16, 23}, .letGo = 1,
             .leadFoot = kLunge, .rearFoot = kBrace, .wind = 1, .mood = kFierce, .spent = true}},
        {4, {.shift = {-3, -2}, .lean = 15, .hand = {-10, 12}, .aim = 105, .offHand = {-14, 18}, .letGo = 1,
             .leadFoot = kLunge, .rearFoot = kBrace, .wind = 0.6, .mood = kFierce, .spent = true}},
    },
};
// clang-format on

} // namespace assetgen::heroes
