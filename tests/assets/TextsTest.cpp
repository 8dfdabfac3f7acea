/*
 * Checks the table of translations against itself and against the fonts that are to draw it. A row
 * holds one text in five languages, and kLanguages pairs each column with its font. Format codes
 * are compared as the lists that formatCodesOf cuts out, and characters are looked up in the set
 * that charactersOf reads from a font through HarfBuzz.
 */
#include "AssetFiles.h"

#include <gtest/gtest.h>
#include <hb.h>
#include <utf8.h>

#include <set>

namespace {

struct Language {
    const char* column;
    const char* font;
};

constexpr const char* kTextFont = "fonts/NotoSansCJKkr-Regular.otf";
constexpr const char* kThaiFont = "fonts/Loma.ttf";
constexpr const char* kNumberFont = "fonts/Cabin-BoldItalic.otf";
constexpr Language kLanguages[] = {
    {"en", kTextFont}, {"kr", kTextFont}, {"jp", kTextFont}, {"id", kTextFont}, {"th", kThaiFont}};

/// Every percent sign with the character after it, but for the escaped "%%".
std::vector<std::string> formatCodesOf(const std::string& text) {
    std::vector<std::string> codes;
    // Going on by two skips the whole code, so the second sign of "%%" never starts another. "50%%
    // of %d" yields just "%d", and a sign at the very end yields "%" alone.
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
        if (text.substr(at, 2) != "%%")
            codes.push_back(text.substr(at, 2));
    return codes;
}

bool hasPlaceholder(const std::string& text) {
    return text.find("%d") != std::string::npos || text.find("%s") != std::string::npos;
}

std::set<char32_t> charactersOf(const char* font) {
    hb_blob_t* file = hb_blob_create_from_file(assetPath(font).c_str());
    hb_face_t* face = hb_face_create(file, 0);
    hb_set_t* covered = hb_set_create();
    hb_face_collect_unicodes(face, covered);
    std::set<char32_t> characters;
    // HB_SET_VALUE_INVALID asks for the first character, and the loop ends when there is no next
    // one. A font file that cannot be read gives an empty set, so its characters are reported as
    // lacking.
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(covered, &character);)
        characters.insert(character);
    hb_set_destroy(covered);
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return characters;
}

class Texts : public testing::Test {
protected:
    const rapidjson::Document table = readTable("data/localString.json");
};

TEST_F(Texts, EachHasItsOwnIdAndEveryLanguage) {
    std::set<int> ids;
    for (const auto& row : table.GetArray()) {
        const int id = numberOf(row, "index");
        EXPECT_TRUE(ids.insert(id).second) << id << " is there twice";
        // textOf gives an empty string for a missing column as well, so this catches both.
        for (const Language& language : kLanguages)
            EXPECT_NE(textOf(row, language.column), "") << id << " " << language.column;
    }
}

TEST_F(Texts, TranslationsKeepThePlaceholdersOfTheEnglish) {
    for (const auto& row : table.GetArray()) {
        const std::string english = textOf(row, "en");
        for (const Language& language : kLanguages) {
            const std::string text = textOf(row, language.column);
            // A text without placeholders is never formatted, so its percent signs are plain.
            if (!hasPlaceholder(english) && !hasPlaceholder(text))
                continue;
            const std::vector<std::string> codes = formatCodesOf(text);
            // The lists are compared in order, so a translation may not swap %s and %d. English
            // passes through this loop too, which lets the check below reject a code such as %5 in
            // it.
            EXPECT_EQ(codes, formatCodesOf(english)) << text;
            for (const std::string& code : codes)
                EXPECT_TRUE(hasPlaceholder(code)) << "a stray percent sign in " << text;
        }
    }
}

TEST_F(Texts, UseOnlyCharactersThatTheirFontHas) {
    for (const Language& language : kLanguages) {
        const std::set<char32_t> covered = charactersOf(language.font);
        // utf8to32 throws on malformed input, but readTable has already refused such a file while
        // parsing.
        for (const auto& row : table.GetArray())
            for (const char32_t character : utf8::utf8to32(textOf(row, language.column)))
                EXPECT_TRUE(character == U'\n' || covered.contains(character))
                    << numberOf(row, "index") << " " << language.column << " uses "
                    << utf8::utf32to8(std::u32string{character});
    }
}

// kNumberFont belongs to no language, so the tests above do not look at it.
TEST(Fonts, AllCoverPrintableAscii) {
    for (const char* font : {kTextFont, kThaiFont, kNumberFont}) {
        const std::set<char32_t> covered = charactersOf(font);
        for (char character = ' '; character <= '~'; ++character)
            EXPECT_TRUE(covered.contains(character)) << font << " lacks " << character;
    }
}

} // namespace
