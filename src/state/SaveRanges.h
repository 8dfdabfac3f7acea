#pragma once

#include "state/Game.h"

#include <cstddef>
#include <limits>
#include <span>

namespace game {

// The least and the most that one word of the save file holds after any play.
struct WordRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    constexpr bool holds(int word) const { return least <= word && word <= most; }
    bool operator==(const WordRange&) const = default;
};

// Every save holds this many words at least. Those laid out after them read as 0 in a file that ends before them, as
// in one saved before they were; the reserved words after all of them, and the trailer, are not checked.
inline constexpr std::size_t kLeastRecordWords = 371;

// The range of each checked word, in the order of the file, as the layout in SaveRecord.cpp states them. A word
// outside its range cannot have been written by the game, so the file is damaged or was saved with another key.
std::span<const WordRange> savedWordRanges();

} // namespace game
