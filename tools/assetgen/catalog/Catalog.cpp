/*
 * Collects entries in the order they are added. Each takes its own copy of the current family
 * name, so beginning another family leaves earlier entries unchanged.
 */
#include "assetgen/catalog/Catalog.h"

namespace assetgen {

void Catalog::frame(std::string sheet, std::string name, Size size, Drawing drawing) {
    pictureList.push_back({family, std::move(sheet), std::move(name), size, std::move(drawing)});
}

void Catalog::image(std::string path, Size size, Drawing drawing) {
    // A loose image has its path as its name.
    frame({}, std::move(path), size, std::move(drawing));
}

void Catalog::file(std::string path, FileWriter write) {
    fileList.push_back({family, std::move(path), std::move(write)});
}

std::filesystem::path handWrittenDir() {
    return BRAMBLEMOOR_HAND_WRITTEN_DIR;
}

} // namespace assetgen
