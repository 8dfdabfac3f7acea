#pragma once

#include "state/WordRange.h"

#include <span>

namespace game {

// The range of each checked word of the save file, in the order of the file, as the layout in SaveRecord.cpp states
// them. A word outside its range cannot have been written by the game, so the file is damaged or was saved with
// another key.
std::span<const WordRange> checkedWordRangesForTests();

} // namespace game
