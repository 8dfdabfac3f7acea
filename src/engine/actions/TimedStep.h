#pragma once

#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

// Frame times and durations are floats, so a sum of frames may fall a hair short of the duration it equals.
inline constexpr double kTimeSlack = 1e-5;

// A step that takes a fixed time. `Change` has begin(node), called when the step's turn comes, and apply(node, done)
// with the share that is done, which is exactly 1 the last time.
template <class Change>
class TimedStep final : public ActionStep {
public:
    TimedStep(float seconds, Change what) : duration(std::max(seconds, 0.0f)), change(std::move(what)) {}

    std::optional<float> advance(const Run& run, float seconds) override {
        if (!begun) {
            begun = true;
            elapsed = 0;
            change.begin(run.node);
        }
        elapsed += seconds;
        if (elapsed + kTimeSlack < duration) {
            const float time = static_cast<float>(elapsed) / duration;
            change.apply(run.node, ease.curve == Ease::Curve::Linear ? time : ease(time));
            return std::nullopt;
        }
        change.apply(run.node, 1.0f);
        begun = false;
        return std::max(static_cast<float>(elapsed - duration), 0.0f);
    }

    void setEase(Ease curve) override { ease = curve; }

private:
    double elapsed = 0;
    float duration;
    Ease ease;
    bool begun = false;
    Change change;
};

template <class Change>
Action timed(float seconds, Change change) {
    return std::make_unique<TimedStep<Change>>(seconds, std::move(change));
}

} // namespace engine
