#pragma once

#include "state/Game.h"

#include <array>
#include <cstddef>
#include <limits>

namespace game {

// The least and the most that one word of the save file holds after any play.
struct WordRange {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    constexpr bool holds(int word) const { return least <= word && word <= most; }
    bool operator==(const WordRange&) const = default;
};

// The words up to the reserved ones. Those and the trailer after them are not checked, so a file of this many words
// is a whole record.
inline constexpr std::size_t kCheckedWords = 371;

// A word outside its range cannot have been written by the game, so the file is damaged or was saved with another key.
const std::array<WordRange, kCheckedWords>& savedWordRanges();

} // namespace game
