#pragma once

#include "engine/assets/Texture.h"
#include "engine/text/TextNode.h"

namespace engine {

// One line of text from an image of equal cells, which are counted in rows from its first character.
class CharMapLabel : public TextNode {
public:
    CharMapLabel(std::string_view imageFile, Size cellSize, char firstCharacter);

protected:
    void textChanged() override;
    void draw(DrawList& list, const Transform& nodeToScreen, Tint shown) override;

private:
    Handle<Texture> texture;
    Size cell;
    char first;
};

} // namespace engine
