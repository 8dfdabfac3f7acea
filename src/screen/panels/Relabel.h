#pragma once

#include "state/Labels.h"

// A change of language rebuilds nothing: each label is given its new text, and every TextLabel the new language's font
// and size. A label may be null here, since rows and dragons have only those they need.
namespace game {

// Makes a language the current one and stores it. BattleScene::changeLocalString() must follow.
void switchLanguage(int language);

void relabel(Label* label, std::string_view newText);
void relabel(Label* label, int textId);

} // namespace game
