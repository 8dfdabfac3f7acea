#pragma once

#include <set>
#include <string>

namespace drive {

class Session;

// Adds the names of what is in view now: the scene, the tab, windows and panels.
void noteSights(const Session& session, std::set<std::string>& sights);

} // namespace drive
