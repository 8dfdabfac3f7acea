#pragma once

#include "assetgen/catalog/Catalog.h"

namespace assetgen {

/// A drawn picture with its transparent margins cut off.
struct Frame {
    std::string name;
    Size sourceSize;
    /// Where `pixels` lay in the whole picture.
    PixelRect kept;
    Image pixels;
};

Frame drawFrame(const PictureEntry& entry);

struct Sheet {
    Image texture;
    std::string propertyList;
};

/// Packs frames upright, storing equal pixels once. Each has its edge pixels repeated round it, so that tiled and
/// stretched frames show no seam. Throws if a name is used twice.
Sheet packSheet(const std::vector<Frame>& frames, const std::string& textureName);

} // namespace assetgen
