/*
 * Registers the fonts and their licences as files for the catalog. One font is cut down to the
 * characters in use and the others are copied as they are. The work is done in the writers, when
 * they are called with a target, and a source that can't be read ends in an exception.
 */
#include "assetgen/fonts/Fonts.h"

#include "assetgen/output/Files.h"

#include <hb-subset.h>
#include <utf8.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace assetgen {
namespace {
namespace fs = std::filesystem;

constexpr const char* kTextFontCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// A collection holds several faces, and this is an index into it.
constexpr unsigned kKoreanFace = 1;

struct Copy {
    const char* asset;
    const char* source;
};

constexpr Copy kCopies[] = {
    {"fonts/Loma.ttf", "/usr/share/fonts/truetype/tlwg/Loma.ttf"},
    {"fonts/Cabin-BoldItalic.otf", "/usr/share/fonts/opentype/cabin/Cabin-BoldItalic.otf"},
    {"fonts/licences/NotoSansCJK.txt", "/usr/share/doc/fonts-noto-cjk/copyright"},
    {"fonts/licences/Cabin.txt", "/usr/share/doc/fonts-cabin/copyright"},
    {"fonts/licences/Loma.txt", "/usr/share/doc/fonts-tlwg-loma-ttf/copyright"},
    {"fonts/licences/GPL-2.txt", "/usr/share/common-licenses/GPL-2"}, // Loma's notice refers to it.
};

// Ties a HarfBuzz object to its destroy function, which has to be passed along at each
// construction. A null object is not destroyed, so a failed call can be tested afterwards.
template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

/// Latin-1 for whatever the code prints by itself, and every character of the texts.
void chooseCharacters(hb_set_t* characters) {
    // Two ranges, because the control characters between them have no glyphs to keep.
    hb_set_add_range(characters, U' ', U'~');
    hb_set_add_range(characters, U'\u00a0', U'\u00ff');

    std::ifstream file(handWrittenDir() / "data/localString.json");
    if (!file)
        throw std::runtime_error("cannot read the texts");
    for (const char32_t character : utf8::utf8to32(std::string(std::istreambuf_iterator<char>(file), {})))
        hb_set_add(characters, character);
}

/// The whole face weighs 16 MB, and the game uses a fiftieth of its characters.
void writeTextFont(const fs::path& target) {
    const Owned<hb_blob_t> collection(hb_blob_create_from_file_or_fail(kTextFontCollection), hb_blob_destroy);
    if (!collection)
        throw std::runtime_error(std::string("cannot open the font ") + kTextFontCollection);
    const Owned<hb_face_t> whole(hb_face_create(collection.get(), kKoreanFace), hb_face_destroy);

    const Owned<hb_subset_input_t> choice(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    // The set belongs to `choice` and is filled in place, so it isn't destroyed here.
    chooseCharacters(hb_subset_input_unicode_set(choice.get()));
    const Owned<hb_face_t> cut(hb_subset_or_fail(whole.get(), choice.get()), hb_face_destroy);
    if (!cut)
        throw std::runtime_error("cannot cut down the text font");

    const Owned<hb_blob_t> bytes(hb_face_reference_blob(cut.get()), hb_blob_destroy);
    unsigned length = 0;
    // The data belongs to `bytes`, which must live until it is written. The length goes with it
    // because a font contains zero bytes.
    const char* data = hb_blob_get_data(bytes.get(), &length);
    writeText(target, {data, length});
}

} // namespace

void addFonts(Catalog& catalog) {
    catalog.file("fonts/NotoSansCJKkr-Regular.otf", writeTextFont);
    // copy_file throws if the target already exists.
    for (const Copy& copy : kCopies)
        catalog.file(copy.asset, [copy](const fs::path& target) { fs::copy_file(copy.source, target); });
}

} // namespace assetgen
