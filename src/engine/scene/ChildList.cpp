/*
 * Children sit in slots in the order added, and each child stores the index of its slot, so
 * removing or reordering one touches a single slot. A removed child leaves a null slot, which a
 * later add may squeeze out. The draw order is a separate list, rebuilt from the filled slots when
 * it is asked for after a change.
 */
#include "engine/scene/ChildList.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {

namespace {

using Entries = std::vector<ChildList::Entry>;

// Both sorts keep equal draw orders in the order given, and neither allocates once it is warm.
void insertionSort(Entries& entries) {
    for (auto next = entries.begin(); next != entries.end(); ++next) {
        // Everything before next is already sorted. The upper bound lies behind equal values, so
        // orders 1, 3, 1 put the last entry between the other two.
        const auto place = std::ranges::upper_bound(entries.begin(), next, next->zOrder, {}, &ChildList::Entry::zOrder);
        std::rotate(place, next, next + 1);
    }
}

// Sorts by one byte per pass, lowest first. Each pass keeps the order of equal digits, which
// preserves the work of the passes before it.
void radixSort(Entries& entries) {
    constexpr unsigned kDigitBits = 8;
    constexpr unsigned kDigitValues = 1U << kDigitBits;
    // Shared by all lists and kept between calls for its capacity, so only one sort may run at a
    // time.
    static Entries spare;
    spare.resize(entries.size());

    const auto extremes = std::ranges::minmax(entries, {}, &ChildList::Entry::zOrder);
    const auto lowest = static_cast<std::uint32_t>(extremes.min.zOrder);
    // Distances from the lowest order handle negative values: -5 to 300 gives a range of 305 and
    // two passes, and equal orders give none. The 64 bits keep a shift by 32 defined.
    const std::uint64_t range = static_cast<std::uint32_t>(extremes.max.zOrder) - lowest;
    for (unsigned shift = 0; range >> shift != 0; shift += kDigitBits) {
        const auto digit = [&](const ChildList::Entry& entry) {
            return ((static_cast<std::uint32_t>(entry.zOrder) - lowest) >> shift) % kDigitValues;
        };
        std::array<std::uint32_t, kDigitValues> starts{};
        for (const auto& entry : entries)
            ++starts[digit(entry)];
        // Turns counts into first positions: counts 3, 0, 2 become 0, 3, 3.
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0U);
        for (const auto& entry : entries)
            spare[starts[digit(entry)]++] = entry;
        std::ranges::copy(spare, entries.begin());
    }
}

} // namespace

void ChildList::add(Handle<Node> child) {
    // Closes up once more than half the slots are empty, such as 6 of 10. The cost is thus spread
    // over the removals that made the gaps.
    if (gaps > size())
        closeGaps();
    child->childSlot = static_cast<std::uint32_t>(slots.size());
    const int zOrder = child->zOrder;
    slots.push_back({std::move(child), zOrder});
    isSorted = false;
}

Handle<Node> ChildList::remove(Node& child) {
    // The slot stays, so the other children's indices remain valid. The returned handle lets the
    // caller keep the child alive while it finishes.
    ++gaps;
    isSorted = false;
    return std::exchange(slots[child.childSlot].node, nullptr);
}

void ChildList::reorder(const Node& child) {
    slots[child.childSlot].zOrder = child.zOrder;
    isSorted = false;
}

std::vector<Handle<Node>> ChildList::snapshot() const {
    std::vector<Handle<Node>> nodes;
    nodes.reserve(size());
    for (const Slot& slot : slots) {
        if (slot.node)
            nodes.push_back(slot.node);
    }
    return nodes;
}

const Entries& ChildList::inDrawOrder() {
    if (std::exchange(isSorted, true))
        return sorted;
    sorted.clear();
    for (const Slot& slot : slots) {
        if (slot.node)
            sorted.push_back({slot.node, slot.zOrder});
    }
    constexpr std::size_t kFewChildren = 48;
    if (sorted.size() <= kFewChildren)
        insertionSort(sorted);
    else
        radixSort(sorted);
    return sorted;
}

void ChildList::closeGaps() {
    std::erase_if(slots, [](const Slot& slot) { return !slot.node; });
    // Erasing moved the later slots forward, so every child needs its new index.
    for (std::uint32_t index = 0; index < slots.size(); ++index)
        slots[index].node->childSlot = index;
    gaps = 0;
}

} // namespace engine
