#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// Where a node goes and how it looks, so that a screen reads as a list of what is on it.
struct Placement {
    Vec2 anchor = kCentre;
    Vec2 at;
    int z = 0;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color3B color = kWhite;
    int opacity = kOpaque;
    Blend blend = Blend::Normal; // Sprites only.
    bool visible = true;
    int tag = -1;
};

void applyPlacement(Node& node, const Placement& placement);
void applyPlacement(Sprite& sprite, const Placement& placement);

template <class T>
T* addNode(Node& parent, const Handle<T>& node, const Placement& placement) {
    applyPlacement(*node, placement);
    return parent.addChild(node);
}

// A frame of a registered sheet.
Sprite* addSprite(Node& parent, std::string_view frameName, const Placement& placement);

// A loose image file.
Sprite* addImage(Node& parent, std::string_view imageFile, const Placement& placement);

} // namespace engine
