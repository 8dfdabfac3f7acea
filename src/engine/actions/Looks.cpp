/*
 * Supplies the changes of scale, rotation, opacity, colour and sprite frame that a TimedStep
 * drives. Each change notes the node's state in begin and works out the value from there in apply,
 * so rounding does not build up from frame to frame. They set whole values and do not add to what
 * is there. Two that change the same property at once therefore overwrite each other, unlike
 * motions.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/TimedStep.h"
#include "engine/assets/Animation.h"
#include "engine/core/Saturate.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Returns the goal itself at the end, since from + (to - from) may be off by a rounding error.
float between(float from, float to, float done) {
    return done >= 1 ? to : from + (to - from) * done;
}

std::uint8_t byteBetween(int from, int to, float done) {
    // The added half rounds to the nearest whole number: from 10 to 20 at 0.37 is 13.7, which
    // becomes 14.2 and then 14.
    return saturate<std::uint8_t>(between(static_cast<float>(from), static_cast<float>(to), done) + 0.5f);
}

struct Scaling {
    Vec2 goal;
    bool relative = false;
    Vec2 from = {};
    Vec2 to = {};

    void begin(const Node& node) {
        from = {node.getScaleX(), node.getScaleY()};
        // A relative goal is a factor on the scale found at the start: 2 on a scale of 1.5 ends at
        // 3. Repeating it multiplies again.
        to = relative ? Vec2{from.x * goal.x, from.y * goal.y} : goal;
    }
    void apply(Node& node, float done) const {
        node.setScale(between(from.x, to.x, done), between(from.y, to.y, done));
    }
};

struct Turning {
    float goal;
    bool relative = false;
    float from = 0;
    float turn = 0;

    void begin(const Node& node) {
        // Whole turns are dropped, or a node that spins for hours would lose its precision.
        from = std::fmod(node.getRotation(), 360.0f);
        // The remainder lies between -180 and 180, which gives the short way: from 350 to 10 the
        // difference of -340 becomes 20. The node then ends at 370, which looks the same as 10.
        turn = relative ? goal : std::remainder(goal - from, 360.0f);
    }
    void apply(Node& node, float done) const { node.setRotation(from + turn * done); }
};

struct Fading {
    int to;
    int from = 0;

    void begin(const Node& node) { from = node.getOpacity(); }
    void apply(Node& node, float done) const { node.setOpacity(byteBetween(from, to, done)); }
};

struct Tinting {
    Color3B to;
    Color3B from = {};

    void begin(const Node& node) { from = node.getColor(); }
    void apply(Node& node, float done) const {
        node.setColor(
            {byteBetween(from.r, to.r, done), byteBetween(from.g, to.g, done), byteBetween(from.b, to.b, done)});
    }
};

struct Animating {
    Handle<Animation> animation;
    int frameCount;
    int shown = -1;
    Sprite* sprite = nullptr;

    void begin(Node& node) {
        // Forgets the last frame shown, so that a repeat sets its first frame again even if
        // something else changed the picture in between.
        shown = -1;
        // The cast is done once, as a step stays with one node. On a node that is no sprite the
        // pointer stays null, and the action just takes its time.
        if (!sprite)
            sprite = dynamic_cast<Sprite*>(&node);
    }
    void apply(Node& /*node*/, float done) {
        // Of 4 frames, 0.6 of the time gives 2.4 and so frame 2. The end gives 4, which is cut to
        // 3, the last index. Without frames this is -1, which equals `shown`, so nothing is looked
        // up.
        const int due = std::min(saturate(done * static_cast<float>(frameCount)), frameCount - 1);
        if (due != shown && sprite) {
            shown = due;
            sprite->setSpriteFrame(animation->frames[due]);
        }
    }
};

} // namespace

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, Scaling{.goal = {scaleX, scaleY}});
}

Action scaleBy(float seconds, float factor) {
    return timed(seconds, Scaling{.goal = {factor, factor}, .relative = true});
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, Turning{.goal = degrees});
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, Turning{.goal = degrees, .relative = true});
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, Fading{opacity});
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color3B color) {
    return timed(seconds, Tinting{color});
}

Action animate(Handle<Animation> animation) {
    // Read before the handle is moved away in the call below.
    const float frameDelay = animation->delay;
    return animate(std::move(animation), frameDelay);
}

Action animate(Handle<Animation> animation, float frameDelay) {
    // The count is taken before the move too. It also sets the duration: 8 frames at 0.1 seconds
    // take 0.8.
    const auto frameCount = static_cast<int>(animation->frames.size());
    return timed(frameDelay * static_cast<float>(frameCount), Animating{std::move(animation), frameCount});
}

} // namespace engine
