#pragma once

#include "assetgen/scenery/Props.h"

/// The layers that a ground is painted from. Each one wraps round all four edges of the tile.
namespace assetgen::ground {

inline constexpr Size kTile = {128, 64};

/// Opaque earth that drifts between two colours.
Drawing soil(Color dark, Color light);

/// Irregular areas of moss, mud or water. `cover` is roughly their share of the ground.
Drawing patches(Color color, double cover, int seed, Color rim = palette::kClear);

/// Wavy ridges, lit on the crest and shaded below: dunes, drifts, strata.
Drawing ridges(int count, double wobble, Color crest, Color trough);

/// Clear, shallow water over everything but the banks. `cover` is roughly its share of the ground.
Drawing shallows(Color water, Color foam, double cover);

struct Paving {
    /// Stones across and up the tile.
    Size count;
    Color seam;
    double seamWidth = 1.2;
    /// How strongly the edges of the stones are lit and shaded.
    double relief = 0.14;
    /// The share of the seams that has closed up.
    double healed = 0;
    Color glow = palette::kClear;
    int seed = 1;
};

/// Breaks what lies beneath into irregular stones.
Drawing crazyPaving(const Paving& paving);
/// Breaks it into squared stones, laid on the diagonal so that they do not look like a wall.
Drawing flagstones(const Paving& paving);
/// Breaks it into chequered lozenges with inlaid centres.
Drawing lozenges(Color alternate, Color inlay);

/// Props spread evenly but not in rows. The colour's opacity says how far they sink into the ground's own colour.
Drawing scatter(Prop prop, Color color, int count, int seed, double scale = 1);

} // namespace assetgen::ground
