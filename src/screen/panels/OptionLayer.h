#pragma once

#include "screen/panels/SlidingPanel.h"
#include "state/Labels.h"

namespace game {

class PopupLayer;

// The options panel of the battle screen, and its pause.
class OptionLayer : public SlidingPanel {
public:
    explicit OptionLayer(BattleScene& scene);

    // Showing is refused while the game is paused.
    void showOptionPop(bool show);

    // The HUD's settings and pause buttons.
    void showOptionPopCallback();
    void pauseCallback();

    // The panel's own buttons.
    void hiddenOptionPop();
    void changeBGMCallback();
    void changeSECallback();
    void changeLangCallback();
    void toTitleCallback();
    void mailCallback();
    void reviewCallback();
    void moreCallback();

    // The buttons of the windows that it opens.
    void pop_cancelCallback();
    void pop_goToTitleCallback();
    void pop_changeLocalCallback();
    void removePop();

    void changeLocalString();

    bool isPause = false;
    PopupLayer* currentPop = nullptr;

private:
    using Press = void (OptionLayer::*)();
    enum class Caption { OneLine, Wrapped }; // Wrapped within the button.

    void addSettings();
    MenuItemToggle* addSoundSwitch(float x, bool isOn, Press press);
    TextLabel* addWideButton(const ButtonImages& images, Vec2 at, Press press, Caption caption);
    void addPauseNotice();
    bool mayPause() const;
    void setPaused(bool paused);
    void openPop(const Handle<PopupLayer>& window);

    Sprite* optionBox = getBox();
    TextLabel* bgmLabel = nullptr;
    TextLabel* seLabel = nullptr;
    TextLabel* langLabel = nullptr;
    TextLabel* langNameLabel = nullptr;
    TextLabel* titleLabel = nullptr;
    TextLabel* mailLabel = nullptr;
    TextLabel* reviewLabel = nullptr;
    TextLabel* moreLabel = nullptr;
    TextLabel* closeLabel = nullptr;
    TextLabel* pauseLabel = nullptr;
    Sprite* pauseDim = nullptr;
    MenuItemToggle* bgmToggle = nullptr;
    MenuItemToggle* seToggle = nullptr;
};

} // namespace game
