/*
 * Checks what becomes of drawings on their way to disk. The Sheet tests pack frames in memory and
 * read positions back from the property list, while the Output tests fill a catalog, let
 * writeAssets write it to a temporary folder and inspect the files there.
 */
#include "assetgen/output/Assets.h"
#include "assetgen/output/Files.h"
#include "assetgen/output/Sheet.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <png.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace assetgen {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Drawing patch(Box box, Color color) {
    return [=](Canvas& canvas) { canvas.fill(rectangle(box), color); };
}

Frame frameOf(const std::string& name, Size size, const Drawing& drawing) {
    return drawFrame({.name = name, .size = size, .drawing = drawing});
}

// Finds the frame's key, takes the dict that follows it, and in that the value that follows the
// wanted key. If either key is absent the result is an empty string, not an error.
std::string property(const Sheet& sheet, const std::string& frame, const char* key) {
    pugi::xml_document document;
    document.load_string(sheet.propertyList.c_str());
    const std::string query =
        fmt::format("//key[.='{}']/following-sibling::dict[1]/key[.='{}']/following-sibling::*[1]", frame, key);
    return document.select_node(query.c_str()).node().text().get();
}

PixelRect placeOf(const Sheet& sheet, const std::string& frame) {
    PixelRect place;
    // The text has the form "{{x,y},{width,height}}". Fewer than four numbers read, as from an
    // absent frame, fails the test here.
    EXPECT_EQ(std::sscanf(property(sheet, frame, "frame").c_str(), "{{%d,%d},{%d,%d}}", &place.x, &place.y,
                          &place.size.width, &place.size.height),
              4);
    return place;
}

TEST(Sheet, TrimmedFrameKeepsItsSizeAndPosition) {
    const Sheet sheet = packSheet({frameOf("icon", {128, 64}, patch({10, 40, 31, 50}, palette::kRed))}, "sheet.png");
    EXPECT_EQ(property(sheet, "icon", "sourceSize"), "{128,64}");
    // The offset runs from the frame's centre to the patch's, with y up: 20.5 - 64 = -43.5 and 45
    // - 32 = 13.
    EXPECT_EQ(property(sheet, "icon", "offset"), "{-43.5,13}");
    // The patch is 21 by 10, and one empty pixel is kept on each side.
    EXPECT_EQ(placeOf(sheet, "icon").size, (Size{23, 12}));
}

TEST(Sheet, EveryFrameIsFoundWholeWithItsEdgesRepeated) {
    constexpr int kFrameCount = 60;
    std::vector<Frame> frames;
    frames.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i)
        frames.push_back(frameOf(std::to_string(i), {20 + i * 37 % 300, 5 + i * 11 % 70}, [=](Canvas& canvas) {
            // The wash fills the whole frame, so there is no empty border to trim, and its first
            // colour changes with the number.
            canvas.wash(linear({}, {40, 40}, {{0, rgb(i * 4)}, {1, palette::kGold}}));
        }));
    const Sheet sheet = packSheet(frames, "sheet.png");

    EXPECT_LE(sheet.texture.width(), 2048);
    for (const Frame& frame : frames) {
        const auto [x, y, size] = placeOf(sheet, frame.name);
        EXPECT_EQ(sheet.texture.cropped({x, y, size}), frame.pixels) << frame.name;
        // The column left of a frame repeats its first column, and the row below repeats its last.
        // Smoothed drawing may read just past an edge and would otherwise pick up a neighbour or a
        // gap.
        EXPECT_EQ(sheet.texture.cropped({x - 1, y, {1, size.height}}), frame.pixels.cropped({0, 0, {1, size.height}}));
        EXPECT_EQ(sheet.texture.cropped({x, y + size.height, {size.width, 1}}),
                  frame.pixels.cropped({0, size.height - 1, {size.width, 1}}));
    }
}

