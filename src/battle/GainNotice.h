#pragma once

#include "engine/scene/Layout.h"
#include "state/Game.h"

namespace game {

// An icon and a line of text that grow from the placement's scale, stand for a second, and float away.
void showGainNotice(Node& parent, std::string_view icon, std::string_view line, const Placement& placement);

} // namespace game
