#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextNode.h"

namespace engine {

// A black copy of the text behind it. An offset of zero means none.
struct TextShadow {
    Vec2 offset;
    int blur = 0;
};

// Text in a font file, drawn from a glyph atlas at the display's own resolution.
class Label : public TextNode {
public:
    Label(std::string_view initialText, std::string_view font, float size);

    const std::string& getFontFile() const { return fontFile; }
    void setFontFile(std::string_view font);
    float getFontSize() const { return fontSize; }
    void setFontSize(float size);
    void setBox(const TextBox& room);
    void setShadow(TextShadow textShadow);

    // A black rim, in points.
    void setOutline(float width);
    float getOutline() const { return outline; }

    Size getContentSize() const override { return getLayout().boxSize; }
    const TextLayout& getLayout() const;

    // Whether the font has no glyph for a letter of the text, and whether the text stands out of its box.
    bool lacksGlyph() const;
    bool overflowsBox() const;

protected:
    void textChanged() override;
    void draw(DrawList& list, const Transform& nodeToScreen, Tint shown) override;

private:
    // A glyph's picture and where it goes, in pixels from the label's lower left corner.
    struct Stamp {
        const AtlasGlyph* glyph;
        Vec2 pen;
    };

    void cutStamps(float pixelsPerPoint);
    void addStamps(float pixelsPerPoint, float rim, bool blurred, Vec2 offset);

    std::string fontFile;
    float fontSize;
    TextBox box;
    TextShadow shadow;
    float outline = 0;

    mutable TextLayout layout;
    mutable bool isLaidOut = false;

    // One run of the layout's glyphs for the shadow, if any, one for the outline, if any, and one for the letters.
    std::vector<Stamp> stamps;
    unsigned stampEdition = 0;
};

} // namespace engine
