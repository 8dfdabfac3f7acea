/*
 * Poses a creature on a relief, then either inks the relief into an image or, with a gauge of no
 * size, only reads how far the creature reached. Both ways go through pose(), so what is measured
 * has the same tilt and turn as what is drawn.
 */
#include "assetgen/monsters/Figure.h"

#include "assetgen/monsters/sculpt/Inking.h"

namespace assetgen::monsters {
namespace {

constexpr float kLookDown = 15;
// Back views turn a little less to the side, so that no face shows in them.
constexpr float kBackYawShare = 0.85f;

void pose(Relief& relief, const Sculptor& sculpt, const Framing& framing, Moment moment) {
    const Joint origin =
        Joint(relief, moment).at(static_cast<float>(framing.origin.x), static_cast<float>(framing.origin.y), 0);
    // With a yaw of 30, a front view turns by -30 and a back view by 0.85 * 30 - 180 = -154.5.
    sculpt(origin.pitch(kLookDown)
               .turn(moment.fromBehind ? kBackYawShare * framing.yaw - 180 : -framing.yaw)
               .scaled(framing.scale));
}

} // namespace

Image drawFigure(const Sculptor& sculpt, const Framing& framing, Moment moment) {
    Relief relief(framing.size.width, framing.size.height);
    pose(relief, sculpt, framing, moment);
    return ink(relief);
}

Extent reachOf(const Sculptor& sculpt, float yaw) {
    Relief gauge(0, 0);
    for (const bool fromBehind : {false, true})
        for (const bool walking : {false, true})
            for (int frame = 0; frame < kFramesPerLoop; ++frame)
                pose(gauge, sculpt, {.yaw = yaw}, {static_cast<float>(frame) / kFramesPerLoop, walking, fromBehind});
    return gauge.extent();
}

} // namespace assetgen::monsters
