#pragma once

#include <limits>

namespace game {

// The least and the most that one word of the save file holds after any play.
struct WordRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    constexpr bool holds(int word) const { return least <= word && word <= most; }
    bool operator==(const WordRange&) const = default;
};

} // namespace game
