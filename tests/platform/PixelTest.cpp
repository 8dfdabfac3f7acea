/*
 * Draws small scenes and checks the colours of single pixels in a snapshot, and so covers
 * blending, tint, trimming, clipping, dithering, batching and text. A test first builds its whole
 * scene, mostly from 40 x 40 textures made by halves and placed by paint, and only then asks at or
 * count for pixels. The first such question takes the snapshot and the later ones share it, so
 * nodes added after it would go unseen. Positions count from the lower left, as in the scene.
 */
#include "engine/menu/Menu.h"
#include "engine/scene/ClippingNode.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
using Rgb = std::array<int, 3>;

constexpr Rgba kOpaqueRed{255, 0, 0, 255};
constexpr Rgba kOpaqueGreen{0, 255, 0, 255};
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
constexpr Rgb kDark{0, 0, 0};

// Allows each channel to be off by 2, for the rounding in blending: an expected 128 accepts 126 to
// 130.
MATCHER_P(Looks, expected, "") {
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 2; });
}

class Pixels : public support::EngineTest {
protected:
    // 40 x 40, with a left half and a right half.
    static Handle<Texture> halves(Rgba left, Rgba right, PixelFormat format = PixelFormat::RGBA8888) {
        // The row is built as 8-bit RGBA whatever the format of the texture, and the same row is
        // added 40 times, so a colour depends on x alone.
        std::vector<std::uint8_t> row;
        for (int x = 0; x < 40; ++x)
            std::ranges::copy(x < 20 ? left : right, std::back_inserter(row));
        Handle<Texture> texture = make<Texture>(40, 40, format);
        for (int y = 0; y < 40; ++y)
            texture->addRow(row);
        return texture;
    }

    // The frame takes the whole texture and is centred on the placement: at {100, 100} it covers
    // 80 to 120 both ways, with the halves meeting at x = 100.
    static Sprite* paint(Node& parent, const Handle<Texture>& texture, const Placement& placement) {
        return addNode(parent, make<Sprite>(make<SpriteFrame>("", texture, Rect{{}, {40, 40}})), placement);
    }

