/*
 * Turns a short list of key poses into the pose for one frame of an action, with rest standing in
 * just before the first frame and just after the last.
 */
#include "assetgen/heroes/Pose.h"

namespace assetgen::heroes {
namespace {

Pose blended(const Pose& from, const Pose& to, double t) {
    Pose pose = {.mood = t < 0.5 ? from.mood : to.mood};
    for (Vec Pose::*point : {&Pose::shift, &Pose::hand, &Pose::offHand, &Pose::leadFoot, &Pose::rearFoot})
        pose.*point = mix(from.*point, to.*point, t);
    for (double Pose::*amount :
         {&Pose::lean, &Pose::nod, &Pose::aim, &Pose::letGo, &Pose::fall, &Pose::wind, &Pose::power})
        pose.*amount = mix(from.*amount, to.*amount, t);
    return pose;
}

} // namespace

Pose poseAt(const Keys& keys, const Pose& rest, int frame) {
    Key before = {-1, rest};
    Key after = {kActionFrames, rest};
    for (const Key& key : keys) {
        if (key.frame <= frame)
            before = key;
        else if (key.frame < after.frame)
            after = key;
    }
    // A frame with a key takes it whole, since blending would drop the smear, flash, rush, spent
    // and spin fields. With keys on 1 and 3, frame 0 lies halfway from rest and frame 2 halfway
    // between the keys.
    Pose pose = before.frame == frame ? before.pose
                                      : blended(before.pose, after.pose, smoothstep(before.frame, after.frame, frame));
    pose.phase = static_cast<double>(frame) / kActionFrames;
    return pose;
}

} // namespace assetgen::heroes
