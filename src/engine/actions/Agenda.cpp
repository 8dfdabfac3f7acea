/*
 * Keeps one node's actions and timers and moves them on by a frame's time. Each entry carries the
 * number of the frame it was added in, and a pass skips entries that bear its own number. Stopping
 * something during a pass marks it, and the end of the pass erases it; outside a pass it is erased
 * at once.
 */
#include "engine/actions/Agenda.h"

#include "engine/actions/Scheduler.h"
#include "engine/actions/TimedStep.h"

#include <utility>

namespace engine {

void Agenda::addAction(Action action) {
    actions.push_back({std::move(action), scheduler().frame()});
}

void Agenda::stopActions() {
    if (!advancingActions) {
        actions.clear();
        return;
    }
    // The running step holds a reference to this flag, so a sequence sees at once that it was
    // stopped. Actions added after this call are not marked and run on.
    currentActionStopped = true;
    for (RunningAction& running : actions)
        running.stopped = true;
    sweepDue = true;
}

// Leaves out actions that are stopped but not yet swept, so a call-back gets the right count just
// after stopping them.
int Agenda::actionCount() const {
    return static_cast<int>(std::ranges::count(actions, false, &RunningAction::stopped));
}

void Agenda::advanceActions(Node& node, float seconds, std::uint32_t frame) {
    advancingActions = true;
    // By index, since a call-back may make the list grow.
    for (std::size_t i = 0, count = actions.size(); i < count; ++i) {
        if (actions[i].stopped || actions[i].addedInFrame == frame)
            continue;
        currentActionStopped = false;
        // A call-back may move the list's storage, so the entry is looked up again afterwards. The
        // step itself lives on the heap and stays put.
        if (actions[i].action->advance({node, currentActionStopped}, seconds))
            actions[i].stopped = sweepDue = true;
    }
    advancingActions = false;
    if (std::exchange(sweepDue, false))
        std::erase_if(actions, [](const RunningAction& running) { return running.stopped; });
}

TimerId Agenda::addTimer(float interval, bool repeats, Callback callback) {
    const TimerId id = scheduler().nextTimerId();
    // Timers are held by pointer because advanceTimer keeps a reference to one while its call-back
    // may add others.
    timers.push_back(std::make_unique<Timer>(Timer{.callback = std::move(callback),
                                                   .interval = interval,
                                                   .id = id,
                                                   .addedInFrame = scheduler().frame(),
                                                   .repeats = repeats}));
    return id;
}

void Agenda::stopTimer(TimerId id) {
    for (const auto& timer : timers)
        timer->stopped = timer->stopped || timer->id == id;
    sweepTimers();
}

void Agenda::stopTimers() {
    for (const auto& timer : timers)
        timer->stopped = true;
    sweepTimers();
}

void Agenda::advanceTimers(float seconds, std::uint32_t frame) {
    advancingTimers = true;
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        if (!timers[i]->stopped && timers[i]->addedInFrame != frame)
            advanceTimer(*timers[i], seconds);
    }
    advancingTimers = false;
    sweepTimers();
}

void Agenda::advanceTimer(Timer& timer, float seconds) {
    if (timer.interval <= 0) {
        timer.stopped = !timer.repeats;
        timer.callback(seconds);
        return;
    }
    // A long frame is caught up call by call: at an interval of 0.5 with 0.3 elapsed, a frame of
    // 0.9 makes 1.2, which gives two calls and leaves 0.2.
    timer.elapsed += seconds;
    while (!timer.stopped && timer.elapsed + kTimeSlack >= timer.interval) {
        timer.elapsed -= timer.interval;
        // Marked before the call-back, so that a one-shot timer leaves the loop after one call
        // however much time is left.
        timer.stopped = !timer.repeats;
        timer.callback(timer.interval);
    }
}

void Agenda::sweepTimers() {
    if (!advancingTimers)
        std::erase_if(timers, [](const auto& timer) { return timer->stopped; });
}

} // namespace engine
