/*
 * Lays animated effects out as sheets of equal square cells, driven by the table kSheets. For each
 * entry addEffectSheets registers one picture, and drawSheet fills it by calling the entry's cell
 * function once per step. Each cell is rendered and faded alone before it is copied into its
 * place.
 */
#include "assetgen/effects/Cells.h"
#include "assetgen/effects/Effects.h"
#include "assetgen/effects/Light.h"

#include <fmt/format.h>

namespace assetgen {
namespace {
using namespace cells;

/// One effect, played over neighbouring cells.
struct Run {
    void (*draw)(Canvas&, double t) = nullptr;
    int count = 16;
    // The cell where the run begins. In hitEffect the second run starts at 8, on a new row, and
    // cells 5 to 7 stay empty.
    int first = 0;
};

struct EffectSheet {
    const char* name;
    Run run;
    // A count of 0 means that there is no second run: drawSheet's loop then does nothing.
    Run secondRun = {.count = 0};
    int side = kSide;
    int columns = 4;
    /// How far in from the edges of a cell its light fades.
    double margin = 5;

    constexpr int rows() const {
        // Rounds up to whole rows: 10 cells in 4 columns need 3. The first run's own `first` isn't
        // counted, so that run must start at cell 0.
        return (std::max(run.count, secondRun.first + secondRun.count) + columns - 1) / columns;
    }
};

constexpr EffectSheet kSheets[] = {
    {"smokeEff", {smokePuff}},
    {.name = "lightningEffect", .run = {lightning}, .margin = 1.5},
    {"elecshork", {crackle}},
    {.name = "fireFrameEff", .run = {flameLoop, 64}, .side = kSmallSide, .columns = 8},
    {"fireBomb", {explosion}},
    {"fireBomb2", {arcaneExplosion}},
    {"fireBomb3", {frostExplosion}},
    {"fireBomb4", {explosion}},
    {"fireBomb5", {smokyExplosion}},
    {"meteorImpact", {groundBlast}},
    {"fireBall", {fireBallLoop}},
    {.name = "loungexflow", .run = {explosion}, .side = kSmallSide, .margin = 3},
    {.name = "explotion", .run = {smokyExplosion, 10}, .side = kSmallSide, .margin = 3},
    {"protect", {shieldBubble}},
    {"sunkenEff", {spikes}},
    {.name = "magicCircle", .run = {runeRingLoop, 24}, .margin = 3},
    {"shockEffect", {shockRing}},
    {"hitEffect", {tapRing, 5}, {hitSpark, 8, 8}},
    {"bladeEff", {slash, 7}, {claws, 8, 8}},
    {"eff_hurricane", {whirlwindLoop}},
};

void drawSheet(Canvas& canvas, const EffectSheet& sheet) {
    for (const Run& run : {sheet.run, sheet.secondRun})
        for (int step = 0; step < run.count; ++step) {
            // Dividing by the count keeps `t` below 1, so a loop's last cell doesn't repeat its
            // first. Drawing into an image of its own keeps light from spilling into the next
            // cell.
            Image cell = render({sheet.side, sheet.side}, [&](Canvas& own) { run.draw(own, 1.0 * step / run.count); });
            light::fadeEdges(cell, sheet.margin);
            const int index = run.first + step;
            // Cells are numbered from the top left while y points up, hence the reversal: in a
            // sheet of 4 rows, cell 0 goes to row 3, at y 384 for a side of 128.
            canvas.draw(cell, Vec{index % sheet.columns, sheet.rows() - 1 - index / sheet.columns} * sheet.side);
        }
}

} // namespace

void addEffectSheets(Catalog& catalog) {
    for (const EffectSheet& sheet : kSheets)
        catalog.image(fmt::format("effect/{}.png", sheet.name), {sheet.columns * sheet.side, sheet.rows() * sheet.side},
                      [sheet](Canvas& canvas) { drawSheet(canvas, sheet); });
}

} // namespace assetgen
