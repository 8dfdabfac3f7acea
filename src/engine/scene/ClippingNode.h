#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil's alpha is above the threshold or, when inverted, only where it is not.
// The stencil is never seen, even when it is a child too. Clipping nodes do not nest.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Handle<Node> shape) : stencil(std::move(shape)) {}

    void setInverted(bool showOutside) { inverted = showOutside; }
    void setAlphaThreshold(float alpha) { threshold = alpha; }

    void visit(DrawList& list, const Transform& parentToScreen, Tint inherited) override;

private:
    Handle<Node> stencil;
    bool inverted = false;
    float threshold = 0;
};

} // namespace engine
