/*
 * Writes generated pictures with libpng, decodes them with PngDecoder and expects the same size
 * and RGBA bytes back. A picture goes through written() into the bytes of a file, and decoded()
 * gathers the rows the decoder hands over, or gives nullopt when it refuses. The second test keeps
 * the signature and header of such a file but compresses its own image data with libdeflate, so
 * that it can put a wrong filter number, a missing byte or a wrong checksum exactly where it
 * wants.
 */
#include "platform/PngDecoder.h"

#include <gmock/gmock.h>
#include <libdeflate.h>
#include <png.h>

#include <memory>
#include <optional>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Four bytes a pixel, row after row without padding: pixel (2, 1) of a picture 5 wide starts at (1
// * 5 + 2) * 4 = 28.
struct Picture {
    int width = 0;
    int height = 0;
    Bytes rgba;

    bool operator==(const Picture&) const = default;
};

// GoogleTest finds this by argument-dependent lookup for its failure messages, so a mismatch does
// not print the 97 * 61 * 4 = 23668 bytes of a sheet.
void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width << " x " << picture.height;
}

// Every channel varies, so that each filter has something to predict, and alpha runs from clear to opaque.
Picture picture(int width, int height) {
    Picture made{width, height, {}};
    // The fixed seed gives the same picture on each run. The product wraps modulo 2^32, and the
    // top byte is used because the low bits of such a generator repeat quickly.
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245 + 12345;
            // The casts keep the low eight bits: where x + y is 73, alpha comes to 511 and is
            // stored as 255.
            made.rgba.insert(made.rgba.end(),
                             {static_cast<std::uint8_t>(x * 3 + y), static_cast<std::uint8_t>(y * 5),
                              static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>((x + y) * 7)});
        }
    }
    return made;
}

struct Writing {
    int filter = PNG_FILTER_NONE;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    bool colourSpace = true;
    bool text = false;
};

