#include "state/Labels.h"

#include "engine/scene/Layout.h"
#include "engine/text/FontCache.h"
#include "state/DataManager.h"

namespace game {

namespace {

bool isThai() {
    return DataManager::getInstance()->localType == kThai;
}

} // namespace

void addFontAliases() {
    fonts().addAlias(std::string(kNumberFont), "fonts/Cabin-BoldItalic.otf");
}

std::string_view textFont() {
    return isThai() ? kThaiFont : kTextFont;
}

float textSize(float size, float thaiSize) {
    return isThai() ? thaiSize : size;
}

Handle<Label> makeLabel(std::string_view text, const LabelStyle& style) {
    Handle<Label> label = make<Label>(text, style.font.empty() ? textFont() : style.font,
                                      style.thaiSize > 0 ? textSize(style.size, style.thaiSize) : style.size);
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

Label* addLabel(Node& parent, std::string_view text, const LabelStyle& style) {
    return parent.addChild(makeLabel(text, style));
}

Handle<CharMapLabel> makeDigits(int number) {
    Handle<CharMapLabel> digits = make<CharMapLabel>("ui/numSpr.png", Size{30, 46}, '.');
    digits->setString(std::to_string(number));
    return digits;
}

} // namespace game
