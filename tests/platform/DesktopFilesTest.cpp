/*
 * Checks reading, replacing and clearing up of files against a real folder, with pipes, devices,
 * links and permissions in the way. Each test lays out dataFolder, then works through
 * machine.files, through the engine's settings store or through removeUnfinishedWrites, and looks
 * at both the outcome and what is left on disk. Settings tests have to put the file in place
 * before restartEngine, since the store reads it anew then. Errors gather in machine.log, which
 * the tests either empty after checking or return as text.
 */
#include "platform/DesktopFiles.h"

#include "engine/core/KeyValueStore.h"
#include "support/AsPlayer.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::FileContent;
using testing::HasSubstr;

class PlayerFiles : public support::EngineTest {
protected:
    std::string inFolder(const char* name) const { return dataFolder.path() / name; }

    // Fills the file with this many x's, replacing what it held, so that a test can set an exact
    // size or tell old bytes from new ones.
    void write(const std::string& path, std::size_t size) const {
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    }
};

TEST_F(PlayerFiles, OnlyARegularFileOfAPossibleSizeIsRead) {
    constexpr std::size_t kLargest = 100;
    const std::string pipe = inFolder("pipe");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that did not guard against that would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::string device = inFolder("device");
    // The device is endless and is reached through a link, so the kind of file has to be judged by
    // where the link leads.
    fs::create_symlink("/dev/zero", device);
    const std::string full = inFolder("full");
    write(full, kLargest);
    // With full at 100 bytes and over at 101, the two stand on either side of the bound: the bound
    // itself is still allowed.
    const std::string over = inFolder("over");
    write(over, kLargest + 1);

    struct Case {
        std::string path;
        FileContent::Status status;
        const char* error;
    };
    const Case cases[] = {
        {pipe, FileContent::Status::Unreadable, "not a regular file"},
        {device, FileContent::Status::Unreadable, "not a regular file"},
        {dataFolder.path(), FileContent::Status::Unreadable, "not a regular file"},
        {over, FileContent::Status::Unreadable, "larger than 100 bytes"},
        // It says it is empty, and is not.
        {"/proc/self/maps", FileContent::Status::Unreadable, "larger than 100 bytes"},
        {full, FileContent::Status::Read, ""},
        {inFolder("none"), FileContent::Status::Missing, ""},
    };
    for (const Case& each : cases) {
        const FileContent file = machine.files.read(each.path, kLargest);
        EXPECT_EQ(file.status, each.status) << each.path;
        EXPECT_THAT(file.error, HasSubstr(each.error)) << each.path;
        // A refused file hands over no bytes at all, not even the part below the bound.
        EXPECT_EQ(file.bytes.size(), each.status == FileContent::Status::Read ? kLargest : 0) << each.path;
    }
    EXPECT_EQ(machine.files.read(over).bytes.size(), kLargest + 1) << "without a bound, any size is read";
}

TEST_F(PlayerFiles, AssetsOfAnySizeAreRead) {
    const std::optional<std::string> music = machine.files.readAsset("sound/bgm_battle.mp3");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->size(), fs::file_size(fs::path(BRAMBLEMOOR_ASSET_DIR) / "sound/bgm_battle.mp3"));
    // Makes sure that the asset is over 1 MiB, so that the test would notice if assets were held
    // to a bound like the one that the settings meet below.
    EXPECT_GT(music->size(), std::size_t{1} << 20);
}

TEST_F(PlayerFiles, SettingsThatAreNoRegularFileOrTooLargeGiveTheDefaults) {
    const std::string store = inFolder("settings.json");
    // The third file is well-formed JSON with "a" set to 2, but its 1048576 spaces of padding take
    // it past 1 MiB. Getting 5 below, and not 2, shows that it was turned down for its size.
    for (const auto& putInPlace : std::initializer_list<std::function<void()>>{
             [&] { mkfifo(store.c_str(), 0666); },
             [&] { fs::create_symlink("/dev/zero", store); },
             [&] { std::ofstream(store) << R"({"a": 2, "pad": ")" << std::string(1 << 20, ' ') << "\"}"; },
         }) {
        // Frees the name for the next kind of file, as neither mkfifo nor create_symlink replaces
        // what is there. For a link, this removes the link and leaves /dev/zero alone.
        fs::remove(store);
        putInPlace();
        restartEngine();
        EXPECT_EQ(engine::settings().getInt("a", 5), 5);
        // Takes the lines out of the log, so that each round is held to exactly one error of its
        // own.
        EXPECT_THAT(std::exchange(machine.log.errors, {}),
                    testing::ElementsAre(testing::AllOf(HasSubstr(store), HasSubstr("using the default settings"))));
    }
}

