/*
 * A layer takes the design size once, when it is made; the coloured kind stretches the white
 * texture over its size and lets the tint supply the colour.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/TextureCache.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    ignoresAnchor = true;
    setAnchorPoint(kCentre);
    setContentSize(director().getDesignSize());
}

void LayerColor::draw(DrawList& list, const Transform& nodeToScreen, Tint shown) {
    list.add(textures().white(), nodeToScreen, {{}, getContentSize()}, {}, QuadColor::of(shown, Blend::Normal));
}

} // namespace engine
