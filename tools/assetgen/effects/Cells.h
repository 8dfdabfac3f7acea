#pragma once

#include "assetgen/draw/Canvas.h"

/// The cells of the effect sheets. Each function draws the moment `t`, from 0 up to 1, of its effect; those called
/// loops are the same at both ends.
namespace assetgen::cells {

inline constexpr int kSide = 128;
inline constexpr int kSmallSide = 64;
inline constexpr Vec kCentre = {kSide / 2, kSide / 2};

// Fire and smoke.
void smokePuff(Canvas& canvas, double t);
void explosion(Canvas& canvas, double t);
void smokyExplosion(Canvas& canvas, double t);
void arcaneExplosion(Canvas& canvas, double t);
void frostExplosion(Canvas& canvas, double t);
void groundBlast(Canvas& canvas, double t);
void flameLoop(Canvas& canvas, double t);
void fireBallLoop(Canvas& canvas, double t);

// Blows.
void tapRing(Canvas& canvas, double t);
void hitSpark(Canvas& canvas, double t);
void slash(Canvas& canvas, double t);
void claws(Canvas& canvas, double t);
void shockRing(Canvas& canvas, double t);

// Spells.
void lightning(Canvas& canvas, double t);
void crackle(Canvas& canvas, double t);
void shieldBubble(Canvas& canvas, double t);
void spikes(Canvas& canvas, double t);
void runeRingLoop(Canvas& canvas, double t);
void whirlwindLoop(Canvas& canvas, double t);

} // namespace assetgen::cells
