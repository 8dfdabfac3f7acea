#include "engine/scene/Layout.h"

namespace engine {

namespace {

Sprite* addBlended(Node& parent, const Handle<Sprite>& sprite, const Placement& placement) {
    sprite->setBlend(placement.blend);
    return addNode(parent, sprite, placement);
}

} // namespace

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

Sprite* addSprite(Node& parent, std::string_view frameName, const Placement& placement) {
    return addBlended(parent, Sprite::fromFrame(frameName), placement);
}

Sprite* addImage(Node& parent, std::string_view imageFile, const Placement& placement) {
    return addBlended(parent, Sprite::fromFile(imageFile), placement);
}

} // namespace engine
