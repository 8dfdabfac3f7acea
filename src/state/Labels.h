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

// The font of the current language.
std::string_view textFont();

// `thaiSize` while the language is Thai, whose font runs larger.
float textSize(float size, float thaiSize);

constexpr TextBox centredIn(Size area) {
    return {area, Align::Centre, VerticalAlign::Centre};
}

struct LabelStyle {
    std::string_view font = {}; // The text font, unless given.
    float size = 0;
    float thaiSize = 0; // The same as `size`, unless given.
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

Handle<Label> makeLabel(std::string_view text, const LabelStyle& style);
Label* addLabel(Node& parent, std::string_view text, const LabelStyle& style);

// A whole number in the game's bold digit map.
Handle<CharMapLabel> makeDigits(int number);

} // namespace game