// The player may keep the save or the settings elsewhere, such as in a folder that they back up, and link to them.
TEST_F(PlayerFiles, AWriteGoesThroughALinkAndKeepsIt) {
    const fs::path elsewhere = dataFolder.path() / "elsewhere";
    fs::create_directory(elsewhere);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>>
            links;        // Each name and where it leads, the first in the folder.
        const char* file; // Where the bytes go; nothing when the write fails.
        bool wasThere;    // The file that the links lead to, before the write.
        const char* error;
    };
    const std::string absolute = elsewhere / "absolute.sav";
    // A relative target counts from the folder that holds the link, not from where the chain
    // began: settings.json leads to elsewhere/next.json, whose "../elsewhere/mine.json" is then
    // taken from within elsewhere. Every case that makes or replaces a file has a target name of
    // its own, so nothing left by an earlier case can pass for its result.
    const Case cases[] = {
        {"a relative link", {{"saveData.sav", "elsewhere/save.sav"}}, "elsewhere/save.sav", true, ""},
        {"an absolute link", {{"saveData.sav", absolute}}, "elsewhere/absolute.sav", true, ""},
        {"a link to a link",
         {{"settings.json", "elsewhere/next.json"}, {"elsewhere/next.json", "../elsewhere/mine.json"}},
         "elsewhere/mine.json",
         true,
         ""},
        {"a link to a file not made yet", {{"settings.json", "elsewhere/new.json"}}, "elsewhere/new.json", false, ""},
        {"a link into no folder", {{"saveData.sav", "nowhere/save.sav"}}, nullptr, false, "No such file or directory"},
        {"links that go round",
         {{"settings.json", "elsewhere/round.json"}, {"elsewhere/round.json", "../settings.json"}},
         nullptr,
         false,
         "Too many levels of symbolic links"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const auto& [name, target] : each.links) {
            fs::remove(dataFolder.path() / name);
            fs::create_symlink(target, dataFolder.path() / name);
        }
        const std::string link = dataFolder.path() / each.links.front().first;
        if (each.wasThere)
            write(inFolder(each.file), 3);

        // The old content, where there is any, is "xxx", as long as "new", so only comparing the
        // bytes below can tell that the write took place.
        const engine::FileOutcome outcome = machine.files.replace(link, "new");
        EXPECT_EQ(outcome.ok, each.file != nullptr);
        EXPECT_EQ(outcome.error, each.error);
        for (const auto& [name, target] : each.links) {
            EXPECT_TRUE(fs::is_symlink(dataFolder.path() / name)) << name;
            // The text of the link must be the same too: a link made again with a resolved path
            // would still be a link, but no longer the one that the player set up.
            EXPECT_EQ(fs::read_symlink(dataFolder.path() / name), target) << name;
        }
        if (each.file) {
            EXPECT_EQ(machine.files.read(inFolder(each.file)).bytes, "new");
        }
        // An unfinished file could lie beside the link or beside its target, so both folders are
        // searched, after failed writes as well.
        for (const fs::path& folder : {dataFolder.path(), elsewhere})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
        // Later cases use the same link names for other targets. The files that the links led to
        // stay in elsewhere.
        for (const auto& [name, target] : each.links)
            fs::remove(dataFolder.path() / name);
    }
}

// A damaged file behind a link is kept beside itself, and the store, written through the link, starts it anew.
TEST_F(PlayerFiles, ADamagedFileBehindALinkIsKeptAsideAndTheLinkStays) {
    const fs::path elsewhere = dataFolder.path() / "elsewhere";
    fs::create_directory(elsewhere);
    const std::string link = inFolder("settings.json");
    fs::create_symlink("elsewhere/mine.json", link);
    // This is valid JSON, but a list where the store needs names with values, so it counts as
    // damaged.
    std::ofstream(elsewhere / "mine.json") << "[3]";
    restartEngine();
    // Setting a value is enough to have the store written; the file is read back below without any
    // further call.
    engine::settings().setBool("flag", true);

    // The message gives the path with links resolved, and the copy lies beside the real file in
    // elsewhere, not beside the link.
    const std::string keptAs = fs::canonical(elsewhere) / "mine.json.damaged-1";
    EXPECT_THAT(std::exchange(machine.log.errors, {}),
                testing::ElementsAre(HasSubstr(fmt::format("; it is kept as {}, and", keptAs))));
    EXPECT_EQ(machine.files.read(keptAs).bytes, "[3]");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_THAT(machine.files.read(elsewhere / "mine.json").bytes, HasSubstr(R"("flag": true)"));
}

