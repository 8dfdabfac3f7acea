/*
 * Covers text from line breaking to drawn quads. Wrapping is tested with a made-up typeface whose
 * plain widths make positions easy to work out, whereas the label tests draw through the real
 * director and inspect its batches and quads. The last test shapes Thai with a real font, because
 * mark placement depends on the font's own data.
 */
#include "engine/scene/Layout.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"
#include "engine/text/Utf16.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr std::string_view kFont = "fonts/NotoSansCJKkr-Regular.otf";

// Every character is one em wide and its own glyph, so that a layout can be read back as text.
class Typewriter : public Typeface {
public:
    float ascent() const override { return 0.75f; }
    float descent() const override { return 0.25f; }
    GlyphBitmap render(const GlyphRequest& /*request*/) override { return {}; }
    void shape(std::string_view line, std::vector<ShapedGlyph>& glyphs) override {
        std::uint32_t offset = 0;
        for (const char16_t unit : toUtf16(line)) {
            glyphs.push_back({.id = unit, .cluster = offset, .advance = 1});
            // Clusters are byte offsets into the UTF-8 line, so a Hangul syllable moves the next
            // one on by 3.
            offset += toUtf8({&unit, 1}).size();
        }
    }
};

TextLayout layoutOf(std::string_view text, const TextBox& box) {
    Typewriter typeface;
    TextLayout layout;
    layOutText(text, typeface, 10, box, layout);
    return layout;
}

TEST(Wrapping, EachScriptBreaksByItsOwnRules) {
    // Spaces leave no glyph, so they are missing from the expected text. Korean breaks at spaces,
    // and Japanese between characters, except that a full stop may not begin a line and pulls the
    // character before it down. The Thai line breaks after four, since a fifth would part a
    // leading vowel from its consonant. A bad byte becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ab cd ef", "abcd|ef"},
        {"abcdefg h", "abcde|fgh"},
        {"ab\ncd", "ab|cd"},
        {"가나 다라마", "가나|다라마"},
        {"あいうえおか", "あいうえお|か"},
        {"あいうえお。か", "あいうえ|お。か"},
        {"กขคงเจา", "กขคง|เจา"},
        {"a\xff", "a\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout = layoutOf(text, {.area = {50, 100}});
        std::u16string lines;
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y)
                lines += u'|';
            lines += static_cast<char16_t>(layout.glyphs[i].id);
        }
        EXPECT_EQ(toUtf8(lines), expected);
    }
}

TEST(Wrapping, AnAreaIsTheSizeAndTextTooTallForItIsKept) {
    const TextLayout layout = layoutOf("abc de f", {{40, 10}, Align::Centre, VerticalAlign::Centre});
    EXPECT_EQ(layout.boxSize, (Size{40, 10}));
    ASSERT_EQ(layout.glyphs.size(), 6U);
    // "abc" is 30 wide in 40, so it starts at 5. Two lines are 20 high in an area of 10, so they
    // stick out by 5 at both ends: the first baseline is 15 - 7.5 = 7.5 and the second lies 10
    // lower.
    EXPECT_EQ(layout.glyphs.front().pen, (Vec2{5, 7.5f}));
    EXPECT_EQ(layout.glyphs.back().pen, (Vec2{30, -2.5f}));
    EXPECT_EQ(layoutOf("abc\nd", {}).boxSize, (Size{30, 20}));
}

TEST(Typing, NeverSplitsASurrogatePair) {
    const std::u16string full = toUtf16("a🐉가");
    std::u16string typed;
    std::vector<std::string> steps;
    while (typeNextUnit(typed, full))
        steps.push_back(toUtf8(typed));
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "a🐉", "a🐉가"}));
}

using Labels = support::EngineTest;

TEST_F(Labels, ChangingNumbersComeFromTheAtlasAndShareABatchWithSprites) {
    for (int i = 0; i < 3; ++i) {
        addImage(scene(), "effect/iced.png", {.at = {100, 100}, .blend = i == 0 ? Blend::Additive : Blend::Normal});
        addNode(scene(), make<Label>("", kFont, 20), {.at = {100, 100}, .tag = i});
    }
    // One image is off the screen and the other fully transparent, and neither may cost a further
    // batch.
    addImage(scene(), "effect/meteor.png", {.at = {-1000, 100}});
    addImage(scene(), "effect/meteor.png", {.at = {100, 100}, .opacity = 0});

    DrawList list;
    const auto countTo = [&](int last) {
        for (int number = 0; number < last; ++number) {
            dynamic_cast<Label&>(*scene().getChildByTag(number % 3)).setString(std::to_string(number % 1000));
            director().draw(list);
        }
        return list.batches().at(0).textures[1]->revision();
    };
    // The first run has already shown every number below 1000, so the longer second run must leave
    // the texture's revision as it is.
    EXPECT_EQ(countTo(1000), countTo(2000));
    EXPECT_EQ(list.batches().size(), 1U);
}

TEST_F(Labels, ACharacterMapCountsCellsFromItsFirstCharacter) {
    auto* digits = addNode(scene(), make<CharMapLabel>("ui/numSpr.png", Size{30, 46}, '.'), {.at = {300, 300}});
    digits->setString("1-9");
    EXPECT_EQ(digits->getContentSize(), (Size{90, 46}));

    DrawList list;
    director().draw(list);
    // '-' comes before '.' in the character set and has no cell. It draws nothing but still takes
    // up its 30 of width.
    ASSERT_EQ(list.quads().size(), 2U);
    // '1' is three characters after '.', so it uses cell 3 of 12, and '9' uses cell 11, whose
    // right edge is 1.
    EXPECT_FLOAT_EQ(list.quads()[0].uv.left, 3.0f / 12);
    EXPECT_FLOAT_EQ(list.quads()[1].uv.right, 1);
    // The label is 90 wide and centred on 300, so it starts at 255 and its third cell at 315.
    EXPECT_EQ(list.quads()[1].corner.x, 315);
}

TEST_F(Labels, ThaiMarksStackEvenAfterALatinWord) {
    const auto toneMarkIn = [](std::string_view text) {
        std::vector<ShapedGlyph> glyphs;
        fonts().get("fonts/Loma.ttf")->shape(text, glyphs);
        // A font may raise the mark by choosing another glyph or by moving the same one, so both
        // are compared.
        return std::pair(glyphs.back().id, glyphs.back().offset.y);
    };
    EXPECT_NE(toneMarkIn("ที่"), toneMarkIn("ท่")) << "over a vowel the mark stands higher";
    EXPECT_EQ(toneMarkIn("VIP ที่"), toneMarkIn("ที่"));
    EXPECT_EQ(toneMarkIn("VIP ท่"), toneMarkIn("ท่"));
}

} // namespace
} // namespace engine
