#pragma once

#include "engine/assets/Texture.h"
#include "engine/draw/Quad.h"

#include <string>

namespace engine {

// One picture: an area of a texture, which may have been trimmed from a larger, transparent source.
class SpriteFrame : public Ref {
public:
    // `area` is in pixels from the texture's upper left corner.
    SpriteFrame(std::string frameName, const Handle<Texture>& sheet, Rect area);

    // `offset` leads from the centre of the source to the centre of what was kept. A turned frame lies in the sheet a
    // quarter turn clockwise.
    SpriteFrame(std::string frameName, const Handle<Texture>& sheet, Rect area, Size source, Vec2 offset,
                bool isTurned);

    const Handle<Texture> texture;
    const TextureArea uv;
    const Rect bounds; // What was kept, measured from the lower left corner of the source.
    const Size sourceSize;
    const bool turned;
    const std::string name;
};

} // namespace engine
