#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the screen, positioned by its lower left corner whatever its anchor.
class Layer : public Node {
public:
    Layer();
};

// A layer filled with its colour, white at first.
class LayerColor : public Layer {
protected:
    void draw(DrawList& list, const Transform& nodeToScreen, Tint shown) override;
};

} // namespace engine
