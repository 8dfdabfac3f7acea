/*
 * Tells whether a window covers the battle and picks the button that answers it. A pause is dealt
 * with first, then a popup's offer, which is taken only while the matching wants function agrees.
 * Everything else falls to findWayOut(). Nothing is pressed here.
 */
#include "drive/Recovery.h"
#include "drive/Survey.h"
#include "drive/autoplay/Errands.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/OptionLayer.h"

namespace drive::autoplay {

namespace {

constexpr std::string_view kEntranceButton = "btn_optionBar1_n.png";
constexpr std::string_view kRebirthButton = "btn_optionBar2_n.png"; // Cancel looks the same, and is on its left.

// Of several matches inside the window, the last in the order of findButtons() wins, and that
// order is what tells rebirth from Cancel.
const MenuItem* lastButtonOf(const Node& window, std::string_view image) {
    std::vector<MenuItem*> buttons = findButtons(image);
    std::erase_if(buttons, [&](const MenuItem* button) { return !isInside(*button, window); });
    return buttons.empty() ? nullptr : buttons.back();
}

// Null when the window offers nothing that is wanted.
const MenuItem* acceptOffer(const PopupLayer& window, const View& view) {
    if (window.isInvenActive)
        return wantsOfferedEquipment(view) ? window.itemBtn[kAllForFundsButton] : nullptr;
    if (const MenuItem* rebirth = lastButtonOf(window, kRebirthButton))
        return wantsRebirth(view) ? rebirth : nullptr;
    return wantsDungeon(view) ? lastButtonOf(window, kEntranceButton) : nullptr;
}

} // namespace

bool isCovered(const View& view) {
    const BattleScene& scene = view.scene;
    return scene.currentPopup || scene.optionLayer->isPause || scene.optionLayer->isShowPop ||
           (scene.dragonLayer && scene.dragonLayer->isShowPop);
}

const MenuItem* answerWindow(const View& view) {
    const BattleScene& scene = view.scene;
    // A locked pause takes two answers: the lock's toggle now, and the pause toggle once
    // isOptionLock is false.
    if (scene.optionLayer->isPause)
        return scene.isOptionLock ? scene.optionLockToggle : scene.pauseToggle;
    const MenuItem* offer = scene.currentPopup ? acceptOffer(*scene.currentPopup, view) : nullptr;
    return offer ? offer : findWayOut();
}

} // namespace drive::autoplay
