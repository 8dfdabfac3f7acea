#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fmt/core.h>
#include <functional>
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
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Settings, ValuesSurviveARestartAndTheWrongTypeReadsAsTheFallback) {
    settings().setBool("flag", false);
    settings().setInt("count", -7);
    settings().setFloat("volume", 0.7f);
    // A slip of the game's own is no player's to mend, and is not told.
    EXPECT_TRUE(settings().getBool("count", true));
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
    restartEngine();

    EXPECT_FALSE(settings().getBool("flag", true));
    EXPECT_EQ(settings().getInt("count", 0), -7);
    EXPECT_EQ(settings().getFloat("volume", 0), 0.7f);
    EXPECT_EQ(settings().getFloat("count", 0), -7);
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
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

// A value of a type that its key does not take is found when it is read, so the store writes first here; what is kept
// is the file as it was all the same.
TEST_F(Settings, ABrokenStoreIsKeptAsideWithWhereItBreaks) {
    const std::string path = dataFolder.path() / "settings.json";
    const std::string_view others = "the values that read";
    const struct {
        std::string text;
        std::string problem;
        std::string_view used = "the default settings";
        std::function<void()> read = [] {};
    } cases[] = {
        {"{\n  \"local_string\": 3,\n}\n", "line 3, column 1: Missing a name for object member"},
        // A column counts characters, not bytes.
        {"{\"ภาษา\" 4}", "line 1, column 9: Missing a colon after a name of object member"},
        {"[3]", "it is not an object"},
        {R"({"on": "false", "count": 3})", R"("on" takes true or false, not "false")", others,
         [] {
             EXPECT_TRUE(settings().getBool("on", true));
             EXPECT_EQ(settings().getInt("count", 0), 3);
         }},
        {R"({"on": 0})", R"("on" takes true or false, not 0)", others,
         [] { EXPECT_FALSE(settings().getBool("on", false)); }},
        {"{\n    \"count\": 1.50\n}\n", R"("count" takes a whole number, not 1.50)", others,
         [] { EXPECT_EQ(settings().getInt("count", 4), 4); }},
        {R"({"count": true, "volume": 0.5})", R"("count" takes a whole number, not true)", others,
         [] {
             EXPECT_EQ(settings().getInt("count", 4), 4);
             EXPECT_EQ(settings().getFloat("volume", 0), 0.5f);
         }},
        {"{\"volume\": [1,\n 2], \"ภาษา\": null}", R"("volume" takes a number, not [1,  2])", others,
         [] { EXPECT_EQ(settings().getFloat("volume", 0.7f), 0.7f); }},
        // No depth of nesting can exhaust the stack.
        {R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         R"("deep" takes a number, not )" + std::string(40, '[') + "...", others,
         [] { settings().getFloat("deep", 1); }},
        {R"({"ภาษา": null})", R"("ภาษา" takes a whole number, not null)", others,
         [] { EXPECT_EQ(settings().getInt("ภาษา", 1), 1); }},
        // Escaped as the file has it, so the line stays one, and cut short.
        {R"({"on": "a\nb\u0007"})", R"("on" takes true or false, not "a\nb\u0007")", others,
         [] { settings().getBool("on", true); }},
        {R"({"on": "ภาษาภาษาภาษาภาษาภาษาภาษา"})", R"("on" takes true or false, not "ภาษาภาษาภาษาภ...)", others,
         [] { settings().getBool("on", true); }},
    };
    for (int number = 1; const auto& [text, problem, used, read] : cases) {
        SCOPED_TRACE(problem);
        machine.files.replace(path, text);
        restartEngine();
        settings().setBool("flag", true);
        read();

        const std::string keptAs = fmt::format("{}.damaged-{}", path, number++);
        EXPECT_EQ(machine.files.read(keptAs).bytes, text);
        EXPECT_THAT(std::exchange(machine.log.errors, {}),
                    testing::ElementsAre(fmt::format("cannot read {}: {}; it is kept as {}, and {} are used", path,
                                                     problem, keptAs, used)));
        read();
        EXPECT_THAT(machine.log.errors, testing::IsEmpty()) << "said once";
    }
    restartEngine();
    EXPECT_TRUE(settings().getBool("flag", false));
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
}

// Until its key is read, and then its type is known, such a value stays as the player wrote it, and a write keeps it.
TEST_F(Settings, AValueOfAWrongTypeIsKeptUntilReadAndThenEachIsToldOnce) {
    const std::string path = dataFolder.path() / "settings.json";
    const std::string text = R"({"count": 2, "on": "yes", "off": [{}], "left": "no"})";
    machine.files.replace(path, text);
    restartEngine();
    settings().setInt("count", 3);
    restartEngine();
    settings().setBool("flag", true);
    EXPECT_EQ(machine.files.read(path).bytes, R"({
    "count": 3,
    "flag": true,
    "left": "no",
    "off": [{}],
    "on": "yes"
}
)");

    EXPECT_TRUE(settings().getBool("on", true));
    EXPECT_FALSE(settings().getBool("off", false));
    EXPECT_TRUE(settings().getBool("on", true));
    const std::string keptAs = path + ".damaged-1";
    EXPECT_THAT(std::exchange(machine.log.errors, {}),
                testing::ElementsAre(HasSubstr(R"("on" takes true or false, not "yes"; it is kept as )" + keptAs),
                                     HasSubstr(R"("off" takes true or false, not [{}]; it is kept as )" + keptAs)));
    EXPECT_EQ(machine.files.read(keptAs).bytes, R"({
    "count": 3,
    "left": "no",
    "off": [{}],
    "on": "yes"
}
)") << "the file as this run read it";
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2"));

    restartEngine();
    EXPECT_EQ(settings().getInt("count", 0), 3);
    EXPECT_TRUE(settings().getBool("flag", false));
    EXPECT_FALSE(settings().has("on"));
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
    EXPECT_FALSE(settings().getBool("left", false));
    EXPECT_THAT(machine.log.errors, ElementsAre(HasSubstr(R"("left" takes true or false, not "no")")));
}

} // namespace
} // namespace engine
