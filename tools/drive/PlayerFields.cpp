/*
 * Writes one number into the player's state by walking a dotted path a step at a time. Structures
 * match the step against the names that forEachField gives, arrays take it as an index or a range,
 * and the walk succeeds where the path ends at a number or flag.
 */
#include "drive/PlayerFields.h"

#include <charconv>
#include <stdexcept>

namespace drive {

namespace {

// False when the path leads nowhere.
template <class Field>
bool assign(Field& field, std::string_view path, double value) {
    // Casting a double beyond the range of int is undefined behaviour, so these fields go through
    // saturate instead.
    if constexpr (std::is_same_v<Field, int>) {
        field = engine::saturate(value);
        return path.empty();
    } else if constexpr (std::is_arithmetic_v<Field>) {
        field = static_cast<Field>(value);
        return path.empty();
    } else if constexpr (requires { field.size(); }) {
        const std::string_view range = takePathStep(path);
        const char* end = range.data() + range.size();
        // A step that does not begin with a number leaves first at the size, which the bounds
        // check below refuses. "0-24" gives 0 and 24, and "7" gives 7 for both ends.
        std::size_t first = field.size();
        const char* dash = std::from_chars(range.data(), end, first).ptr;
        std::size_t last = first;
        if (dash != end && (*dash != '-' || std::from_chars(dash + 1, end, last).ptr != end))
            return false;
        bool found = first <= last && last < field.size();
        for (std::size_t index = first; found && index <= last; ++index)
            found = assign(field[index], path, value);
        return found;
    } else {
        const std::string_view wanted = takePathStep(path);
        bool found = false;
        forEachField(field, [&](std::string_view name, auto& member) {
            if (name == wanted)
                found = assign(member, path, value);
        });
        return found;
    }
}

} // namespace

std::string_view takePathStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    // "dragons.0.hp" yields "dragons" and leaves "0.hp"; the last step has no dot to remove, and
    // leaves the path empty.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

void setPlayerField(std::string_view path, double value) {
    if (!assign(*game::UserData::getInstance(), path, value))
        throw std::runtime_error("the player has no number or flag " + std::string(path));
}

} // namespace drive
