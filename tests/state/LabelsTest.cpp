#include "state/Labels.h"
#include "support/GameTest.h"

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

using LabelsTest = support::GameTest;

// As a window's labels do while it slides out after a change of language: the size of the language now in force would
// not suit the font that the label kept.
TEST_F(LabelsTest, OneThatKeepsItsFontKeepsItsSizeThroughANewTextSize) {
    data().localType = kThai;
    const Handle<TextLabel> kept = make<TextLabel>("x", 20.0f, 18.0f);
    kept->keepFont();
    data().localType = kEnglish;
    kept->setTextSize(14, 13);
    kept->followLanguage();
    EXPECT_EQ(kept->getFontFile(), kThaiFont);
    EXPECT_EQ(kept->getFontSize(), 18);
}

} // namespace
} // namespace game
