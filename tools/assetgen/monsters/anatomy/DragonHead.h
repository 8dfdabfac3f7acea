#pragma once

#include "assetgen/monsters/sculpt/Joint.h"

namespace assetgen::monsters {

struct DragonHead {
    Coat scales, belly, eye;
    float snout = 22;   ///< Its length.
    float breadth = 10; ///< Of the snout.
    float gape = 24;
};

/// A head of radius 16 with heavy brows and open jaws. Horns are left to each breed.
void dragonHead(const Joint& head, const DragonHead& breed);

/// A webbed fan of spines behind the +x cheek.
void frill(const Joint& head, float reach, Coat spines, Coat web);

} // namespace assetgen::monsters
