#pragma once

namespace engine {}

// Every room of the game lives in this namespace and speaks the engine's vocabulary without a prefix.
namespace game {
using namespace engine;
} // namespace game
