#pragma once

#include "engine/Application.h"

#include <memory>

namespace game {

// The one way into the game. A host calls it once its engine exists, and keeps the result until the process ends.
std::unique_ptr<engine::Application> createApplication();

} // namespace game
