/*
 * Records the chosen language and writes new texts into labels.
 */
#include "screen/panels/Relabel.h"

#include "engine/core/KeyValueStore.h"
#include "state/DataManager.h"
#include "state/LocalText.h"

namespace game {

void switchLanguage(int language) {
    DataManager& data = *DataManager::getInstance();
    // True just when Thai is entered or left; between two other languages it is false. It must be
    // worked out before the next line overwrites prevLocalType.
    data.fontReload = (language == kThai) != (data.prevLocalType == kThai);
    data.localType = data.prevLocalType = language;
    // A language without a folder keeps the previous one.
    if (const std::string_view folder = languageFolder(language); !folder.empty())
        data.localFolder = folder;
    settings().setInt(kLanguageSetting, language);
}

void relabel(Label* label, std::string_view newText) {
    if (label)
        label->setString(newText);
}

void relabel(Label* label, int textId) {
    relabel(label, localText(textId));
}

} // namespace game
