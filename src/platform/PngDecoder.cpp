#include "platform/PngDecoder.h"

#include <libdeflate.h>
#include <png.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr png_uint_32 kLargestSide = 4096;

// ---- Through libpng, for whatever the quick way does not take ----

void readBytes(png_structp png, png_bytep destination, std::size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (rest.copy(reinterpret_cast<char*>(destination), count) < count)
        png_error(png, "the file is cut short");
    rest.remove_prefix(count);
}

// libpng jumps out of here on an error, so nothing in this function may need destroying.
bool readRows(png_structp png, png_infop info, std::vector<png_byte>& row,
              const engine::ImageDecoder::Receiver& receiver) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_set_user_limits(png, kLargestSide, kLargestSide);
    // Every chunk has a checksum of its own already.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);

    const auto height = static_cast<int>(png_get_image_height(png, info));
    row.resize(png_get_rowbytes(png, info));
    receiver.begin(static_cast<int>(png_get_image_width(png, info)), height);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        receiver.addRow(row);
    }
    return true;
}

bool decodeWithLibpng(std::string_view bytes, const engine::ImageDecoder::Receiver& receiver) {
    // The caller reports a bad file, in one line.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &bytes, readBytes);
    std::vector<png_byte> row;
    const bool whole = info && readRows(png, info, row, receiver);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}

// ---- The quick way, for files such as our own sheets ----

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kChunkFraming = 12; // length, type and checksum
constexpr std::uint32_t kLongestChunk = 0x7fffffff;
constexpr unsigned char kFullWindow = 0x78; // a zlib stream that looks back the whole 32 KiB

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t bigEndian(const char* bytes) {
    const auto byte = [&](int index) { return std::uint32_t{static_cast<unsigned char>(bytes[index])}; };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

// The chunk at the front of the rest, which it leaves; none when it is cut short or its checksum is wrong.
std::optional<Chunk> takeChunk(std::string_view& rest) {
    if (rest.size() < kChunkFraming)
        return std::nullopt;
    const std::uint32_t length = bigEndian(rest.data());
    if (length > kLongestChunk || length > rest.size() - kChunkFraming)
        return std::nullopt;
    const std::string_view typeAndData = rest.substr(4, 4 + length);
    if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != bigEndian(rest.data() + 8 + length))
        return std::nullopt;
    rest.remove_prefix(kChunkFraming + length);
    return Chunk{typeAndData.substr(0, 4), typeAndData.substr(4)};
}

struct Layout {
    std::size_t width = 0;
    std::size_t height = 0;
    std::string_view compressed;
    std::string joined; // Holds the compressed stream when it is spread over several chunks.
};

// The signature, a header for 8-bit RGBA without interlacing, at most an sRGB chunk, the image data and the end. Any
// other chunk may need libpng's judgement.
std::optional<Layout> readLayout(std::string_view rest) {
    if (!rest.starts_with(kSignature))
        return std::nullopt;
    rest.remove_prefix(kSignature.size());
    const std::optional<Chunk> header = takeChunk(rest);
    constexpr std::string_view kRgba8Plain{"\x08\x06\x00\x00\x00", 5};
    if (!header || header->type != "IHDR" || header->data.size() != 13 || header->data.substr(8) != kRgba8Plain)
        return std::nullopt;
    Layout layout;
    layout.width = bigEndian(header->data.data());
    layout.height = bigEndian(header->data.data() + 4);
    if (layout.width == 0 || layout.height == 0 || layout.width > kLargestSide || layout.height > kLargestSide)
        return std::nullopt;

    std::vector<std::string_view> pieces;
    bool sawColourSpace = false;
    for (;;) {
        const std::optional<Chunk> chunk = takeChunk(rest);
        if (!chunk)
            return std::nullopt;
        if (chunk->type == "IDAT") {
            pieces.push_back(chunk->data);
        } else if (chunk->type == "IEND" && !pieces.empty() && chunk->data.empty()) {
            break;
        } else if (chunk->type == "sRGB" && pieces.empty() && !sawColourSpace && chunk->data.size() == 1 &&
                   static_cast<unsigned char>(chunk->data[0]) < 4) {
            sawColourSpace = true;
        } else {
            return std::nullopt;
        }
    }
    if (pieces.size() == 1) {
        layout.compressed = pieces.front();
    } else {
        for (const std::string_view piece : pieces)
            layout.joined.append(piece);
        layout.compressed = layout.joined;
    }
    if (layout.compressed.empty() || static_cast<unsigned char>(layout.compressed.front()) != kFullWindow)
        return std::nullopt;
    return layout;
}

