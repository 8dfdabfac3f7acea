/*
 * Makes labels from a style and keeps those in the language's font in step with the language. A
 * TextLabel picks its font and size from DataManager when it is made, and again when
 * followLanguage walks the tree that holds it. Labels with a font of their own are plain Labels,
 * which the walk passes by.
 */
#include "state/Labels.h"

#include "engine/scene/Layout.h"
#include "engine/text/FontCache.h"
#include "state/DataManager.h"

namespace game {

namespace {

bool isThai() {
    return DataManager::getInstance()->localType == kThai;
}

// The font of the current language.
std::string_view textFont() {
    return isThai() ? kThaiFont : kTextFont;
}

// `thaiSize` while the language is Thai, whose font runs larger.
float textSize(float size, float thaiSize) {
    return isThai() ? thaiSize : size;
}

// Sets what the constructors do not take; font and size are already in place. It gives the handle
// back in its own type, so that addLabel can pass it straight to addChild.
template <class Shown>
Handle<Shown> styled(Handle<Shown> label, const LabelStyle& style) {
    label->setBox(style.box);
    label->setShadow(style.shadow);
    label->setOutline(style.outline);
    applyPlacement(*label, {.anchor = style.anchor,
                            .at = style.at,
                            .z = style.z,
                            .color = style.color,
                            .opacity = style.opacity,
                            .visible = style.visible,
                            .tag = style.tag});
    return label;
}

// Visits `root` first and then everything below it. The step runs while the children are being
// iterated, so it must not add or remove nodes.
void forEachTextLabel(Node& root, void (TextLabel::*step)()) {
    if (auto* label = dynamic_cast<TextLabel*>(&root))
        (label->*step)();
    for (const Handle<Node>& child : root.getChildren())
        forEachTextLabel(*child, step);
}

} // namespace

void addFontAliases() {
    fonts().addAlias(std::string(kNumberFont), "fonts/Cabin-BoldItalic.otf");
}

TextLabel::TextLabel(std::string_view initialText, float size, float thaiSize)
    : Label(initialText, textFont(), textSize(size, thaiSize)), sizeInText(size), sizeInThai(thaiSize) {}

void TextLabel::setTextSize(float size, float thaiSize) {
    // A label that keeps its font does not even record the new sizes.
    if (keepsFont)
        return;
    // Both sizes are stored, whichever is in use now, because followLanguage chooses between them
    // later.
    sizeInText = size;
    sizeInThai = thaiSize;
    setFontSize(textSize(size, thaiSize));
}

void TextLabel::followLanguage() {
    if (keepsFont)
        return;
    setFontFile(textFont());
    setFontSize(textSize(sizeInText, sizeInThai));
}

void followLanguage(Node& root) {
    forEachTextLabel(root, &TextLabel::followLanguage);
}

void keepFonts(Node& root) {
    forEachTextLabel(root, &TextLabel::keepFont);
}

Handle<TextLabel> makeLabel(std::string_view text, const LabelStyle& style) {
    // A style that gives only size 30 has thaiSize 0, and so gets 30 in both fonts.
    return styled(make<TextLabel>(text, style.size, style.thaiSize > 0 ? style.thaiSize : style.size), style);
}

TextLabel* addLabel(Node& parent, std::string_view text, const LabelStyle& style) {
    return parent.addChild(makeLabel(text, style));
}

Label* addLabel(Node& parent, std::string_view text, std::string_view font, const LabelStyle& style) {
    // This uses style.size in every language and ignores thaiSize.
    return parent.addChild(styled(make<Label>(text, font, style.size), style));
}

Handle<CharMapLabel> makeDigits(int number) {
    Handle<CharMapLabel> digits = make<CharMapLabel>("ui/numSpr.png", Size{30, 46}, '.');
    digits->setString(std::to_string(number));
    return digits;
}

} // namespace game
