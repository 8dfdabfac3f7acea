#include "assetgen/heroes/HeroAssets.h"
#include "assetgen/heroes/Rig.h"

#include <fmt/format.h>

namespace assetgen {
namespace {

using namespace heroes;

constexpr const char* kSheet = "ui/battle.plist";
constexpr const char* kCasters[] = {"sorcerer", "nightmare", "cleric", "summoner", "priest", "wizard"};

/// The part of a hero's row that its bust may cover.
constexpr Box kBustWindow = {88, 26, 188, 92};

/// The box that a drawing about the origin covers.
Box extentOf(const Drawing& drawing) {
    constexpr int kHalf = 80;
    const PixelRect rect = render({2 * kHalf, 2 * kHalf}, [&](Canvas& canvas) {
                               const auto centre = canvas.place({.at = {kHalf, kHalf}});
                               drawing(canvas);
                           }).visibleRect();
    return {rect.x - kHalf, kHalf - rect.y - rect.size.height, rect.x + rect.size.width - kHalf, kHalf - rect.y};
}

/// From the chest up, as large as the headgear and the weapon allow.
void drawBust(Canvas& canvas, const Hero& hero) {
    constexpr double kChest = 12;
    constexpr double kLargestZoom = 1.75;
    constexpr double kFade = 6;
    // Bows and guns, which are carried low, are lifted into the picture.
    Pose pose = hero.style->rest;
    if (pose.aim > 50)
        pose.hand = pose.hand + Vec{-2, 4};
    const Box extent = extentOf([&](Canvas& trial) { drawFigure(Pen(trial), hero, pose, false); });
    const double zoom =
        std::min({kLargestZoom, kBustWindow.height() / (extent.top - kChest), kBustWindow.width() / extent.width()});
    const double x = std::clamp(kBustWindow.centre().x, kBustWindow.left - extent.left * zoom,
                                kBustWindow.right - extent.right * zoom + 0.01);

    const auto window = canvas.clip(rectangle(kBustWindow));
    {
        const auto ground = canvas.place({.at = {x, kBustWindow.bottom - kChest * zoom}, .scale = zoom});
        drawFigure(Pen(canvas, zoom), hero, pose, false);
    }
    {
        // A light behind the bust sets dark armour off from the slate of the row.
        const auto behind = canvas.blend(Blend::Behind);
        const auto aura = canvas.place({.at = {kBustWindow.centre().x, kBustWindow.bottom + 20}, .stretch = {1.05, 1}});
        canvas.glow({}, 45, lighter(hero.colors.magic, 0.3).alpha(0.75));
    }
    const auto erasing = canvas.blend(Blend::Erase);
    canvas.wash(vertical(kBustWindow.bottom, palette::kBlack, kBustWindow.bottom + kFade, palette::kClear));
}

void drawSmallHead(Canvas& canvas, const Hero& hero) {
    const Drawing head = [&](Canvas& target) {
        const Figure figure(Pen(target), hero, {}, false);
        figure.draw(hero.head);
    };
    const Box extent = extentOf(head);
    const double zoom = canvas.bounds().width() / std::max(extent.width(), extent.height());
    const auto fitted = canvas.place({.at = canvas.bounds().centre() - extent.centre() * zoom, .scale = zoom});
    head(canvas);
}

} // namespace

void addHeroPortraits(Catalog& catalog) {
    for (const Hero& hero : roster())
        catalog.frame(kSheet, fmt::format("face_{}.png", hero.name), {768, 96},
                      [&hero](Canvas& canvas) { drawBust(canvas, hero); });
    for (const char* name : kCasters)
        catalog.frame(kSheet, fmt::format("infoFace_{}.png", name), {32, 32},
                      [name](Canvas& canvas) { drawSmallHead(canvas, heroNamed(name)); });
}

} // namespace assetgen
