#pragma once

#include <limits>
#include <span>

namespace game {

// What tests see of the save file's layout, beyond the records that the game reads and writes (SaveRecord.h).

// The least and the most that one word of the save file holds after any play.
struct WordRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    constexpr bool holds(int word) const { return least <= word && word <= most; }
    bool operator==(const WordRange&) const = default;
};

// The range of each checked word, in the order of the file, as the layout in SaveRecord.cpp states them. A word
// outside its range cannot have been written by the game, so the file is damaged or was saved with another key.
std::span<const WordRange> checkedWordRangesForTests();

} // namespace game