unsigned char paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int fromLeft = std::abs(estimate - left);
    const int fromUp = std::abs(estimate - up);
    const int fromUpLeft = std::abs(estimate - upLeft);
    if (fromLeft <= fromUp && fromLeft <= fromUpLeft)
        return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(fromUp <= fromUpLeft ? up : upLeft);
}

// Undoes a row's filter in place, given the row above as it finally is.
void unfilter(Filter filter, unsigned char* row, const unsigned char* above, std::size_t length) {
    switch (filter) {
    case kNone: break;
    case kSub:
        for (std::size_t i = kBytesPerPixel; i < length; ++i)
            row[i] += row[i - kBytesPerPixel];
        break;
    case kUp:
        for (std::size_t i = 0; i < length; ++i)
            row[i] += above[i];
        break;
    case kAverage:
        for (std::size_t i = 0; i < length; ++i) {
            const int left = i < kBytesPerPixel ? 0 : row[i - kBytesPerPixel];
            row[i] += static_cast<unsigned char>((left + above[i]) / 2);
        }
        break;
    case kPaeth:
        for (std::size_t i = 0; i < length; ++i) {
            const bool first = i < kBytesPerPixel;
            row[i] += paeth(first ? 0 : row[i - kBytesPerPixel], above[i], first ? 0 : above[i - kBytesPerPixel]);
        }
        break;
    }
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// Inflates the whole image at once, which is several times quicker than zlib a row at a time, and checks every row's
// filter before the receiver hears of the image. False, having told the receiver nothing, when it is not sure.
bool decodeQuickly(std::string_view bytes, const engine::ImageDecoder::Receiver& receiver) {
    const std::optional<Layout> layout = readLayout(bytes);
    if (!layout)
        return false;
    const std::size_t rowBytes = layout->width * kBytesPerPixel;
    const std::size_t stride = 1 + rowBytes;
    const std::size_t size = stride * layout->height;
    const auto image = std::make_unique_for_overwrite<unsigned char[]>(size);
    const std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(libdeflate_alloc_decompressor());
    std::size_t used = 0;
    std::size_t made = 0;
    if (!decompressor ||
        libdeflate_zlib_decompress_ex(decompressor.get(), layout->compressed.data(), layout->compressed.size(),
                                      image.get(), size, &used, &made) != LIBDEFLATE_SUCCESS ||
        used != layout->compressed.size() || made != size)
        return false;
    for (std::size_t y = 0; y < layout->height; ++y) {
        if (image[y * stride] > kPaeth)
            return false;
    }

    receiver.begin(static_cast<int>(layout->width), static_cast<int>(layout->height));
    const std::vector<unsigned char> blank(rowBytes);
    const unsigned char* above = blank.data();
    for (std::size_t y = 0; y < layout->height; ++y) {
        unsigned char* row = &image[y * stride + 1];
        unfilter(static_cast<Filter>(image[y * stride]), row, above, rowBytes);
        receiver.addRow({row, rowBytes});
        above = row;
    }
    return true;
}

} // namespace

bool PngDecoder::decode(std::string_view bytes, const Receiver& receiver) {
    return decodeQuickly(bytes, receiver) || decodeWithLibpng(bytes, receiver);
}

} // namespace platform
