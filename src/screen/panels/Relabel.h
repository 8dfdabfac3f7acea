#pragma once

#include "state/Labels.h"

// A change of language rebuilds nothing: each label is given its new text and, to or from Thai, its new font. A label
// may be null here, since rows and dragons have only those they need.
namespace game {

// Makes a language the current one and stores it. BattleScene::changeLocalString() must follow.
void switchLanguage(int language);

void swapFont(Label* label);
void swapFont(Label* label, float size, float thaiSize);

// Sets the text and swaps the font.
void relabel(Label* label, std::string_view newText);
void relabel(Label* label, int textId);

} // namespace game
