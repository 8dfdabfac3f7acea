/*
 * Writes output through a temporary file in the target's folder, so that a failed write leaves the
 * old target in place, and turns text and images into bytes on disk.
 */
#include "assetgen/output/Files.h"

#include <fmt/format.h>
#include <png.h>
#include <unistd.h>

#include <fstream>

namespace assetgen {
namespace fs = std::filesystem;

void replaceFile(const fs::path& target, const FileWriter& write) {
    fs::create_directories(target.parent_path());
    // The same folder keeps the rename within one file system, and the process number keeps two
    // running processes apart.
    const fs::path temporary = target.parent_path() / fmt::format(".{}-{}", getpid(), target.filename().string());
    try {
        write(temporary);
        fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out errors that would otherwise wait for the destructor, which reports
    // none.
    if (!(file << text).flush())
        throw std::runtime_error("cannot write " + path.string());
}

void writePng(const fs::path& path, const Image& image) {
    std::vector<png_byte> bytes;
    bytes.reserve(std::size_t{4} * image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t word = image.row(y)[x];
            const std::uint32_t alpha = word >> 24;
            // The colours are stored multiplied by alpha and are divided back with rounding: 64 at
            // alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap holds a channel larger than
            // its alpha to 255.
            for (const int shift : {16, 8, 0})
                bytes.push_back(alpha == 0 ? 0 : std::min(255U, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha));
            bytes.push_back(alpha);
        }
    }

    // Unfiltered rows make the file a little larger and much quicker to decode, and sheets are loaded in mid-battle.
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width();
    header.height = image.height();
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&header, path.c_str(), 0, bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error(header.message);
}

} // namespace assetgen
