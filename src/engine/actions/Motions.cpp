#include "engine/actions/Actions.h"
#include "engine/actions/TimedStep.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

enum class Aim { Place, Offset };

// Moves a node by the change in its own offset only, which is what lets motions add up. `Path` gives the offset for a
// share of the way, from the start and the whole offset.
template <class Path>
struct Motion {
    Aim aim;
    Vec2 goal;
    Path path;
    Vec2 start = {};
    Vec2 applied = {};

    void begin(Node& node) {
        applied = {};
        start = {};
        if (aim == Aim::Place) {
            start = node.getPosition();
            // Drops what rounding has left over from earlier motions, so that this one ends on the spot.
            node.setPosition(start);
        }
    }

    void apply(Node& node, float done) {
        if (done >= 1) {
            node.shift(double{goal.x} - start.x - applied.x, double{goal.y} - start.y - applied.y);
            return;
        }
        const Vec2 offset = path(start, goal - start, done);
        node.shift(double{offset.x} - applied.x, double{offset.y} - applied.y);
        applied = offset;
    }
};

template <class Path>
Action motion(float seconds, Aim aim, Vec2 goal, Path path) {
    return timed(seconds, Motion<Path>{aim, goal, path});
}

Action straight(float seconds, Aim aim, Vec2 goal) {
    return motion(seconds, aim, goal, [](Vec2, Vec2 whole, float done) { return whole * done; });
}

Action arc(float seconds, Aim aim, Vec2 goal, float height) {
    return motion(seconds, aim, goal, [height](Vec2, Vec2 whole, float done) {
        return whole * done + Vec2{0, height * 4 * done * (1 - done)};
    });
}

} // namespace

Action moveTo(float seconds, Vec2 place) {
    return straight(seconds, Aim::Place, place);
}

Action moveBy(float seconds, Vec2 offset) {
    return straight(seconds, Aim::Offset, offset);
}

Action jumpTo(float seconds, Vec2 place, float height) {
    return arc(seconds, Aim::Place, place, height);
}

Action jumpBy(float seconds, Vec2 offset, float height) {
    return arc(seconds, Aim::Offset, offset, height);
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 place) {
    return motion(seconds, Aim::Place, place, [control1, control2](Vec2 start, Vec2 whole, float done) {
        const float left = 1 - done;
        return (control1 - start) * (3 * done * left * left) + (control2 - start) * (3 * done * done * left) +
               whole * (done * done * done);
    });
}

} // namespace engine
