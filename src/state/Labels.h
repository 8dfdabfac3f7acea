#pragma once

#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "state/Game.h"

namespace game {

inline constexpr std::string_view kTextFont = "fonts/NotoSansCJKkr-Regular.otf";
inline constexpr std::string_view kThaiFont = "fonts/Loma.ttf";
inline constexpr std::string_view kNumberFont = "fonts/TrebuchetMSBoldItalic.ttf";

inline constexpr TextShadow kSoftShadow{{1, -1}, 2};
inline constexpr TextShadow kHardShadow{{2, -2}, 0};
inline constexpr TextShadow kNoShadow{};

// Points kNumberFont at the freely licensed font that is shipped in its place. Called once for each engine.
void addFontAliases();

// A label in the font of the language. It keeps its size in both fonts, so that after a change of language it can take
// the font and size that it would have had if it had been made in the new language.
class TextLabel : public Label {
public:
    // `thaiSize` is the size in the Thai font, which runs larger.
    TextLabel(std::string_view initialText, float size, float thaiSize);

    // Sets its size in both fonts and takes the current language's, unless it keeps its font.
    void setTextSize(float size, float thaiSize);

    // Takes the current language's font and size, unless it keeps its font.
    void followLanguage();

    // From now on, keeps the font and size it has through any change of language or of its text size.
    void keepFont() { keepsFont = true; }

private:
    // Its font and size are the language's: set by hand, they would be undone at the next change to or from Thai.
    using Label::setFontFile;
    using Label::setFontSize;

    float sizeInText;
    float sizeInThai;
    bool keepsFont = false;
};

// Gives every TextLabel at or below `root` the current language's font and size, but those that keep theirs.
void followLanguage(Node& root);

// Has every TextLabel at or below `root` keep its font and size from now on.
void keepFonts(Node& root);

constexpr TextBox centredIn(Size area) {
    return {area, Align::Centre, VerticalAlign::Centre};
}

struct LabelStyle {
    float size = 0;
    float thaiSize = 0; // The same as `size`, unless given. Only a TextLabel has it.
    TextBox box = {};
    Vec2 anchor = kCentre;
    Vec2 at = {};
    int z = 0;
    Color3B color = kWhite;
    int opacity = kOpaque;
    TextShadow shadow = kSoftShadow;
    float outline = 0;
    bool visible = true;
    int tag = -1;
};

// A label in the language's font.
Handle<TextLabel> makeLabel(std::string_view text, const LabelStyle& style);
TextLabel* addLabel(Node& parent, std::string_view text, const LabelStyle& style);

// A label in a font of its own, which no change of language touches.
Label* addLabel(Node& parent, std::string_view text, std::string_view font, const LabelStyle& style);

// A whole number in the game's bold digit map.
Handle<CharMapLabel> makeDigits(int number);

} // namespace game
