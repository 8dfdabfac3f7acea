#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

// The vocabulary of actions. Durations are in seconds and may be 0. A step reads the node's state when its turn comes,
// not when it is made.
namespace engine {

class Animation;

// Instant steps. Those that directly follow a step which stopped the action, or removed its node, still run.
Action call(std::function<void()> callback);
Action removeSelf();

Action delay(float seconds);

// Motions that run at once add up, so stop the old one first where a new one is meant to replace it.
Action moveTo(float seconds, Vec2 place);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 place, float height);
Action jumpBy(float seconds, Vec2 offset, float height);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 place);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateTo(float seconds, float degrees); // The short way round.
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color3B color);

// For sprites. Shows the frames once and leaves the last; the delay is the animation's own at this moment, or the one
// given.
Action animate(Handle<Animation> animation);
Action animate(Handle<Animation> animation, float frameDelay);

Action easeIn(Action action, float rate);  // t ^ rate
Action easeOut(Action action, float rate); // t ^ (1 / rate)
Action easeExponentialInOut(Action action);

Action repeat(Action action, int times);
Action forever(Action action);
Action sequenceOf(std::vector<Action> steps);
Action togetherOf(std::vector<Action> strands);

template <std::same_as<Action>... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequenceOf(actionList(std::move(steps)...));
}

// Ends when the longest strand has.
template <std::same_as<Action>... Actions>
Action together(Actions... strands) {
    return togetherOf(actionList(std::move(strands)...));
}

} // namespace engine
