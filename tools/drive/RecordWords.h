#pragma once

#include "state/SaveRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// Each field that the save would write otherwise in the one record than in the other, word by word as encodeRecord
// lays them out, by its path in the dump; or "word N of the save" for a word that no field fills.
std::vector<std::string> differingFields(const game::SaveRecord& one, const game::SaveRecord& other);

// The value at such a path; nothing for a word that no field fills.
std::optional<double> valueAt(game::SaveRecord record, std::string_view path);

} // namespace drive
