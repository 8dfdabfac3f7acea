#pragma once

#include "assetgen/draw/Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

/// Writes a whole file at the path it is given, which is a temporary one with the same extension.
using FileWriter = std::function<void(const std::filesystem::path&)>;

/// A frame of a sheet or a loose image.
struct PictureEntry {
    std::string family;
    /// The sheet's property list; empty for a loose image.
    std::string sheet;
    std::string name;
    Size size;
    Drawing drawing;
};

struct FileEntry {
    std::string family;
    std::string path;
    FileWriter write;
};

/// Everything there is to make. Nothing is drawn while it is listed: drawings and writers run later and on several
/// threads at once, so they capture by value and share nothing that changes. Paths are relative to the asset folder.
class Catalog {
public:
    /// What is added from now on belongs to this family.
    void beginFamily(std::string name) { family = std::move(name); }

    /// For example `frame("ui/battle.plist", "coin_01.png", {28, 28}, drawCoin)`.
    void frame(std::string sheet, std::string name, Size size, Drawing drawing);
    void image(std::string path, Size size, Drawing drawing);
    void file(std::string path, FileWriter write);

    const std::vector<PictureEntry>& pictures() const { return pictureList; }
    const std::vector<FileEntry>& files() const { return fileList; }

private:
    std::string family;
    std::vector<PictureEntry> pictureList;
    std::vector<FileEntry> fileList;
};

/// The folder of the assets that people write by hand.
std::filesystem::path handWrittenDir();

} // namespace assetgen
