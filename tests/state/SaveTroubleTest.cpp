#include "StateTest.h"
#include "engine/core/KeyValueStore.h"

#include <filesystem>
#include <fmt/core.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The machine's own files, but for a disk that fills up and a save that cannot be moved aside when the test says so.
class TroubledFiles final : public Files {
public:
    explicit TroubledFiles(Files& real) : real(real) {}

    std::optional<std::string> readAsset(std::string_view name) override { return real.readAsset(name); }
    const std::string& dataFolder() const override { return real.dataFolder(); }
    FileContent read(const std::string& path, std::size_t largest) override { return real.read(path, largest); }
    FileOutcome replace(const std::string& path, std::string_view bytes) override {
        ++replaced;
        return isFull ? FileOutcome{false, "No space left on device"} : real.replace(path, bytes);
    }
    std::optional<std::string> moveAside(const std::string& path) override {
        return canMoveAside ? real.moveAside(path) : std::nullopt;
    }

    bool isFull = false;
    bool canMoveAside = true;
    int replaced = 0;

private:
    Files& real;
};

class SaveTrouble : public StateTest {
protected:
    SaveTrouble() { restartGame(host); }

    // The engine must not outlive the files it was given.
    ~SaveTrouble() override { restartGame(); }

    void startWith(std::string_view file) {
        writeFile(savePath(), file);
        restartGame(host);
        machine.log.errors.clear();
        user();
    }

    TroubledFiles troubled{machine.files};
    const Host plain = machine.host(network);
    const Host host{plain.audio, plain.device, plain.display, troubled, plain.fonts,
                    plain.http,  plain.images, plain.java,    plain.log};
};

TEST_F(SaveTrouble, AFailingSaveIsToldOnceUntilOneHasSucceededAndEachNewReasonIsLogged) {
    ListeningScreen screen;
    user().setBattleScene(&screen);
    const auto saveAll = [](int times) {
        for (int save = 0; save < times; ++save)
            user().saveGame();
    };

    troubled.isFull = true;
    saveAll(3);
    troubled.isFull = false;
    saveAll(2);
    troubled.isFull = true;
    saveAll(3);

    EXPECT_EQ(troubled.replaced, 1 + 8); // The fresh record at the start, and all of these.
    EXPECT_EQ(screen.failedSaves, 2);
    EXPECT_THAT(machine.log.errors, ElementsAre(HasSubstr("No space left"), HasSubstr("No space left")));
    EXPECT_FALSE(user().takeUntoldSaveFailure());
}

TEST_F(SaveTrouble, AFailureThatGoesOnIsToldAgainAtTheFirstFailedSaveAfterAMinuteOfPlay) {
    ListeningScreen screen;
    user().setBattleScene(&screen);
    troubled.isFull = true;
    struct Step {
        float play;
        int toldSoFar;
    };
    for (const auto [play, toldSoFar] : {Step{0, 1}, Step{59.5f, 1}, Step{0.5f, 2}, Step{0, 2}, Step{600, 3}}) {
        user().countPlayTime(play);
        user().saveGame();
        EXPECT_EQ(screen.failedSaves, toldSoFar) << play;
    }

    // A minute that ends while no screen listens is told by the next one.
    user().countPlayTime(60);
    user().setBattleScene(nullptr);
    user().saveGame();
    EXPECT_TRUE(user().takeUntoldSaveFailure());
    EXPECT_EQ(screen.failedSaves, 3);
}

TEST_F(SaveTrouble, AFailureWithNoScreenWaitsForOneWhileItStands) {
    // The fresh record of a new player is written before any screen is built.
    troubled.isFull = true;
    ListeningScreen screen;
    EXPECT_FALSE(user().saveGame());
    user().setBattleScene(&screen);
    EXPECT_TRUE(user().takeUntoldSaveFailure());
    EXPECT_FALSE(user().takeUntoldSaveFailure());
    EXPECT_FALSE(user().saveGame());
    EXPECT_EQ(screen.failedSaves, 0);

    // Leaving the battle saves after the screen has let go; a success before the next screen mends it.
    user().setBattleScene(nullptr);
    troubled.isFull = false;
    ASSERT_TRUE(user().saveGame());
    troubled.isFull = true;
    EXPECT_FALSE(user().saveGame());
    troubled.isFull = false;
    ASSERT_TRUE(user().saveGame());
    EXPECT_FALSE(user().takeUntoldSaveFailure());
}

TEST_F(SaveTrouble, TheStartLeavesOneMessageAboutTheSaveFileItFound) {
    using Kind = SaveFileTrouble::Kind;

    startWith("damaged");
    const SaveFileTrouble keptAside = user().takeSaveFileTrouble();
    EXPECT_EQ(keptAside.kind, Kind::KeptAside);
    EXPECT_EQ(files().read(keptAside.keptAs).bytes, "damaged");
    EXPECT_EQ(keptAside.keptAs, savePath() + ".damaged-1");
    EXPECT_EQ(user().takeSaveFileTrouble().kind, Kind::None);

    troubled.canMoveAside = false;
    startWith("damaged again");
    EXPECT_EQ(user().takeSaveFileTrouble().kind, Kind::CannotBeMoved);
    EXPECT_EQ(savedBytes(), "damaged again");

    troubled.canMoveAside = true;
    std::filesystem::remove(savePath());
    std::filesystem::create_directory(savePath());
    restartGame(host);
    EXPECT_EQ(user().takeSaveFileTrouble().kind, Kind::Unreadable);
    EXPECT_FALSE(user().saveGame());
    EXPECT_FALSE(user().takeUntoldSaveFailure()); // The game keeps from it on purpose, which the message says.

    std::filesystem::remove(savePath());
    restartGame(host);
    EXPECT_EQ(user().takeSaveFileTrouble().kind, Kind::None);
    ASSERT_TRUE(user().saveGame());
    restartGame(host);
    EXPECT_EQ(user().takeSaveFileTrouble().kind, Kind::None);
}

TEST_F(SaveTrouble, ABrokenSettingsFileThatCannotBeMovedAsideIsNotWrittenOver) {
    const std::string path = files().dataFolder() + "/settings.json";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"local_string": 3,})", "the default settings"},
        {R"({"local_string": 3, "bgm_on": "off"})", "the values that read"},
    };
    troubled.canMoveAside = false;
    for (const auto& [broken, used] : cases) {
        writeFile(path, broken);
        restartGame(host);
        user();
        settings().setBool(kMusicOnSetting, false);

        EXPECT_EQ(files().read(path).bytes, broken);
        EXPECT_THAT(
            std::exchange(machine.log.errors, {}),
            testing::Contains(HasSubstr(fmt::format("it cannot be moved aside, so {} are used and not saved", used))));
    }
}

} // namespace
} // namespace game
