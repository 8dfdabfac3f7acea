#pragma once

#include "assetgen/interface/Brush.h"

/// The things that icons show. Each is a motif, to be drawn with `stamp` or `emboss`.
namespace assetgen::ui::motif {

// Signs.
void cog(Canvas& canvas);
void pause(Canvas& canvas);
void play(Canvas& canvas);
void cross(Canvas& canvas);
void medal(Canvas& canvas);
void podium(Canvas& canvas);
void closedPadlock(Canvas& canvas);
void openPadlock(Canvas& canvas);
void clock(Canvas& canvas);
void hourglass(Canvas& canvas);
void party(Canvas& canvas);
void skull(Canvas& canvas);
void levelArrow(Canvas& canvas);
/// The fingertip is at (0, 50).
void hand(Canvas& canvas);

// Treasure.
void coin(Canvas& canvas);
void turnedCoin(Canvas& canvas, double degrees);
void coinHeap(Canvas& canvas);
void orb(Canvas& canvas);
void tintedOrb(Canvas& canvas, Color color);
void crystal(Canvas& canvas);
void crown(Canvas& canvas);
void trophy(Canvas& canvas);
void heart(Canvas& canvas);
void quarteredHeart(Canvas& canvas, int filledQuarters);
void cube(Canvas& canvas, Color color);
void closedChest(Canvas& canvas);
void openChest(Canvas& canvas);

// War.
void sword(Canvas& canvas);
void shield(Canvas& canvas);
void hammer(Canvas& canvas);
void blazingHammer(Canvas& canvas);
void airShip(Canvas& canvas);
/// A right wing, rooted at the origin.
void featheredWing(Canvas& canvas, Color color);

// Dragons.
void dragonProfile(Canvas& canvas);
void dragonMask(Canvas& canvas, Color hide, Color eyes);
/// About three motifs wide.
void dragonCrest(Canvas& canvas);
void dragonGate(Canvas& canvas, bool open);

} // namespace assetgen::ui::motif
