#pragma once

#include "assetgen/sound/Sound.h"

// A folk band. Each instrument plays one note held for `seconds`, and may ring on after it.
namespace assetgen::sound {

using Instrument = Sound (*)(double pitch, double seconds);

Sound flute(double pitch, double seconds);
Sound fiddle(double pitch, double seconds);
Sound horn(double pitch, double seconds);
Sound strings(double pitch, double seconds);
Sound harp(double pitch, double seconds);
Sound lute(double pitch, double seconds);
Sound bells(double pitch, double seconds);
Sound bass(double pitch, double seconds);

// Percussion has one pitch and one length of its own.
Sound frameDrum(double, double);
Sound rim(double, double);
Sound tambourine(double, double);

} // namespace assetgen::sound
