#pragma once

#include "assetgen/heroes/Styles.h"

namespace assetgen::heroes {

// The actions that every hero has, each as the pose of one frame.

Pose idlePose(const Style& style, int frame);
Pose walkPose(const Style& style, int frame);
Pose attackPose(const Style& style, int frame);
Pose castPose(const Style& style, int frame);
Pose throwPose(const Style& style, int frame);
Pose fallPose(const Style& style, int frame);
Pose flinchPose(const Style& style, int frame);
Pose tiredPose(const Style& style, int frame);

} // namespace assetgen::heroes
