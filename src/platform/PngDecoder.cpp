#include "platform/PngDecoder.h"

#include <png.h>
#include <vector>

namespace platform {

namespace {

constexpr png_uint_32 kLargestSide = 4096;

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

} // namespace

bool PngDecoder::decode(std::string_view bytes, const Receiver& receiver) {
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

} // namespace platform
