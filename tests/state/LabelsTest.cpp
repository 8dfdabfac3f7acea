#include "state/Labels.h"

namespace game {
namespace {

template <class Shown>
concept takesAFont = requires(Shown& label) {
    label.setFontFile(kThaiFont);
};

template <class Shown>
concept takesASize = requires(Shown& label) {
    label.setFontSize(20.0f);
};

// A TextLabel's font and size follow the language, so that a font or size set by hand would be undone at the next
// change to or from Thai. Only a label in a font of its own takes one.
static_assert(takesAFont<Label> && takesASize<Label>);
static_assert(!takesAFont<TextLabel> && !takesASize<TextLabel>);

} // namespace
} // namespace game
