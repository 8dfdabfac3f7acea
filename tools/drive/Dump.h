#pragma once

#include <string>
#include <string_view>

namespace drive {

class Session;

// The state of the game as one line of JSON. README.md describes it.
std::string dump(Session& session);

// One value of the dump, by a path such as "player.unitLevel.26" or "enemies.count": a string as it stands, anything
// else as JSON, and "null" where the path leads nowhere. Throws std::runtime_error when its first part is unknown.
std::string lookUp(Session& session, std::string_view path);

} // namespace drive
