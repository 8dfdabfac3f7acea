#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using Assets = support::EngineTest;

void flush(int times) {
    for (int i = 0; i < times; ++i) {
        spriteFrames().removeUnused();
        textures().removeUnused();
    }
}

TEST_F(Assets, ASheetStaysWholeWhileUsedAndComesBackAfterItWasDropped) {
    spriteFrames().addSheet("unit/unit_soldier.plist");
    Sprite* sprite = addSprite(scene(), "unit_soldier_idl_09.png", {});
    EXPECT_EQ(sprite->getContentSize(), (Size{96, 96})) << "trimming must not change the size";
    const Weak<SpriteFrame> sibling = spriteFrames().get("unit_soldier_att_25.png");
    const Weak<Texture> texture = sprite->getSpriteFrame()->texture;
    const Weak<Texture> image = textures().get("effect/iced.png");

    flush(2 * kFlushesBeforeDrop);
    EXPECT_TRUE(sibling);
    EXPECT_FALSE(image);

    sprite->removeFromParent();
    flush(kFlushesBeforeDrop - 1);
    EXPECT_TRUE(texture) << "the next waves may need it again";
    flush(1);
    EXPECT_FALSE(texture);
    EXPECT_EQ(spriteFrames().get("unit_soldier_att_25.png")->name, "unit_soldier_att_25.png");
}

TEST_F(Assets, WhatIsMissingIsLoggedOnceAndDrawnAsAMarker) {
    for (int i = 0; i < 2; ++i) {
        spriteFrames().addSheet("nowhere.plist");
        EXPECT_EQ(Sprite::fromFrame("nobody.png")->getSpriteFrame(), textures().marker());
        EXPECT_EQ(Sprite::fromFile("config.json")->getSpriteFrame(), textures().marker());
    }
    EXPECT_THAT(std::exchange(machine.log.absences, {}),
                testing::ElementsAre("nowhere.plist", "nobody.png", "config.json"));
}

TEST_F(Assets, ParticlesAreLeftBehindAndASpentSystemStays) {
    auto* shot = addNode(scene(), make<ParticleSystemQuad>("particle/fireBallEff.plist"), {.at = {100, 500}});
    runFrames(3);
    shot->stopSystem();
    shot->setPosition({500, 500});
    runFrames(1);

    DrawList list;
    director().draw(list);
    ASSERT_FALSE(list.quads().empty());
    for (const Quad& quad : list.quads())
        EXPECT_LT(quad.corner.x, 200);

    run(2);
    EXPECT_EQ(shot->particleCount(), 0U);
    EXPECT_TRUE(shot->isRunning());
}

using Settings = support::EngineTest;

TEST_F(Settings, ValuesSurviveARestartAndTheWrongTypeReadsAsTheFallback) {
    settings().setBool("flag", false);
    settings().setInt("count", -7);
    settings().setFloat("volume", 0.7f);
    restartEngine();

    EXPECT_FALSE(settings().getBool("flag", true));
    EXPECT_EQ(settings().getInt("count", 0), -7);
    EXPECT_EQ(settings().getFloat("volume", 0), 0.7f);
    EXPECT_EQ(settings().getFloat("count", 0), -7);
    EXPECT_EQ(settings().getInt("volume", 3), 3);
    EXPECT_TRUE(settings().getBool("count", true));
}

TEST_F(Settings, AnUnreadableStoreGivesTheDefaults) {
    for (const std::string& text :
         {std::string(), std::string("[1]"), std::string(R"({"a": 2)"), std::string(1 << 20, '[')}) {
        machine.files.replace(dataFolder.path() / "settings.json", text);
        restartEngine();
        EXPECT_EQ(settings().getInt("a", 5), 5);
        EXPECT_EQ(std::exchange(machine.log.errors, {}).size(), 1U);
    }
}

TEST_F(Settings, ABrokenStoreIsKeptAsideWithWhereItBreaks) {
    const std::string path = dataFolder.path() / "settings.json";
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"{\n  \"local_string\": 3,\n}\n", "line 3, column 1: Missing a name for object member"},
        // A column counts characters, not bytes.
        {"{\"ภาษา\" 4}", "line 1, column 9: Missing a colon after a name of object member"},
        {"[3]", "it is not an object"},
    };
    for (int number = 1; const auto& [text, problem] : cases) {
        machine.files.replace(path, text);
        restartEngine();
        settings().setBool("flag", true);

        const std::string keptAs = fmt::format("{}.damaged-{}", path, number++);
        EXPECT_EQ(machine.files.read(keptAs).bytes, text) << problem;
        EXPECT_THAT(std::exchange(machine.log.errors, {}),
                    testing::ElementsAre(fmt::format("cannot read {}: {}; it is kept as {}, and the default settings "
                                                     "are used",
                                                     path, problem, keptAs)));
    }
    restartEngine();
    EXPECT_TRUE(settings().getBool("flag", false));
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
}

} // namespace
} // namespace engine
