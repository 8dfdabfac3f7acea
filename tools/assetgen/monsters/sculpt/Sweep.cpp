/*
 * Turns beads into a smooth run of rings in two passes: the first places centres and radii on a
 * curve through the beads, the second takes each ring's directions from its neighbours' centres.
 * Fewer than two beads give no rings.
 */
#include "assetgen/monsters/sculpt/Sweep.h"

#include <algorithm>

namespace assetgen::monsters {

std::vector<Ring> sweep(const Spine& spine) {
    // The count is fixed, so that bands and spikes stay put while the limb stretches.
    const int steps = spine.size() == 2 ? 2 : 6;
    const int last = static_cast<int>(spine.size()) - 1;
    std::vector<Ring> rings;
    for (int i = 0; i < last; ++i) {
        const Bead a = spine[std::max(i - 1, 0)], b = spine[i], c = spine[i + 1], d = spine[std::min(i + 2, last)];
        for (int step = 0; step < steps + (i + 1 == last ? 1 : 0); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            rings.push_back({.centre = curveBetween(a.place, b.place, c.place, d.place, t),
                             .along{},
                             .side{},
                             .back{},
                             .radius = std::max(curveBetween(a.radius, b.radius, c.radius, d.radius, t), 0.f)});
        }
    }
    // The start is a little off the x axis, so that a limb running straight along x still leaves
    // something after the projection below. Carrying the side from ring to ring keeps the limb
    // from twisting.
    Vec3 side{1, 0.001f, 0.002f};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        Ring& ring = rings[i];
        ring.along = unit(rings[std::min(i + 1, rings.size() - 1)].centre - rings[i == 0 ? 0 : i - 1].centre);
        ring.side = side = unit(side - ring.along * dot(side, ring.along));
        ring.back = cross(side, ring.along);
    }
    return rings;
}

} // namespace assetgen::monsters
