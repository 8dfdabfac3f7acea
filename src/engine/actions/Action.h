#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

// Maps the share of an action's time that has passed to the share of its change that is done.
struct Ease {
    enum class Curve { Linear, Power, ExponentialInOut };

    Curve curve = Curve::Linear;
    float exponent = 1;

    float operator()(float time) const;
};

// Something that happens to a node over time. Actions.h makes them and Node::runAction starts them.
class ActionStep {
public:
    // What a step may ask about the run it is part of.
    struct Run {
        Node& node;
        const bool& stopped; // A call-back has stopped this very run.
    };

    virtual ~ActionStep() = default;

    // Uses up to `seconds`. Returns what is left of them when the step has ended, and nothing while it goes on. A step
    // that has ended starts afresh when it is advanced again.
    virtual std::optional<float> advance(const Run& run, float seconds) = 0;

    virtual bool isInstant() const { return false; }
    virtual void setEase(Ease /*ease*/) {}
};

using Action = std::unique_ptr<ActionStep>;

} // namespace engine
