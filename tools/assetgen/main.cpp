/*
 * Parses the command line, builds the full catalog, then writes assets, contact sheets or both,
 * depending on which folders were given. An exception that leaves the body is printed to stderr
 * and turned into exit code 1.
 */
#include "assetgen/Families.h"
#include "assetgen/output/Assets.h"
#include "assetgen/output/ContactSheets.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) try {
    using namespace assetgen;

    std::filesystem::path out;
    // Starts with all families, so leaving out --only selects everything; the option replaces this
    // list.
    std::vector<std::string> families = familyNames();
    ContactSheetOptions contact;

    CLI::App app("Draws Bramblemoor's pictures and makes its sounds and tables.");
    app.add_option("--out", out, "Write the assets into this folder");
    app.add_option("--only", families, "Make only what these families touch")->check(CLI::IsMember(familyNames()));
    app.add_option("--contact-sheets", contact.folder, "Write contact sheets into this folder");
    app.add_option("--filter", contact.filter, "Contact sheets show only names that match this regular expression");
    app.add_option("--zoom", contact.zoom, "Magnify the contact sheets")->check(CLI::PositiveNumber);
    app.add_flag("--no-names", contact.hideNames, "Leave the names off the contact sheets");
    // std::stoul throws when the text does not start with a hex number. That is not a CLI11 parse
    // error, so it ends in the handler below main's body.
    app.add_option_function<std::string>(
        "--ground", [&](const std::string& hex) { contact.ground = rgb(std::stoul(hex, nullptr, 16)); },
        "Colour behind the contact sheets, as RRGGBB");
    // Returns from main itself for --help and for parse errors, with CLI11's own message and exit
    // code.
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && contact.folder.empty())
        throw std::runtime_error("nothing to do: give --out or --contact-sheets");

    const Catalog catalog = fullCatalog();
    if (!out.empty())
        writeAssets(catalog, {families.begin(), families.end()}, out);
    if (!contact.folder.empty())
        for (const std::string& family : families)
            writeContactSheets(catalog, family, contact);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bramblemoor-assetgen: {}\n", error.what());
    return 1;
}