    Rgb at(int x, int y) {
        if (shot.pixels.empty())
            shot = snapshot();
        // The snapshot stores its top row first while y counts upwards, so y = 0 reads the last
        // row. A pixel takes four bytes, and its alpha is left out.
        const std::uint8_t* pixel = &shot.pixels[((shot.height - 1 - y) * shot.width + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }

    int count(Rect area, const std::function<bool(Rgb)>& matches) {
        int total = 0;
        for (int y = 0; y < area.size.height; ++y) {
            for (int x = 0; x < area.size.width; ++x)
                total += matches(at(int(area.origin.x) + x, int(area.origin.y) + y)) ? 1 : 0;
        }
        return total;
    }

    platform::Snapshot shot;
};

TEST_F(Pixels, NormalCoversAndAdditiveAddsLight) {
    const Handle<Texture> ground = halves({100, 0, 0, 255}, {100, 0, 0, 255});
    const Handle<Texture> green = halves(kOpaqueGreen, {0, 255, 0, 128});
    // Scaled to 800 x 80, the ground lies under all the sprites that follow. Where green has alpha
    // 128, normal blending leaves 100 * (1 - 128 / 255) = 50 of its red, and additive blending
    // leaves all 100.
    paint(scene(), ground, {.at = {300, 100}, .scale = {20, 2}});
    paint(scene(), green, {.at = {100, 100}});
    paint(scene(), green, {.at = {200, 100}, .blend = Blend::Additive});
    paint(scene(), green, {.at = {300, 100}, .color = {255, 128, 255}, .opacity = 128});
    paint(scene(), green, {.at = {400, 100}})->setFlippedX(true);

    EXPECT_THAT(at(90, 100), Looks(Rgb{0, 255, 0}));
    EXPECT_THAT(at(110, 100), Looks(Rgb{50, 128, 0}));
    EXPECT_THAT(at(190, 100), Looks(Rgb{100, 255, 0}));
    EXPECT_THAT(at(210, 100), Looks(Rgb{100, 128, 0}));
    // The tint brings green to 128 and the opacity halves that to 64, while half of the red ground
    // shows through.
    EXPECT_THAT(at(290, 100), Looks(Rgb{50, 64, 0}));
    EXPECT_THAT(at(410, 100), Looks(Rgb{0, 255, 0}));
}

TEST_F(Pixels, TintPassesThroughMenusAndItemsButNotSprites) {
    const Handle<Texture> white = halves(kOpaqueWhite, kOpaqueWhite);
    Menu* menu = addMenu(scene(), {}, 0);
    menu->setColor({255, 128, 255});
    MenuItem* item = addNode(*menu, make<MenuItem>(nullptr), {.color = {128, 255, 255}});
    // The inner sprite is placed from the lower left corner of the outer one, (80, 80), and so is
    // centred on (200, 100). The outer one takes both tints, {255, 128, 255} times {128, 255,
    // 255}, and passes neither on.
    paint(*paint(*item, white, {.at = {100, 100}}), white, {.at = {120, 20}});

    EXPECT_THAT(at(100, 100), Looks(Rgb{128, 128, 255}));
    EXPECT_THAT(at(200, 100), Looks(Rgb{255, 255, 255}));
}

TEST_F(Pixels, AChildThatKeepsItsOwnColourStillTakesItsParentsOpacity) {
    const Handle<Texture> white = halves(kOpaqueWhite, kOpaqueWhite);
    MenuItem* item = addNode(scene(), make<MenuItem>(nullptr), {.color = {50, 50, 50}, .opacity = 128});
    paint(*item, white, {.at = {100, 100}});
    paint(*item, white, {.at = {200, 100}})->setKeepsOwnColor(true);

    // Over black, white tinted to 50 and shown at half opacity gives 25. The sprite that keeps its
    // own colour skips the tint but not the opacity, which gives 128.
    EXPECT_THAT(at(100, 100), Looks(Rgb{25, 25, 25}));
    EXPECT_THAT(at(200, 100), Looks(Rgb{128, 128, 128}));
}

TEST_F(Pixels, TrimmedAndTurnedFramesLandWhereTheirSourceHadThem) {
    const Handle<Texture> texture = halves(kOpaqueRed, kOpaqueGreen);
    const auto add = [&](Size size, bool turned, Vec2 place) {
        // The picture is a cut-out of a 100 x 100 source, with its centre 20 to the right of and
        // 10 above the source's centre. Flipping mirrors that offset too: the first one lands
        // around (80, 110), not (120, 110).
        const auto frame = make<SpriteFrame>("", texture, Rect{{}, size}, Size{100, 100}, Vec2{20, 10}, turned);
        return addNode(scene(), make<Sprite>(frame), {.at = place});
    };
    add({40, 20}, false, {100, 100})->setFlippedX(true);
    add({20, 40}, true, {300, 100});

    EXPECT_THAT(at(70, 110), Looks(Rgb{0, 255, 0}));
    EXPECT_THAT(at(90, 110), Looks(Rgb{255, 0, 0}));
    EXPECT_THAT(at(90, 95), Looks(kDark));
    // Turned clockwise into the sheet, the top of the picture lies at the right.
    EXPECT_THAT(at(320, 120), Looks(Rgb{0, 255, 0}));
    // The size is that of the upright picture, 20 x 40, which takes up 40 x 20 in the sheet. It
    // stands around (320, 110), so y = 120 shows its upper half and y = 100 its lower half.
    EXPECT_THAT(at(320, 100), Looks(Rgb{255, 0, 0}));
}

TEST_F(Pixels, AStencilClipsByItsAlphaAndIsNeverSeen) {
    for (const bool inverted : {false, true}) {
        const Vec2 place{inverted ? 300.0f : 100.0f, 100};
        const auto holder = make<Node>();
        // The holder only serves to have paint apply the placement. The handle keeps the stencil
        // alive once it is taken out, and it is then free to join the clipping node.
        const Handle<Node> stencil = paint(*holder, halves(kOpaqueRed, {255, 0, 0, 100}), {.at = place, .z = 2});
        stencil->removeFromParent();
        auto* clip = scene().addChild(make<ClippingNode>(stencil));
        clip->setInverted(inverted);
        // The right half of the stencil has alpha 100 / 255 = 0.39, which is below 0.5 and so does
        // not count as part of the shape.
        clip->setAlphaThreshold(0.5f);
        // As a child with a higher z than the green content, the red stencil would cover it if it
        // were drawn like any other node.
        clip->addChild(stencil);
        paint(*clip, halves(kOpaqueGreen, kOpaqueGreen), {.at = place, .z = 1, .scale = {2, 2}});
    }
    paint(scene(), halves(kOpaqueWhite, kOpaqueWhite), {.at = {290, 130}});

    EXPECT_THAT(at(90, 100), Looks(Rgb{0, 255, 0}));
    EXPECT_THAT(at(110, 100), Looks(kDark));
    EXPECT_THAT(at(290, 100), Looks(kDark));
    EXPECT_THAT(at(310, 100), Looks(Rgb{0, 255, 0}));
    EXPECT_THAT(at(290, 115), Looks(Rgb{255, 255, 255})) << "the mask ends with its node";
}

TEST_F(Pixels, SixteenBitsAreDitheredToTheRightAverage) {
    paint(scene(), halves({25, 0, 0, 255}, kOpaqueWhite, PixelFormat::RGBA4444), {.at = {100, 100}});
    const Rect left{{80, 80}, {16, 16}};
    const int brighter = count(left, [](Rgb pixel) { return pixel[0] == 34; });
    EXPECT_EQ(count(left, [](Rgb pixel) { return pixel[0] == 17; }), 256 - brighter);
    // Four bits a channel give steps of 17, so 25 has to be mixed from 17 and 34. The tolerance
    // allows 112 to 129 brighter pixels of the 256; the exact share, 8 / 17, is about 120.
    EXPECT_NEAR(17 + 17 * brighter / 256.0, 25, 0.6);
    // White is itself one of the steps, 15 * 17 = 255, so dithering must leave each of its pixels
    // alone.
    EXPECT_EQ(count({{104, 80}, {16, 16}}, [](Rgb pixel) { return pixel == Rgb{255, 255, 255}; }), 256);
}

TEST_F(Pixels, MoreQuadsThanOneCallCanIndexAreAllDrawn) {
    const Handle<Texture> red = halves(kOpaqueRed, kOpaqueRed);
    // These make 80000 corners, more than the 65536 that 16-bit indices can tell apart. The red
    // sprite after them shares their texture and so comes past that limit; the two others follow
    // with textures of their own.
    for (int i = 0; i < 20000; ++i)
        paint(scene(), red, {.at = {50, 50}, .scale = {0.1f, 0.1f}});
    paint(scene(), red, {.at = {100, 100}});
    paint(scene(), halves(kOpaqueGreen, kOpaqueGreen), {.at = {200, 100}});
    paint(scene(), halves(kOpaqueWhite, kOpaqueWhite), {.at = {300, 100}});

    EXPECT_THAT(at(100, 100), Looks(Rgb{255, 0, 0}));
    EXPECT_THAT(at(200, 100), Looks(Rgb{0, 255, 0}));
    EXPECT_THAT(at(300, 100), Looks(Rgb{255, 255, 255}));
}

TEST_F(Pixels, TextOfEveryScriptIsInkedAndOutlinedWithinItsBox) {
    constexpr std::string_view kText = "fonts/NotoSansCJKkr-Regular.otf";
    const std::pair<std::string_view, std::string_view> samples[] = {
        {"English", kText}, {"한국어", kText}, {"日本語", kText}, {"ภาษาไทย", "fonts/Loma.ttf"}};
    scene().addChild(make<LayerColor>())->setColor(kBlue);
    std::vector<Label*> labels;
    for (const auto& [text, font] : samples) {
        const Vec2 place{100, 100 * float(labels.size() + 1)};
        labels.push_back(
            addNode(scene(), make<Label>(text, font, 32), {.anchor = kLowerLeft, .at = place, .color = kRed}));
        labels.back()->setOutline(2);
    }

    // All labels are in the scene by now, as the first count takes the one snapshot that serves
    // every label.
    for (const Label* label : labels) {
        SCOPED_TRACE(label->getString());
        // Glyph 0 is the one that a font shows for a character it lacks, so this proves that each
        // font covers its sample.
        EXPECT_THAT(label->getLayout().glyphs, testing::Each(testing::Field(&PlacedGlyph::id, testing::Ne(0))));
        const Size size = label->getContentSize();
        // Widened by 3 on each side to hold the outline of 2.
        const Rect box{label->getPosition() - Vec2{3, 3}, {size.width + 6, size.height + 6}};
        const auto isMarked = [](Rgb pixel) { return pixel != Rgb{0, 0, 255}; };
        EXPECT_GT(count(box, [](Rgb pixel) { return pixel[0] > 230; }), 200);
        EXPECT_GT(count(box, [](Rgb pixel) { return pixel == kDark; }), 200);
        // The band runs across the picture from 20 below the label and is 95 high, so it stops
        // short of the next label, 100 further up. Equal counts mean that no ink lies outside the
        // box.
        EXPECT_EQ(count({{0, label->getPositionY() - 20}, {640, 95}}, isMarked), count(box, isMarked));
    }
}

} // namespace
} // namespace engine
