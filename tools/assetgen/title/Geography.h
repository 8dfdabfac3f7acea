#pragma once

#include "assetgen/scenery/Props.h"

/// What lies where on the world map.
namespace assetgen::geography {

/// Props of one kind strewn over a region.
struct Growth {
    Prop prop;
    Color color;
    int count;
    double scale;
};

/// An oval of country with its own colour and growth.
struct Region {
    Vec centre;
    Vec radius;
    Color color;
    std::vector<Growth> growths;
};

/// The mainland, then the islands.
std::vector<Knots> coasts();
/// Each from its spring to the sea.
std::vector<Knots> rivers();
Knots lake();
Knots road();
/// Later regions are painted over earlier ones.
std::vector<Region> regions();
std::vector<Motif> landmarks();
/// What floats on the sea or in the air, from the back to the front.
std::vector<Motif> drifters();

} // namespace assetgen::geography
