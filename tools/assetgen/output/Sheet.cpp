/*
 * Trims drawn pictures to frames and packs them into one texture with a property list that says
 * where each lies. Packing first maps frames to distinct images, then tries shelf layouts of many
 * widths, pastes the images into the best, and describes each frame by the place of its image.
 * Several frames can therefore share one place.
 */
#include "assetgen/output/Sheet.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <numeric>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

constexpr int kMaxWidth = 2048;
constexpr int kWidthStep = 64;
constexpr int kPadding = 1;

struct Layout {
    Size size;
    std::vector<PixelRect> places;

    // Doubling the area of a layout over the height limit lets one within the limit win even if it
    // is somewhat larger.
    int cost() const { return size.width * size.height * (size.height > kMaxWidth ? 2 : 1); }
};

/// Fills shelves from the top, tallest images first, putting each on the first shelf with room for it.
Layout shelve(const std::vector<const Image*>& images, int width) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first means that the image which opens a shelf sets its height and later ones fit
    // under it. The stable sort keeps equal heights in the given order, so the same input gives
    // the same sheet.
    std::stable_sort(order.begin(), order.end(),
                     [&](auto a, auto b) { return images[a]->height() > images[b]->height(); });

    struct Shelf {
        int top;
        int used;
    };
    std::vector<Shelf> shelves;
    Layout layout{{}, std::vector<PixelRect>(images.size())};
    for (const std::size_t index : order) {
        const Size size = images[index]->size();
        const int needed = size.width + 2 * kPadding;
        auto shelf =
            std::find_if(shelves.begin(), shelves.end(), [&](Shelf other) { return other.used + needed <= width; });
        // An image wider than the limit lands here too and gets a shelf of its own, so the layout
        // can be wider than asked.
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelves.end(), {layout.size.height, 0});
            layout.size.height += size.height + 2 * kPadding;
        }
        layout.places[index] = {shelf->used + kPadding, shelf->top + kPadding, size};
        shelf->used += needed;
        layout.size.width = std::max(layout.size.width, shelf->used);
    }
    return layout;
}

Layout tightestLayout(const std::vector<const Image*>& images) {
    Layout best = shelve(images, kMaxWidth);
    // Narrower can be tighter: images of 40x30 and 30x20 take 74x32 = 2368 on one shelf, but 42x54
    // = 2268 on two at width 64. On a tie the wider layout stays.
    for (int width = kMaxWidth - kWidthStep; width > 0; width -= kWidthStep)
        if (Layout layout = shelve(images, width); layout.size.height <= kMaxWidth && layout.cost() < best.cost())
            best = std::move(layout);
    return best;
}

void paste(Image& texture, const Image& image, PixelRect place) {
    // Coordinates run one pixel past each side and are clamped back, which repeats the edge into
    // the padding that shelve left. The image can't be empty.
    for (int y = -kPadding; y < image.height() + kPadding; ++y) {
        const std::uint32_t* source = image.row(std::clamp(y, 0, image.height() - 1));
        for (int x = -kPadding; x < image.width() + kPadding; ++x)
            texture.row(place.y + y)[place.x + x] = source[std::clamp(x, 0, image.width() - 1)];
    }
}

pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    // A property list pairs a key with the element right after it, so the two are appended
    // together in this order.
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

template <typename T>
std::string pairText(T first, T second) {
    return fmt::format("{{{},{}}}", first, second);
}

void describe(pugi::xml_node dict, const Frame& frame, PixelRect place) {
    const auto addString = [&](const char* key, const std::string& value) {
        addEntry(dict, key, "string").text() = value.c_str();
    };
    // The offset runs from the centre of the source to the centre of the kept part, with y up. For
    // a 100x80 source with 40x30 kept at (10, 5), it is {-20,20}.
    const double offsetX = frame.kept.x + (place.size.width - frame.sourceSize.width) / 2.0;
    const double offsetY = (frame.sourceSize.height - place.size.height) / 2.0 - frame.kept.y;
    addString("frame", pairText(pairText(place.x, place.y), pairText(place.size.width, place.size.height)));
    addString("offset", pairText(offsetX, offsetY));
    addEntry(dict, "rotated", "false");
    addString("sourceSize", pairText(frame.sourceSize.width, frame.sourceSize.height));
}

} // namespace

Frame drawFrame(const PictureEntry& entry) {
    const Image whole = render(entry.size, entry.drawing);

    // One clear pixel stays on each trimmed side, so that a scaled sprite's edge fades out as if it were untrimmed.
    const PixelRect visible = whole.visibleRect();
    const int left = std::max(visible.x - 1, 0);
    const int top = std::max(visible.y - 1, 0);
    const int right = std::min(visible.x + visible.size.width + 1, whole.width());
    const int bottom = std::min(visible.y + visible.size.height + 1, whole.height());
    const PixelRect kept = {left, top, {right - left, bottom - top}};
    return {entry.name, entry.size, kept, whole.cropped(kept)};
}

Sheet packSheet(const std::vector<Frame>& frames, const std::string& textureName) {
    std::set<std::string> names;
    std::vector<const Image*> distinct;
    std::vector<std::size_t> imageOfFrame;
    for (const Frame& frame : frames) {
        if (!names.insert(frame.name).second)
            throw std::runtime_error("two frames are named " + frame.name);
        const auto twin =
            std::find_if(distinct.begin(), distinct.end(), [&](const Image* image) { return *image == frame.pixels; });
        // With no twin, the difference equals the size of distinct, which is the index the image
        // gets when it is pushed just below.
        imageOfFrame.push_back(twin - distinct.begin());
        if (twin == distinct.end())
            distinct.push_back(&frame.pixels);
    }

    const Layout layout = tightestLayout(distinct);
    Image texture(layout.size);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        paste(texture, *distinct[i], layout.places[i]);

    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    const pugi::xml_node list = addEntry(root, "frames", "dict");
    for (std::size_t i = 0; i < frames.size(); ++i)
        describe(addEntry(list, frames[i].name, "dict"), frames[i], layout.places[imageOfFrame[i]]);
    addEntry(addEntry(root, "metadata", "dict"), "textureFileName", "string").text() = textureName.c_str();

    std::ostringstream text;
    document.save(text, " ");
    return {std::move(texture), text.str()};
}

} // namespace assetgen
