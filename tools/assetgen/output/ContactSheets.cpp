/*
 * Draws one family's matching pictures in parallel, lays them out in rows on pages, and writes
 * each page as a numbered PNG whose path it prints. Cells point into the vector of frames, so that
 * vector has to outlive the pages. When nothing matches, no file is written.
 */
#include "assetgen/output/ContactSheets.h"

#include "assetgen/draw/Lettering.h"
#include "assetgen/output/Files.h"
#include "assetgen/output/Jobs.h"
#include "assetgen/output/Sheet.h"

#include <fmt/format.h>

#include <regex>

namespace assetgen {
namespace {

constexpr int kPageSide = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr int kLabelLetterWidth = 5;
constexpr TextStyle kLabelStyle = {.size = 11, .align = Align::Left};

struct Cell {
    const Frame* frame;
    std::string label;
    PixelRect place;
};

struct Page {
    Size size;
    std::vector<Cell> cells;
};

std::vector<Frame> drawFamily(const Catalog& catalog, const std::string& family, const std::regex& filter) {
    std::vector<Frame> frames;
    std::vector<Job> jobs;
    for (const PictureEntry& picture : catalog.pictures())
        if (picture.family == family && std::regex_search(picture.name, filter))
            jobs.push_back({picture.name, [&, slot = jobs.size()] { frames[slot] = drawFrame(picture); }});
    // The jobs hold slot numbers, not addresses, so the vector can be sized after they are queued,
    // but it must be sized before they run.
    frames.resize(jobs.size());
    runInParallel(jobs);
    return frames;
}

std::vector<Page> paginate(const std::vector<Frame>& frames, const ContactSheetOptions& options) {
    std::vector<Page> pages;
    int x = kGap;
    int y = kGap;
    for (const Frame& frame : frames) {
        const std::string label = options.hideNames ? "" : std::filesystem::path(frame.name).stem().string();
        const Size size = {std::max(static_cast<int>(frame.pixels.width() * options.zoom),
                                    static_cast<int>(label.size()) * kLabelLetterWidth),
                           static_cast<int>(frame.pixels.height() * options.zoom) + (label.empty() ? 0 : kLabelHeight)};
        // A row ends when the next cell and its gap would pass the page side: cells 100 wide step
        // by 108, so 14 fit in 1600. The next row starts at the page's height so far, which
        // already includes the gap under the tallest cell.
        if (!pages.empty() && x + size.width + kGap > kPageSide) {
            x = kGap;
            y = pages.back().size.height;
        }
        // A cell too tall for any page still gets one, which grows past 1600 to hold it.
        if (pages.empty() || y + size.height + kGap > kPageSide) {
            pages.emplace_back();
            x = y = kGap;
        }
        Page& page = pages.back();
        page.cells.push_back({&frame, label, {x, y, size}});
        x += size.width + kGap;
        page.size = {std::max(page.size.width, x), std::max(page.size.height, y + size.height + kGap)};
    }
    return pages;
}

void drawPage(Canvas& canvas, const Page& page, const ContactSheetOptions& options) {
    canvas.wash(options.ground);
    for (const Cell& cell : page.cells) {
        // Cells are laid out from the top down, but the canvas counts up from the bottom, so y is
        // flipped here. The label takes the lowest strip of the cell and the picture sits above
        // it.
        const Vec corner = {cell.place.x, page.size.height - cell.place.y - cell.place.size.height};
        canvas.fill(lettering(cell.label, corner + Vec{0, 3}, kLabelStyle), palette::kWhite);
        const auto zoomed =
            canvas.place({.at = corner + Vec{0, cell.label.empty() ? 0 : kLabelHeight}, .scale = options.zoom});
        canvas.draw(cell.frame->pixels, {});
    }
}

} // namespace

void writeContactSheets(const Catalog& catalog, const std::string& family, const ContactSheetOptions& options) {
    const std::vector<Frame> frames = drawFamily(catalog, family, std::regex(options.filter));
    int number = 0;
    for (const Page& page : paginate(frames, options)) {
        const Image image = render(page.size, [&](Canvas& canvas) { drawPage(canvas, page, options); });
        const std::filesystem::path target = options.folder / fmt::format("{}-{}.png", family, ++number);
        replaceFile(target, [&](const std::filesystem::path& path) { writePng(path, image); });
        fmt::print("{}\n", target.string());
    }
}

} // namespace assetgen
