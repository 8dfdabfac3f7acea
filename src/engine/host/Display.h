#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {

// Bits per channel that the view's GL context must have.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

class Display {
public:
    virtual ~Display() = default;

    // Opens the view and returns its frame size. Throws std::runtime_error when there can be none.
    virtual Size openView(std::string_view title, const GlAttributes& attributes) = 0;
};

} // namespace engine
