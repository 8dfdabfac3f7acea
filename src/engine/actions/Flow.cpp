/*
 * Builds the steps that control order and time: instant deeds, waits, sequences, parallel groups
 * and repeats. Each step is given the seconds it may use and returns what it leaves, and its
 * parent passes that on, so no time is lost where one step ends and the next begins. Groups and
 * repeats own their members and keep their progress between frames. On ending they reset it, which
 * lets an enclosing repeat run them again.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/TimedStep.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Changes nothing; the TimedStep around it does the waiting.
struct Waiting {
    void begin(const Node& /*node*/) const {}
    void apply(const Node& /*node*/, float /*done*/) const {}
};

template <class Deed>
class Instant final : public ActionStep {
public:
    explicit Instant(Deed what) : deed(std::move(what)) {}

    std::optional<float> advance(const Run& run, float seconds) override {
        deed(run.node);
        // Hands back all the time, so the next step starts within the same frame.
        return seconds;
    }
    bool isInstant() const override { return true; }

private:
    Deed deed;
};

template <class Deed>
Action instant(Deed deed) {
    return std::make_unique<Instant<Deed>>(std::move(deed));
}

// A stopped run goes on through its instant steps and ends before the next timed one.
std::optional<float> advanceUnlessStopped(ActionStep& step, const ActionStep::Run& run, float seconds) {
    if (run.stopped && !step.isInstant())
        return std::nullopt;
    return step.advance(run, seconds);
}

class Group : public ActionStep {
public:
    explicit Group(std::vector<Action> members) : steps(std::move(members)) {}

    // A group counts as instant only if all its members are, and an empty one does too. After a
    // stop, such a group still runs as a whole.
    bool isInstant() const override {
        return std::ranges::all_of(steps, [](const Action& step) { return step->isInstant(); });
    }
    // Each member is eased over its own duration; the group as a whole has no curve.
    void setEase(Ease ease) override {
        for (const Action& step : steps)
            step->setEase(ease);
    }

protected:
    std::vector<Action> steps;
};

class Sequence final : public Group {
public:
    using Group::Group;

    std::optional<float> advance(const Run& run, float seconds) override {
        for (; current < steps.size(); ++current) {
            // With 0.4 seconds for delays of 0.3 and 0.5, the first leaves 0.1, the second uses
            // that up and goes on, and `current` stays at 1 for the next frame.
            const std::optional<float> left = advanceUnlessStopped(*steps[current], run, seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
        }
        current = 0;
        return seconds;
    }

private:
    std::size_t current = 0;
};

class Together final : public Group {
public:
    using Group::Group;

    std::optional<float> advance(const Run& run, float seconds) override {
        // Adds false flags at the start of a run; later in the run the size already fits and the
        // flags are kept.
        ended.resize(steps.size());
        float leastLeft = seconds;
        bool allEnded = true;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A step that has ended would start afresh if it were advanced again, so it must sit
            // out until the others are done.
            if (ended[i])
                continue;
            const std::optional<float> left = advanceUnlessStopped(*steps[i], run, seconds);
            ended[i] = left.has_value();
            allEnded = allEnded && left.has_value();
            // The longest strand decides what is left: 1 second for strands of 0.2 and 0.5 leaves
            // 0.8 and 0.5, so 0.5 is returned.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (!allEnded)
            return std::nullopt;
        ended.clear();
        return leastLeft;
    }

private:
    std::vector<bool> ended;
};

class Repeat final : public ActionStep {
public:
    // Without a count it never ends.
    Repeat(Action body, std::optional<int> count) : step(std::move(body)), times(count) {}

    std::optional<float> advance(const Run& run, float seconds) override {
        // The first round of a call may be finishing one begun in an earlier frame, so only later
        // rounds count as fresh. A count of 0 or less ends at once and hands back all the time.
        for (bool freshRound = false; !times || rounds < *times; freshRound = true) {
            const std::optional<float> left = run.stopped ? std::nullopt : step->advance(run, seconds);
            if (!left)
                return std::nullopt;
            if (times)
                ++rounds;
            else if (freshRound && *left >= seconds)
                return std::nullopt; // Endless rounds that take no time would hang the frame.
            // Several rounds may fit in one frame: 1.2 seconds for three delays of 0.5 finish two
            // rounds and put 0.2 into the third.
            seconds = *left;
        }
        rounds = 0;
        return seconds;
    }
    void setEase(Ease ease) override { step->setEase(ease); }

private:
    Action step;
    std::optional<int> times;
    int rounds = 0;
};

} // namespace

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action delay(float seconds) {
    return timed(seconds, Waiting{});
}

Action repeat(Action action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

Action forever(Action action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

Action sequenceOf(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action togetherOf(std::vector<Action> strands) {
    return std::make_unique<Together>(std::move(strands));
}

} // namespace engine
