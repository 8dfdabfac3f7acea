/*
 * Registers seven coin frames, three orbs and three chests, each chest both closed and open.
 * addLoot names each frame and hands the catalog a drawing that carries copies of its own values.
 * Coins and orbs are stamped at the full size of their square frame through addFrame, while chests
 * go straight to the catalog because one of them belongs to the dragon sheet.
 */
#include "assetgen/interface/Interface.h"
#include "assetgen/interface/Motifs.h"
#include "assetgen/interface/Plates.h"

#include <fmt/format.h>

namespace assetgen::ui {
namespace {

constexpr int kCoinFrames = 7;
constexpr Color kOrbColors[] = {rgb(0xff7a1e), rgb(0xff4534), rgb(0xff5c8e)};

struct Chest {
    const char* sheet;
    const char* name;
    Size size;
    Vec centre;
    // The width in pixels given to a motif 100 units wide: 58 makes a scale of 0.58.
    double across;
};

constexpr Chest kChests[] = {
    {kBattleSheet, "rewardBox", {64, 64}, {32, 33}, 58},
    {kBattleSheet, "btn_rewardBox", {96, 96}, {48, 48}, 72},
    {kDragonSheet, "open_rewardBox", {156, 160}, {78, 96}, 126},
};

void drawChest(Canvas& canvas, const Chest& chest, bool open) {
    const auto placed = canvas.place({.at = chest.centre, .scale = chest.across / 100});
    canvas.blurred(1, [](Canvas& shadow) { shadow.fill(ellipse({0, -43}, 50, 7), kBlack.alpha(0.4)); });
    (open ? motif::openChest : motif::closedChest)(canvas);
}

} // namespace

void addLoot(Catalog& catalog) {
    // Both faces of a coin are alike, so half a turn closes the loop.
    for (int frame = 0; frame < kCoinFrames; ++frame)
        addFrame(catalog, fmt::format("coin_{:02}", frame + 1), {28, 28}, [=](Canvas& canvas) {
            // The last frame stops at 180 * 6 / 7, about 154 degrees, since 180 would repeat the
            // first.
            stamp(
                canvas, [=](Canvas& sign) { motif::turnedCoin(sign, 180.0 * frame / kCoinFrames); }, {14, 14}, 28);
        });

    int number = 0;
    for (const Color color : kOrbColors)
        addFrame(catalog, fmt::format("orb_{:02}", ++number), {24, 24}, [=](Canvas& canvas) {
            stamp(
                canvas, [=](Canvas& sign) { motif::tintedOrb(sign, color); }, {12, 12}, 24);
        });

    for (const Chest& chest : kChests)
        for (const bool open : {false, true})
            catalog.frame(chest.sheet, fmt::format("{}_{}.png", chest.name, open ? 's' : 'n'), chest.size,
                          [=](Canvas& canvas) { drawChest(canvas, chest, open); });
}

} // namespace assetgen::ui
