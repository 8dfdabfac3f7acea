#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

// A picture, anchored at its centre. Its colour and opacity are its own and do not reach its children.
class Sprite : public Node {
public:
    explicit Sprite(Handle<SpriteFrame> picture);

    static Handle<Sprite> fromFrame(std::string_view frameName);
    static Handle<Sprite> fromFile(std::string_view imageFile);

    const Handle<SpriteFrame>& getSpriteFrame() const { return frame; }
    void setSpriteFrame(const Handle<SpriteFrame>& picture);
    void setSpriteFrame(std::string_view frameName);

    bool isFlippedX() const { return flippedX; }
    void setFlippedX(bool mirrored) { flippedX = mirrored; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(DrawList& list, const Transform& nodeToScreen, Tint shown) override;

private:
    Handle<SpriteFrame> frame;
    Blend blend = Blend::Normal;
    bool flippedX = false;
};

} // namespace engine
