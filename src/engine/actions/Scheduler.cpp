/*
 * Keeps two lists of nodes, one for those with actions and one for those with timers, and walks
 * both each frame. A node stores its index in each list, so it can leave without a search. Leaving
 * blanks the entry, and the end of a pass closes the gaps, so indices hold still while call-backs
 * run.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

// Defined here because the header knows Node by name only, and a pointer to a member needs the
// whole class.
std::uint32_t Node::*const Scheduler::kActionSlot = &Node::actionSlot;
std::uint32_t Node::*const Scheduler::kTimerSlot = &Node::timerSlot;

void Scheduler::Roster::add(Node& node) {
    // A node already on the list stays where it is, so enlist may be called again after each
    // addition.
    if (node.*slot != Node::kNowhere)
        return;
    node.*slot = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(&node);
}

void Scheduler::Roster::remove(Node& node) {
    if (node.*slot == Node::kNowhere)
        return;
    nodes[std::exchange(node.*slot, Node::kNowhere)] = nullptr;
    hasGaps = true;
}

template <class Work>
void Scheduler::Roster::pass(Work work) {
    // A crowded board's nodes lie scattered, so each link from a node to its steps is asked for a few nodes ahead.
    constexpr std::size_t kNodesAhead = 12;
    constexpr std::size_t kListsAhead = 8;
    constexpr std::size_t kStepsAhead = 4;
    // Gives null past the end as well as for a gap, so one test covers both.
    const auto ahead = [&](std::size_t index) { return index < nodes.size() ? nodes[index] : nullptr; };
    // The count is fixed at the start: nodes that join during the pass go behind it and wait for
    // the next frame.
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        if (const Node* node = ahead(i + kNodesAhead)) {
            __builtin_prefetch(node);
            __builtin_prefetch(&node->agenda);
        }
        if (const Node* node = ahead(i + kListsAhead))
            node->agenda.prefetchLists();
        if (const Node* node = ahead(i + kStepsAhead))
            node->agenda.prefetchFirstStep();
        // The handle keeps a node alive through a call-back that removes it.
        const Handle<Node> node = nodes[i];
        // The work may already have taken the node off the list; remove then does nothing.
        if (node && !work(*node))
            remove(*node);
    }
    if (!std::exchange(hasGaps, false))
        return;
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i])
            continue;
        // Moves members down in order and tells each its new slot: of A, gap, C, the last goes
        // from 2 to 1.
        if (kept != i)
            (nodes[kept] = nodes[i])->*slot = kept;
        ++kept;
    }
    nodes.resize(kept);
}

void Scheduler::advance(float seconds) {
    // Counted up before both passes, so whatever a call-back adds bears this frame's number and
    // waits for the next frame. That includes a timer added by an action.
    ++frameNumber;
    acting.pass([&](Node& node) {
        node.agenda.advanceActions(node, seconds, frameNumber);
        return node.agenda.hasActions();
    });
    timing.pass([&](Node& node) {
        node.agenda.advanceTimers(seconds, frameNumber);
        return node.agenda.hasTimers();
    });
}

void Scheduler::enlist(Node& node) {
    if (node.agenda.hasActions())
        acting.add(node);
    if (node.agenda.hasTimers())
        timing.add(node);
}

void Scheduler::discharge(Node& node) {
    acting.remove(node);
    timing.remove(node);
}

} // namespace engine
