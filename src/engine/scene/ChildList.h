#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Node;

// The children of a node. A battle board has thousands, which come, go and change their draw order every frame, so each
// of those takes constant time and the sorting waits until someone asks for the order.
class ChildList {
public:
    void add(Handle<Node> child);
    Handle<Node> remove(Node& child);
    void reorder(const Node& child);

    std::size_t size() const { return slots.size() - gaps; }

    // In the order added. A copy, which stays good whatever happens to the children meanwhile.
    std::vector<Handle<Node>> snapshot() const;

    struct Entry {
        Node* node;
        int zOrder;
    };

    // By draw order, then in the order added. Good until the children change.
    const std::vector<Entry>& inDrawOrder();

private:
    struct Slot {
        Handle<Node> node; // Null where a child has left.
        int zOrder;
    };

    void closeGaps();

    std::vector<Slot> slots;
    std::vector<Entry> sorted;
    std::size_t gaps = 0;
    bool isSorted = true;
};

} // namespace engine
