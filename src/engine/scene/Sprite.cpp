/*
 * Draws one frame of a sprite sheet as a node. The content size is the frame's source size, while
 * draw fills only the frame's bounds within it, so anchoring and mirroring refer to the whole
 * picture and not to the part that is drawn. Changing the frame therefore has to renew the content
 * size too.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/draw/DrawList.h"

namespace engine {

Sprite::Sprite(Handle<SpriteFrame> picture) : frame(std::move(picture)) {
    setAnchorPoint(kCentre);
    setContentSize(frame->sourceSize);
}

Handle<Sprite> Sprite::fromFrame(std::string_view frameName) {
    return make<Sprite>(spriteFrames().get(frameName));
}

Handle<Sprite> Sprite::fromFile(std::string_view imageFile) {
    return make<Sprite>(textures().image(imageFile));
}

void Sprite::setSpriteFrame(const Handle<SpriteFrame>& picture) {
    frame = picture;
    setContentSize(frame->sourceSize);
}

void Sprite::setSpriteFrame(std::string_view frameName) {
    setSpriteFrame(spriteFrames().get(frameName));
}

void Sprite::draw(DrawList& list, const Transform& nodeToScreen, Tint shown) {
    Transform toScreen = nodeToScreen;
    Rect area = frame->bounds;
    // Maps x to width - x: in a picture 10 wide, 2 goes to 8. Multiplied in before the turn below,
    // so a turned frame is set upright first and mirrored after.
    if (flippedX)
        toScreen = toScreen * Transform{{-1, 0}, {0, 1}, {frame->sourceSize.width, 0}};
    if (frame->turned) {
        // The sheet's own axes, seen from the picture: its right is the picture's up, and its up the picture's left.
        toScreen = toScreen * Transform{{0, 1}, {-1, 0}, area.origin + Vec2{area.size.width, 0}};
        // Width and height change places to match the sheet's axes. For bounds at (2, 3) of 4 by
        // 6, the area is 6 by 4 with its origin at (6, 3), and its far corner lands on (2, 9), the
        // picture's upper left.
        area = {{}, {area.size.height, area.size.width}};
    }
    list.add(frame->texture, toScreen, area, frame->uv, QuadColor::of(shown, blend));
}

} // namespace engine
