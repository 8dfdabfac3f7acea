#pragma once

#include "assetgen/heroes/Pose.h"

namespace assetgen::heroes {

/// A way of holding a weapon and striking with it. Every blow lands on the fourth frame.
struct Style {
    Pose rest;
    Keys attack;
    /// Where the off hand holds the weapon, measured along it from the leading hand; 0 leaves that hand free.
    double grip = 0;
    /// How much further back the off hand goes at full power.
    double draw = 0;
};

extern const Style kCut, kHeavyCut, kQuickSlash, kStab, kGreatSwing, kGroundStrike, kThrust, kPunch;
extern const Style kStaffBlow, kStaffCast, kBowShot, kGunShot, kCannonShot, kToss;

} // namespace assetgen::heroes
