/*
 * Applies a placement to a node and adds it to its parent in one call. Every value is set,
 * defaults included, so whatever the node had before is overwritten.
 */
#include "engine/scene/Layout.h"

namespace engine {

void applyPlacement(Node& node, const Placement& placement) {
    node.setAnchorPoint(placement.anchor);
    node.setPosition(placement.at);
    node.setLocalZOrder(placement.z);
    node.setScale(placement.scale.x, placement.scale.y);
    node.setRotation(placement.rotation);
    node.setColor(placement.color);
    node.setOpacity(placement.opacity);
    node.setVisible(placement.visible);
    node.setTag(placement.tag);
}

void applyPlacement(Sprite& sprite, const Placement& placement) {
    // The cast picks the Node overload; without it this function would call itself forever.
    applyPlacement(static_cast<Node&>(sprite), placement);
    sprite.setBlend(placement.blend);
}

Sprite* addSprite(Node& parent, std::string_view frameName, const Placement& placement) {
    // The handle is to a Sprite, so addNode picks the overload that also sets the blend.
    return addNode(parent, Sprite::fromFrame(frameName), placement);
}

Sprite* addImage(Node& parent, std::string_view imageFile, const Placement& placement) {
    return addNode(parent, Sprite::fromFile(imageFile), placement);
}

} // namespace engine
