#pragma once

#include "assetgen/heroes/Pose.h"

namespace assetgen::heroes {

/// The actions that only one or two classes have.
extern const Keys kRapidFire, kLoadBullet, kLanceCharge, kDashStrike, kKnifeSpin, kHammering, kLeap, kHopBack, kPrayer;

} // namespace assetgen::heroes
