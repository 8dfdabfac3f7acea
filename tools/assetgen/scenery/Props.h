#pragma once

#include "assetgen/draw/Canvas.h"

namespace assetgen {

/// Draws one thing standing on the origin, in the given main colour.
using Prop = void (*)(Canvas&, Color);

/// A prop set down somewhere.
struct Motif {
    Prop prop;
    Color color;
    Vec at;
    double scale = 1;

    void draw(Canvas& canvas) const {
        const auto placed = canvas.place({.at = at, .scale = scale});
        prop(canvas, color);
    }
};

namespace props {

/// Fills a form in the house style, but with a thin coloured outline, so that scenery stays behind the characters.
inline void softShape(Canvas& canvas, const Path& path, Color color, double depth = 1.5) {
    canvas.shape(path, color, {.depth = depth, .outline = 0.7, .ink = darker(color, 0.62)});
}

// Small things that lie about the ground, some 10 points tall.
void speck(Canvas& canvas, Color color);
void tuft(Canvas& canvas, Color color);
void flower(Canvas& canvas, Color color);
void heather(Canvas& canvas, Color color);
void fern(Canvas& canvas, Color color);
void leaf(Canvas& canvas, Color color);
void twig(Canvas& canvas, Color color);
void reeds(Canvas& canvas, Color color);
void lilyPad(Canvas& canvas, Color color);
void wheat(Canvas& canvas, Color color);
void mushroom(Canvas& canvas, Color color);
void thorns(Canvas& canvas, Color color);
void pebble(Canvas& canvas, Color color);
void stalagmites(Canvas& canvas, Color color);
void crystals(Canvas& canvas, Color color);
void headstone(Canvas& canvas, Color color);
void bone(Canvas& canvas, Color color);
void shell(Canvas& canvas, Color color);
void starfish(Canvas& canvas, Color color);
void glimmer(Canvas& canvas, Color color);
void wavelet(Canvas& canvas, Color color);

// Landmarks, some 26 points tall.
void tree(Canvas& canvas, Color color);
void pine(Canvas& canvas, Color color);
void palm(Canvas& canvas, Color color);
void deadTree(Canvas& canvas, Color color);
void cactus(Canvas& canvas, Color color);
void hill(Canvas& canvas, Color color);
void mountain(Canvas& canvas, Color color);
void volcano(Canvas& canvas, Color color);
void mesa(Canvas& canvas, Color color);
void caveMouth(Canvas& canvas, Color color);
void cloud(Canvas& canvas, Color color);
void sun(Canvas& canvas, Color color);
void moon(Canvas& canvas, Color color);
/// A river or road that winds away to the horizon.
void winding(Canvas& canvas, Color color);
void pool(Canvas& canvas, Color color);

// Buildings, as tall as the landmarks.
void cottage(Canvas& canvas, Color color);
void windmill(Canvas& canvas, Color color);
void castle(Canvas& canvas, Color color);
void temple(Canvas& canvas, Color color);
void ruin(Canvas& canvas, Color color);
void standingStones(Canvas& canvas, Color color);
void bridge(Canvas& canvas, Color color);
void signpost(Canvas& canvas, Color color);
void ship(Canvas& canvas, Color color);

} // namespace props
} // namespace assetgen
