#pragma once

#include "engine/actions/Agenda.h"

namespace engine {

// Knows which running nodes have something to do. Each frame it advances their actions, and then their timers, in the
// order the nodes joined.
class Scheduler {
public:
    void advance(float seconds);

    void enlist(Node& node);
    void discharge(Node& node);

    std::uint32_t frame() const { return frameNumber; }
    TimerId nextTimerId() { return TimerId{++lastTimerId}; }

private:
    // A node knows its own slot, so leaving takes constant time; the gap is closed after the next pass.
    class Roster {
    public:
        explicit Roster(std::uint32_t Node::*slotOfNode) : slot(slotOfNode) {}

        void add(Node& node);
        void remove(Node& node);

        // Calls `work` on every member, and lets go of those for which it returns false.
        template <class Work>
        void pass(Work work);

    private:
        std::vector<Node*> nodes;
        std::uint32_t Node::*slot;
        bool hasGaps = false;
    };

    static std::uint32_t Node::*const kActionSlot;
    static std::uint32_t Node::*const kTimerSlot;

    Roster acting{kActionSlot};
    Roster timing{kTimerSlot};
    std::uint32_t frameNumber = 0;
    std::uint32_t lastTimerId = 0;
};

Scheduler& scheduler();

} // namespace engine
