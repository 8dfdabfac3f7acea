/*
 * Gives actions their easing curves and works out the curves' values. An action holds one ease, so
 * the outermost of several nested calls wins.
 */
#include "engine/actions/Actions.h"

namespace engine {

namespace {

Action eased(Action action, Ease ease) {
    action->setEase(ease);
    return action;
}

} // namespace

float Ease::operator()(float time) const {
    switch (curve) {
    case Curve::Linear: break;
    case Curve::Power: return std::pow(time, exponent);
    case Curve::ExponentialInOut: {
        // At 0.25 this is 0.5 * 2^-5, about 0.016, and the second half mirrors it: 0.75 gives
        // about 0.984.
        const float half = 0.5f * std::exp2(-20 * std::abs(time - 0.5f));
        return time < 0.5f ? half : 1 - half;
    }
    }
    return time;
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), {Ease::Curve::Power, rate});
}

Action easeOut(Action action, float rate) {
    return eased(std::move(action), {Ease::Curve::Power, 1 / rate});
}

Action easeExponentialInOut(Action action) {
    return eased(std::move(action), {Ease::Curve::ExponentialInOut});
}

} // namespace engine
