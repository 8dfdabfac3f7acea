/*
 * Draws each character as one cell of an image, found by its distance from the first character.
 * Every character takes one cell's width, so textChanged can tell the content size from the length
 * of the string alone.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/assets/TextureCache.h"
#include "engine/core/Saturate.h"
#include "engine/draw/DrawList.h"

#include <algorithm>

namespace engine {

CharMapLabel::CharMapLabel(std::string_view imageFile, Size cellSize, char firstCharacter)
    : texture(textures().get(imageFile)), cell(cellSize), first(firstCharacter) {}

void CharMapLabel::textChanged() {
    setContentSize({cell.width * static_cast<float>(getString().size()), cell.height});
}

void CharMapLabel::draw(DrawList& list, const Transform& nodeToScreen, Tint shown) {
    const Size share{cell.width / texture->size().width, cell.height / texture->size().height};
    // At least one, because the index is divided by it below.
    const int columns = std::max(saturate(texture->size().width / cell.width), 1);
    const int rows = std::max(saturate(texture->size().height / cell.height), 1);
    Rect area{{}, cell};
    for (const char character : getString()) {
        // With a space (32) first and 16 columns, 'A' (65) has index 33, which is row 2, column 1.
        const int index = character - first;
        if (index >= 0 && index < columns * rows) {
            const int row = index / columns;
            const float left = static_cast<float>(index % columns) * share.width;
            const float top = static_cast<float>(row) * share.height;
            list.add(texture, nodeToScreen, area, {left, top, left + share.width, top + share.height},
                     QuadColor::of(shown, Blend::Normal));
        }
        // Advances for characters without a cell too, which leaves a gap and keeps to the width
        // set in textChanged.
        area.origin.x += cell.width;
    }
}

} // namespace engine
