#pragma once

#include "engine/actions/Action.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class TimerId : std::uint32_t { None };

// The actions and timers of one node. Call-backs may add to it and stop anything in it: what is stopped is only marked,
// and swept away once no call-back is running.
class Agenda {
public:
    using Callback = std::function<void(float)>;

    void addAction(Action action);
    void stopActions();
    int actionCount() const;

    // An interval of 0 means every frame.
    TimerId addTimer(float interval, bool repeats, Callback callback);
    void stopTimer(TimerId id);
    void stopTimers();

    // Both leave alone what was added during this frame.
    void advanceActions(Node& node, float seconds, std::uint32_t frame);
    void advanceTimers(float seconds, std::uint32_t frame);

    // Asks for the lists, and then for the first action's step, ahead of a pass over many scattered nodes.
    void prefetchLists() const {
        __builtin_prefetch(actions.data());
        __builtin_prefetch(timers.data());
    }
    void prefetchFirstStep() const {
        if (!actions.empty())
            __builtin_prefetch(actions.front().action.get());
    }

    bool hasActions() const { return !actions.empty(); }
    bool hasTimers() const { return !timers.empty(); }

private:
    struct RunningAction {
        Action action;
        std::uint32_t addedInFrame;
        bool stopped = false;
    };
    struct Timer {
        Callback callback;
        double elapsed = 0;
        float interval = 0;
        TimerId id = TimerId::None;
        std::uint32_t addedInFrame = 0;
        bool repeats = false;
        bool stopped = false;
    };

    static void advanceTimer(Timer& timer, float seconds);
    void sweepTimers();

    std::vector<RunningAction> actions;
    std::vector<std::unique_ptr<Timer>> timers;
    bool advancingActions = false;
    bool currentActionStopped = false;
    bool sweepDue = false;
    bool advancingTimers = false;
};

} // namespace engine
