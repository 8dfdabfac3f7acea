#include "screen/panels/Relabel.h"

#include "engine/core/KeyValueStore.h"
#include "state/DataManager.h"
#include "state/LocalText.h"

namespace game {

void switchLanguage(int language) {
    DataManager& data = *DataManager::getInstance();
    data.fontReload = (language == kThai) != (data.prevLocalType == kThai);
    data.localType = data.prevLocalType = language;
    if (const std::string_view folder = languageFolder(language); !folder.empty())
        data.localFolder = folder;
    settings().setInt(kLanguageSetting, language);
}

void swapFont(Label* label) {
    if (label && DataManager::getInstance()->fontReload)
        label->setFontFile(textFont());
}

void swapFont(Label* label, float size, float thaiSize) {
    swapFont(label);
    if (label)
        label->setFontSize(textSize(size, thaiSize));
}

void relabel(Label* label, std::string_view newText) {
    swapFont(label);
    if (label)
        label->setString(newText);
}

void relabel(Label* label, int textId) {
    relabel(label, localText(textId));
}

} // namespace game
