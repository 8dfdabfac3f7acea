/*
 * Turns the chosen families of a catalog into files in two parallel rounds. The first writes whole
 * files and loose pictures and draws sheet frames into memory; the second packs those frames and
 * writes the sheets. The rounds can't be merged, because packing needs a sheet's frames all drawn.
 */
#include "assetgen/output/Assets.h"

#include "assetgen/output/Files.h"
#include "assetgen/output/Jobs.h"
#include "assetgen/output/Sheet.h"

#include <map>

namespace assetgen {
namespace {
namespace fs = std::filesystem;

void writeImage(const fs::path& target, const Image& image) {
    replaceFile(target, [&](const fs::path& path) { writePng(path, image); });
}

void writeSheet(const fs::path& target, const std::vector<Frame>& frames) {
    const fs::path texturePath = fs::path(target).replace_extension(".png");
    const Sheet sheet = packSheet(frames, texturePath.filename());
    writeImage(texturePath, sheet.texture);
    replaceFile(target, [&](const fs::path& path) { writeText(path, sheet.propertyList); });
}

} // namespace

void writeAssets(const Catalog& catalog, const std::set<std::string>& families, const fs::path& folder) {
    // Whole files go first because they include the longest jobs, such as the music.
    std::vector<Job> making;
    for (const FileEntry& file : catalog.files())
        if (families.contains(file.family))
            making.push_back({file.path, [&] { replaceFile(folder / file.path, file.write); }});

    // A sheet that a chosen family touches is listed here, and the next loop then takes in its
    // pictures from every family, since the sheet's files are replaced as a whole.
    std::map<std::string, std::vector<Frame>> sheets;
    for (const PictureEntry& picture : catalog.pictures()) {
        if (!families.contains(picture.family))
            continue;
        if (picture.sheet.empty())
            making.push_back(
                {picture.name, [&] { writeImage(folder / picture.name, render(picture.size, picture.drawing)); }});
        else
            sheets.try_emplace(picture.sheet);
    }

    for (const PictureEntry& picture : catalog.pictures()) {
        if (const auto sheet = sheets.find(picture.sheet); sheet != sheets.end()) {
            std::vector<Frame>& frames = sheet->second;
            // The slot is fixed now, but the vector is indexed when the job runs, after it has
            // stopped growing. Each job fills its own slot, so no lock is needed and frames keep
            // catalog order.
            making.push_back({picture.name, [&, slot = frames.size()] { frames[slot] = drawFrame(picture); }});
            frames.emplace_back();
        }
    }
    runInParallel(making);

    std::vector<Job> packing;
    packing.reserve(sheets.size());
    for (const auto& sheet : sheets)
        packing.push_back({sheet.first, [&] { writeSheet(folder / sheet.first, sheet.second); }});
    runInParallel(packing);
}

} // namespace assetgen
