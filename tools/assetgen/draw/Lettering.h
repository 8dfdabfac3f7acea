#pragma once

#include "assetgen/draw/Path.h"

#include <string>

namespace assetgen {

struct Font {
    const char* file;
    int face = 0;
};

inline constexpr Font kRegularFont = {"/usr/share/fonts/opentype/cabin/Cabin-Regular.otf"};
inline constexpr Font kBoldFont = {"/usr/share/fonts/opentype/cabin/Cabin-Bold.otf"};
inline constexpr Font kBoldItalicFont = {"/usr/share/fonts/opentype/cabin/Cabin-BoldItalic.otf"};

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 16;
    Font font = kBoldFont;
    Align align = Align::Centre;
    /// Extra room between letters.
    double spacing = 0;
};

/// The outlines of one line of UTF-8 text whose baseline passes through `at`, to fill and stroke like any other path.
Path lettering(const std::string& text, Vec at, const TextStyle& style = {});

} // namespace assetgen
