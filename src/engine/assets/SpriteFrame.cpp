/*
 * Converts a pixel area of a sheet into texture coordinates and into the place of the kept picture
 * within its source.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

namespace {

TextureArea areaOf(const Texture& texture, Rect area, bool turned) {
    const Size whole = texture.size();
    // A turned frame of 30 by 50 covers 50 by 30 pixels of the sheet.
    const Size lying = turned ? Size{area.size.height, area.size.width} : area.size;
    return {area.origin.x / whole.width, area.origin.y / whole.height, (area.origin.x + lying.width) / whole.width,
            (area.origin.y + lying.height) / whole.height};
}

} // namespace

SpriteFrame::SpriteFrame(std::string frameName, const Handle<Texture>& sheet, Rect area)
    : SpriteFrame(std::move(frameName), sheet, area, area.size, {}, false) {}

// Keeping 40 by 20 of a 100 by 100 source with offset (10, 0) puts the origin of bounds at (50 +
// 10 - 20, 50 - 10) = (40, 40).
SpriteFrame::SpriteFrame(std::string frameName, const Handle<Texture>& sheet, Rect area, Size source, Vec2 offset,
                         bool isTurned)
    : texture(sheet),
      uv(areaOf(*sheet, area, isTurned)), bounds{source.centre() + offset - area.size.centre(), area.size},
      sourceSize(source), turned(isTurned), name(std::move(frameName)) {}

} // namespace engine
