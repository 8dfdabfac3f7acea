#pragma once

namespace engine {

enum class LineBreak { Never, IfNeeded, Fine };

// Whether a line may end between two characters.
LineBreak lineBreakBetween(char32_t before, char32_t after);

// Blanks at the end of a line take no room.
bool isBlank(char32_t character);

} // namespace engine