TEST(Sheet, EqualPixelsAreStoredOnceButNamesMustDiffer) {
    // Once trimmed, both squares have the same pixels and differ only in where they sat: their
    // offsets are {-10,-10} and {-10,6}.
    const Frame low = frameOf("low", {32, 32}, patch({4, 4, 8, 8}, palette::kRed));
    const Frame high = frameOf("high", {32, 32}, patch({4, 20, 8, 24}, palette::kRed));
    const Sheet sheet = packSheet({low, high}, "sheet.png");
    EXPECT_EQ(property(sheet, "low", "frame"), property(sheet, "high", "frame"));
    EXPECT_NE(property(sheet, "low", "offset"), property(sheet, "high", "offset"));
    // Names are the keys of the property list, where a frame is looked up, so two alike could not
    // be told apart.
    EXPECT_THROW(packSheet({low, low}, "sheet.png"), std::runtime_error);
}

class Output : public testing::Test {
protected:
    // Runs after a failed assertion too, so no folder is left for the next test.
    void TearDown() override { fs::remove_all(folder); }

    // A directory is listed in no fixed order; the set sorts the names so that tests can state
    // them in order. It throws if the folder does not exist.
    std::set<std::string> written() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }

    // The process number keeps test runs at the same time out of each other's folders.
    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("assetgen-{}", getpid());
    Catalog catalog;
};

TEST_F(Output, OneFamilyMakesOnlyItsFilesAndItsSheetsWhole) {
    const Drawing dot = patch({0, 0, 2, 2}, palette::kRed);
    // A family takes in what is added after this call, so shared.plist gets frames from both
    // families.
    catalog.beginFamily("chosen");
    catalog.frame("shared.plist", "mine.png", {2, 2}, dot);
    catalog.beginFamily("other");
    catalog.frame("shared.plist", "theirs.png", {2, 2}, dot);
    catalog.frame("other.plist", "apart.png", {2, 2}, dot);
    catalog.image("loose.png", {2, 2}, dot);
    writeAssets(catalog, {"chosen"}, folder);

    EXPECT_THAT(written(), ElementsAre("shared.plist", "shared.png"));
    pugi::xml_document document;
    document.load_file((folder / "shared.plist").c_str());
    // A sheet is one file, so writing it with the chosen family's frames alone would lose the
    // other's from the game.
    EXPECT_TRUE(document.select_node("//key[.='theirs.png']"));
}

TEST_F(Output, PicturesAreWrittenTopRowFirstWithStraightAlpha) {
    // With y up this box is the upper of the two pixels. Its alpha of 0.2 is stored as 51 of 255,
    // and its red stays 255 instead of being multiplied down to 51.
    catalog.image("veil.png", {1, 2}, patch({0, 1, 1, 2}, rgb(0xff0000).alpha(0.2)));
    writeAssets(catalog, {""}, folder);

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&header, (folder / "veil.png").c_str()));
    std::array<png_byte, 8> bytes{};
    // Two pixels of four bytes. It must hold before the read below, which writes as many bytes as
    // the header calls for.
    ASSERT_EQ(PNG_IMAGE_SIZE(header), bytes.size());
    ASSERT_TRUE(png_image_finish_read(&header, nullptr, bytes.data(), 0, nullptr));
    EXPECT_THAT(bytes, ElementsAre(255, 0, 0, 51, 0, 0, 0, 0));
}

TEST_F(Output, FailedJobIsNamedAndLeavesNoFile) {
    catalog.file("table.json", [](const fs::path& path) {
        // The file is already there, half written, when the job fails, so writeAssets has
        // something to clear away.
        writeText(path, "half");
        throw std::runtime_error("out of rows");
    });
    EXPECT_THAT([&] { writeAssets(catalog, {""}, folder); },
                ThrowsMessage<std::runtime_error>(HasSubstr("table.json: out of rows")));
    EXPECT_THAT(written(), ElementsAre());
}

} // namespace
} // namespace assetgen
