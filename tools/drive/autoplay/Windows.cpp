#include "drive/Survey.h"
#include "drive/autoplay/Errands.h"
#include "screen/panels/DragonInfoLayer.h"
#include "screen/panels/OptionLayer.h"
#include "state/TextIds.h"

namespace drive::autoplay {

namespace {

constexpr std::string_view kCloseButton = "btn_close_n.png";
constexpr std::string_view kWideButton = "btn_optionBar1_n.png";   // Into the dungeon, and back from it.
constexpr std::string_view kChoiceButton = "btn_optionBar2_n.png"; // Cancel, and beside it rebirth.
constexpr std::string_view kTreasureChest = "open_rewardBox_n.png";
constexpr std::string_view kStartButton = "tapSpr.png";

// A window's buttons by the first of these pictures or captions that any of them has.
std::vector<MenuItem*> buttonsOf(const Node& window, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        std::vector<MenuItem*> buttons = findButtons(name);
        std::erase_if(buttons, [&](const MenuItem* button) { return !isInside(*button, window); });
        if (!buttons.empty())
            return buttons;
    }
    return {};
}

MenuItem* firstOf(const std::vector<MenuItem*>& buttons) {
    return buttons.empty() ? nullptr : buttons.front();
}

MenuItem* dismiss(const Node& window) {
    return firstOf(
        buttonsOf(window, {localText(text::kCancel), localText(text::kClose), kCloseButton, localText(text::kOk)}));
}

const SlidingPanel* openPanel(const BattleScene& scene) {
    for (const SlidingPanel* panel : std::initializer_list<SlidingPanel*>{scene.optionLayer, scene.dragonLayer}) {
        if (panel && panel->isShowPop)
            return panel;
    }
    return nullptr;
}

MenuItem* answerPopup(const PopupLayer& window, const View& view) {
    if (window.isInvenActive)
        return wantsOfferedEquipment(view) ? window.itemBtn[kAllForFundsButton] : nullptr;
    if (view.scene.isBattleOver())
        return firstOf(buttonsOf(window, {kTreasureChest, kWideButton}));
    if (const auto choices = buttonsOf(window, {kChoiceButton}); !choices.empty() && wantsRebirth(view))
        return choices.back();
    if (const auto entrance = buttonsOf(window, {kWideButton}); !entrance.empty() && wantsDungeon(view))
        return entrance.front();
    return dismiss(window);
}

} // namespace

MenuItem* leaveTitle() {
    MenuItem* cancel = firstOf(findButtons(localText(text::kCancel)));
    return cancel ? cancel : firstOf(findButtons(kStartButton));
}

bool isCovered(const View& view) {
    return view.scene.currentPopup || openPanel(view.scene) || view.scene.optionLayer->isPause;
}

MenuItem* answerWindow(const View& view) {
    const BattleScene& scene = view.scene;
    if (scene.currentPopup)
        return answerPopup(*scene.currentPopup, view);
    if (const SlidingPanel* panel = openPanel(scene))
        return dismiss(*panel);
    return scene.isOptionLock ? scene.optionLockToggle : scene.pauseToggle;
}

} // namespace drive::autoplay