TEST_F(PlayerFiles, WhatAKilledSaveLeftIsClearedAndNothingElse) {
    // What goes is a name passed to the call, a dot, a plain positive number and ".tmp". The near
    // misses in the second list each break one part of that: 007 has leading zeros, +5 a sign, 0
    // is not positive, 99999999999999999999 is beyond 64 bits, and game.lock is not among the
    // names passed.
    const std::vector<std::string> left = {"saveData.sav.4242.tmp", "settings.json.17.tmp"};
    // The folder may be any that the player chose, with their own files in it.
    const std::vector<std::string> kept = {"saveData.sav",
                                           "saveData.sav.damaged-1",
                                           "notes.tmp",
                                           ".1.tmp",
                                           "saveData.sav.4x2.tmp",
                                           "saveData.sav..tmp",
                                           "saveData.sav.42.tmp.old",
                                           "notes.2024.tmp",
                                           "photo.7.tmp",
                                           "keep.tmp",
                                           "saveData.sav.007.tmp",
                                           "saveData.sav.-5.tmp",
                                           "saveData.sav.0.tmp",
                                           "saveData.sav.+5.tmp",
                                           "game.lock.9.tmp",
                                           "xsaveData.sav.9.tmp",
                                           "saveData.sav.9.tmpx",
                                           "settings.json.99999999999999999999.tmp"};
    for (const auto& names : {left, kept})
        for (const std::string& name : names)
            write(inFolder(name.c_str()), 1);
    // Nor is a link of the name removed, or what it points at.
    const std::vector<std::string> links = {"saveData.sav.9.tmp", "settings.json.8.tmp"};
    // The target is an ordinary file from the kept list, so a check that followed the link would
    // take it for a leftover. The next link leads nowhere, and the folder after it has a fitting
    // name but is no regular file.
    fs::create_symlink("photo.7.tmp", inFolder("saveData.sav.9.tmp"));
    fs::create_symlink("nowhere", inFolder("settings.json.8.tmp"));
    fs::create_directory(inFolder("saveData.sav.10.tmp"));

    constexpr std::array<std::string_view, 2> kReplaced{"saveData.sav", "settings.json"};
    removeUnfinishedWrites(dataFolder.path(), kReplaced);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dataFolder.path()))
        found.push_back(entry.path().filename());
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), links.begin(), links.end());
    expected.emplace_back("saveData.sav.10.tmp");
    // A folder is listed in no particular order. Comparing the whole listing catches both a file
    // wrongly removed and a leftover that stayed.
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
}

// A folder that can be written but not read takes a save and cannot flush it, so a power cut may undo the save.
TEST_F(PlayerFiles, AFolderThatCannotBeFlushedIsToldOnceAndTheSaveStands) {
    const fs::path folder = dataFolder.path() / "unlisted";
    fs::create_directory(folder);
    fs::permissions(dataFolder.path(), fs::perms::all);
    // Writing and entering are enough to create and rename files inside, but flushing a folder
    // means opening it for reading, which is what fails here.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
    // The log is read inside the call and joined to the outcomes, so that one returned string
    // shows both: two saves that succeed and a single warning between them.
    const std::string said = support::asPlayer([&] {
        std::string outcomes;
        for (const char* bytes : {"first", "second"})
            outcomes += machine.files.replace(folder / "saveData.sav", bytes).ok ? "saved\n" : "failed\n";
        for (const std::string& line : machine.log.errors)
            outcomes += line + "\n";
        return outcomes;
    });
    EXPECT_EQ(said, fmt::format("saved\nsaved\ncannot flush the folder {}, so a power cut may undo a save: "
                                "Permission denied\n",
                                folder.string()));
    // Gives the owner back the reading that was taken away above, so that the folder can be listed
    // again.
    fs::permissions(folder, fs::perms::owner_all);
    std::ifstream saved(folder / "saveData.sav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "second");
}

} // namespace
} // namespace platform
