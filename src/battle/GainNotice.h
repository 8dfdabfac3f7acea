#pragma once

#include "engine/scene/Layout.h"
#include "state/Game.h"

namespace game {

// The away reward outlines its line and sets it a size smaller in Thai; a reward box does neither.
enum class NoticeText { Plain, Outlined };

// An icon and a line of text that grow from the placement's scale, stand for a second, and float away.
void showGainNotice(Node& parent, std::string_view icon, std::string_view line, const Placement& placement,
                    NoticeText text);

} // namespace game