// Through libpng's own writer, which is not the code under test.
std::string written(const Picture& source, const Writing& how) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng takes a plain function pointer, so the lambda captures nothing and reaches the string
    // through the io pointer.
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, source.width, source.height, 8, how.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (how.colourSpace)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    std::array<char, 8> key{"Comment"};
    std::array<char, 6> words{"hello"};
    png_text comment{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = words.data()};
    if (how.text)
        png_set_text(png, info, &comment, 1);
    // The filter is a set of bits, not a number: given several, libpng chooses among them row by
    // row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, how.filter);
    png_write_info(png, info);
    // An RGB file drops the fourth byte of each pixel, so only an opaque source can come back
    // equal.
    const int channels = how.colourType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    Bytes row;
    for (int y = 0; y < source.height; ++y) {
        row.clear();
        for (int x = 0; x < source.width; ++x) {
            const auto pixel = source.rgba.begin() + (y * source.width + x) * 4;
            row.insert(row.end(), pixel, pixel + channels);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::optional<Picture> decoded(std::string_view file) {
    Picture result;
    const engine::ImageDecoder::Receiver receiver{
        .begin =
            [&](int width, int height) {
                result.width = width;
                result.height = height;
            },
        .addRow = [&](engine::PixelRow row) { result.rgba.insert(result.rgba.end(), row.begin(), row.end()); }};
    // Rows that arrived before a refusal are dropped with the local result.
    if (!PngDecoder().decode(file, receiver))
        return std::nullopt;
    return result;
}

Picture opaque(Picture source) {
    for (std::size_t alpha = 3; alpha < source.rgba.size(); alpha += 4)
        source.rgba[alpha] = 255;
    return source;
}

TEST(PngDecoder, GivesEveryFileThePixelsItWasWrittenWith) {
    struct Case {
        const char* name;
        Picture source;
        Writing how;
    };
    const Picture sheet = picture(97, 61);
    // The 5 by 3 picture has just 3 * (1 + 5 * 4) = 63 bytes of filtered data, for which libpng
    // announces a smaller zlib window than for the sheet.
    const std::vector<Case> cases{
        {"unfiltered", sheet, {}},
        {"sub", sheet, {.filter = PNG_FILTER_SUB}},
        {"up", sheet, {.filter = PNG_FILTER_UP}},
        {"average", sheet, {.filter = PNG_FILTER_AVG}},
        {"paeth", sheet, {.filter = PNG_FILTER_PAETH}},
        {"every filter", sheet, {.filter = PNG_ALL_FILTERS}},
        {"no colour space", sheet, {.filter = PNG_FILTER_PAETH, .colourSpace = false}},
        {"with a comment", sheet, {.filter = PNG_FILTER_PAETH, .text = true}},
        {"a short window", picture(5, 3), {.filter = PNG_ALL_FILTERS}},
        {"without alpha", opaque(sheet), {.filter = PNG_ALL_FILTERS, .colourType = PNG_COLOR_TYPE_RGB}},
    };
    for (const Case& test : cases)
        EXPECT_THAT(decoded(written(test.source, test.how)), testing::Optional(test.source)) << test.name;
}

// Frames data as a PNG chunk: big-endian length, type, data, CRC. The length counts the data
// alone, and the CRC covers type and data but not the length, hence the offset of 4. An empty IEND
// comes to 4 + 4 + 4 = 12 bytes.
std::string chunk(std::string_view type, std::string_view data) {
    std::string framed;
    for (const std::size_t shift : {24, 16, 8, 0})
        framed.push_back(static_cast<char>(data.size() >> shift));
    framed.append(type).append(data);
    const std::uint32_t checksum = libdeflate_crc32(0, framed.data() + 4, framed.size() - 4);
    for (const int shift : {24, 16, 8, 0})
        framed.push_back(static_cast<char>(checksum >> shift));
    return framed;
}

// Another file's signature and header, with image data of one's own making.
std::string withImageData(std::string_view file, const Bytes& inflated, bool spoilAdler = false) {
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    // The bound is the worst case, so compression cannot run out of room; the second resize cuts
    // the string to the bytes really written.
    std::string compressed(libdeflate_zlib_compress_bound(compressor.get(), inflated.size()), '\0');
    compressed.resize(libdeflate_zlib_compress(compressor.get(), inflated.data(), inflated.size(), compressed.data(),
                                               compressed.size()));
    // A zlib stream ends with its Adler-32, so this touches the checksum and leaves the deflate
    // data whole. It happens before chunk() computes the CRC, which therefore still matches.
    if (spoilAdler)
        compressed.back() = static_cast<char>(compressed.back() ^ 1);
    // The signature takes 8 bytes, the IHDR chunk 4 + 4 + 13 + 4 = 25.
    constexpr std::size_t kSignatureAndHeader = 8 + 25;
    return std::string(file.substr(0, kSignatureAndHeader)) + chunk("IDAT", compressed) + chunk("IEND", "");
}

TEST(PngDecoder, RefusesWhatLibpngRefusesAndTakesWhatItTakes) {
    const Picture sheet = picture(97, 61);
    const std::string file = written(sheet, {});
    Bytes inflated;
    for (int y = 0; y < sheet.height; ++y) {
        inflated.push_back(PNG_FILTER_VALUE_NONE);
        const auto row = sheet.rgba.begin() + y * sheet.width * 4;
        inflated.insert(inflated.end(), row, row + sheet.width * 4);
    }
    Bytes unknownFilter = inflated;
    // A row takes 1 + 97 * 4 = 389 bytes, so index 1945 is the filter byte of row 5.
    // PNG_FILTER_VALUE_LAST is one past Paeth, the highest filter there is.
    unknownFilter[5 * (1 + sheet.width * 4)] = PNG_FILTER_VALUE_LAST;
    std::string damaged = file;
    // The file ends with 12 bytes of IEND, 4 of CRC and 4 of Adler-32, so the byte 40 from the end
    // lies ahead of both checksums.
    damaged[damaged.size() - 40] ^= 1;

    EXPECT_THAT(decoded(withImageData(file, inflated)), testing::Optional(sheet));
    EXPECT_THAT(decoded(withImageData(file, inflated, true)), testing::Optional(sheet))
        << "libpng passes over the zlib checksum";
    EXPECT_THAT(decoded(file.substr(0, file.size() - 12)), testing::Optional(sheet)) << "nor does it read the end";
    EXPECT_EQ(decoded(withImageData(file, unknownFilter)), std::nullopt);
    EXPECT_EQ(decoded(withImageData(file, Bytes(inflated.begin(), inflated.end() - 1))), std::nullopt);
    EXPECT_EQ(decoded(damaged), std::nullopt);
    EXPECT_EQ(decoded(file.substr(0, file.size() - 40)), std::nullopt);
}

} // namespace
} // namespace platform
